/*
 * Runs the task in which a biscuit lady is built by dragging parts and icing onto her. The current
 * frame of each part is the shared state, and the place methods accept a drop only when the frames
 * are right. attachDragObject picks a part up, place sends the drop to a method by the name of the
 * carried copy, and the frame scripts in addScripts report back through checkComplete and
 * resetTube. That keeps the order: leg, top1 and top2, each iced before the next, then the upper
 * parts.
 */
#include "games/crumbleton/wife.h"

#include "games/crumbleton/sounds.h"

namespace merrimix::crumbleton {
namespace {

// The frames of her parts.
constexpr int kResting = 1, kReady = 2, kSet = 3, kIcing = 4, kIced = 5;
// The parts that reach kSet: rightLeg, top1, top2, leftHand, rightHand, head and hairClip make 7.
// leftLeg is not counted, since dropping it sets rightLeg.
constexpr int kParts = 7;
const Glow kAskedEdge{{0xff, 0x93, 0x24}, 3};

const TaskRules kRules{.number = kLady, .totalSlot = 2, .firstHint = "leftLeg"};

}  // namespace

CrumbletonWife_Crumbleton::CrumbletonWife_Crumbleton(Crumbleton& game)
    : Task_Crumbleton(game, "CrumbletonWife_Crumbleton", kRules) {}

void CrumbletonWife_Crumbleton::setInitState() {
    sound.playSound(SOUND_CRUMBLETONCRY);
}

// One thing is carried at a time. A name without both a "D" copy and a clip in woman is ignored,
// so nothing is half picked up.
void CrumbletonWife_Crumbleton::attachDragObject(const std::string& name) {
    if (carrying.any() || name.find("instance") != name.npos || name.find("base") != name.npos) return;
    Clip* copy = find("D" + name);
    Clip* item = woman.find(name);
    if (!copy || !item) return;
    pickUp(*copy, *item);
    // A part taken out of turn does not show where it would go.
    if (!hint.at(name) && !hint.at("upper")) item->hide();
    // Lifting leftLeg moves rightLeg from kResting (1) to kReady (2), the frame that placeLeg
    // insists on; onMotionFinish takes it back.
    if (item == &leftLeg) rightLeg.nextFrame();
    edgeAskedArm();
    setHandCursor();
}

// Parks the hand first, so that it points only while the tube is both carried and asked for. At
// most one of the three stands at kSet, because a top needs the part below it at kIced: with
// rightLeg at 5 and top1 at 3, the hand goes to top1.
void CrumbletonWife_Crumbleton::setHandCursor() {
    handCursor.moveTo(kHandAway);
    if (!carrying.holds("Dtube") || !hint.at("tube")) return;
    for (Clip* part : {&top2, &top1, &rightLeg})
        if (part->currentFrame() == kSet) return void(handCursor.moveTo(part->bounds().centre()));
}

void CrumbletonWife_Crumbleton::place(Point point) {
    const std::string copy = carrying.dragObject()->name;
    if (copy == "DleftLeg") return placeLeg(point);
    if (copy == "Dtube") return applyJelly(point);
    if (copy == "Dtop1" || copy == "Dtop2") return placeTop(point);
    if (copy == "DhairClip") return placeHairClip(point);
    placeUpperParts(point);
}

void CrumbletonWife_Crumbleton::placeLeg(Point point) {
    if (!rightLeg.contains(point) || rightLeg.currentFrame() != kReady) return;
    rightLeg.gotoAndStop(kSet).setInput(false);
    placedAndScored();
    askForTube();
    baby.setBabyExpression();
}

void CrumbletonWife_Crumbleton::ice(Clip& part) {
    hint.gotoAndStop("blank");
    part.gotoAndStop(kIcing).setInput(false);
    placed();
    handCursor.moveTo(kHandAway);
}

// Icing is taken at kSet alone, so a part at kIcing or kIced cannot be iced again. top2 stays
// outside the loop because the tube is put away with it.
void CrumbletonWife_Crumbleton::applyJelly(Point point) {
    for (Clip* part : {&rightLeg, &top1}) {
        if (!part->contains(point) || part->currentFrame() != kSet) continue;
        ice(*part);
        return updateScore();
    }
    if (!top2.contains(point) || top2.currentFrame() != kSet) return;
    ice(top2);
    tube.hide();  // the last icing scores nothing
}

// Tells which icing has ended by the part that stands at kIcing, so ice must have left just one
// there. When top1 is done it goes from 4 to 5 and the hint asks for top2; if none is at kIcing,
// only the tube and the pointer are reset.
void CrumbletonWife_Crumbleton::resetTube() {
    tube.gotoAndStop(kResting);
    if (rightLeg.currentFrame() == kIcing) {
        rightLeg.gotoAndStop(kIced);
        hint.gotoAndStop("top1");
    } else if (top1.currentFrame() == kIcing) {
        top1.gotoAndStop(kIced);
        tube.show();
        hint.gotoAndStop("top2");
    } else if (top2.currentFrame() == kIcing) {
        top2.gotoAndStop(kIced);
        tube.hide();
        hint.gotoAndStop("upper");
        showUpperPicture();
    }
    main.showPointer();
}

void CrumbletonWife_Crumbleton::askForTube() {
    hint.gotoAndStop("tube");
    showFirst(hint, "tube");
}

// The last bubble shows the next of her arms, her head and her bow going onto her as she stands.
void CrumbletonWife_Crumbleton::showUpperPicture() {
    showBuild(hint, child("woman.upperGaps"), "upperGaps");
    Clip* build = hint.find("asSheStands");
    Clip* part = hint.find("upperPart");
    if (!build || !part) return;
    // A result of 0 leaves upperPart on the frame it has.
    if (const int asked = showBuild(hint, *build, "upper")) part->gotoAndStop(asked);
    edgeAskedArm();
}

// Works the glow out afresh from the hint and the arm's frame, so a call clears the edge as
// readily as it sets it. It has to run again after either changes.
void CrumbletonWife_Crumbleton::edgeAskedArm() {
    const bool asked = hint.at("upper") && leftHand.currentFrame() == kResting;
    leftHand.glow = asked ? kAskedEdge : Glow{};
}

// show is needed because attachDragObject hides a part taken out of turn. Reaching kSet also sets
// off the checkComplete scripts.
void CrumbletonWife_Crumbleton::set(Clip& part) {
    placed();
    part.show().setInput(false).gotoAndStop(kSet);
    updateScore();
    showUpperPicture();
}

void CrumbletonWife_Crumbleton::placeTop(Point point) {
    for (auto [top, below] : {std::pair{&top1, &rightLeg}, std::pair{&top2, &top1}}) {
        if (!top->contains(point) || top->currentFrame() != kReady || below->currentFrame() != kIced)
            continue;
        set(*top);
        // Comes after set, which works on the hint itself through showUpperPicture, so that the
        // bubble ends on the tube.
        askForTube();
        baby.setBabyExpression();
        return;
    }
}

// Nothing goes on above until top2 is iced. The carried copy is not compared with the target; the
// part under the point must be at kReady.
void CrumbletonWife_Crumbleton::placeUpperParts(Point point) {
    if (top2.currentFrame() != kIced) return;
    for (Clip* part : {&leftHand, &rightHand, &head})
        if (part->contains(point) && part->currentFrame() == kReady) return set(*part);
}

// The clip needs a head at kSet to sit on, and is tested against its own hit area, hit1.
void CrumbletonWife_Crumbleton::placeHairClip(Point point) {
    if (!hairClip.child("hit1").contains(point) || hairClip.currentFrame() != kReady ||
        head.currentFrame() != kSet)
        return;
    set(hairClip);
}

void CrumbletonWife_Crumbleton::onMotionFinish(Clip* item) {
    Task_Crumbleton::onMotionFinish(item);
    if (item == &leftLeg) rightLeg.gotoAndStop(kResting);
    edgeAskedArm();
    handCursor.moveTo(kHandAway);
}

void CrumbletonWife_Crumbleton::checkComplete() {
    // Each call counts one part, so the total covers those the condition does not name, such as
    // the head: with both hands and the clip set but partCount at 6, the task goes on.
    ++partCount;
    const bool complete = rightHand.currentFrame() == kSet && leftHand.currentFrame() == kSet &&
                          hairClip.currentFrame() == kSet && partCount >= kParts;
    if (!complete) return;
    gotoAndStop(2);
    completeTask();
}

void CrumbletonWife_Crumbleton::addScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    clip("CrumbletonWife_Crumbleton").at(1, stop).at(2, stop).at(3, stop, [](Clip& task) {
        task.child("man").hide();
    });
    clip("ladyleg02_353").at(1, stop, asWhole).at(3, call(&Self::checkComplete)).at(5, stop);
    clip("ladybody03_355")
        .at(1, stop, asWhole)
        .at(2, stop, inParts)
        .at(3, stop, call(&Self::checkComplete))
        .at(4, stop)
        .at(5, stop);
    clip("ladyhand02_360").at(1, stop, asWhole).at(2, stop, inParts).at(3, stop, call(&Self::checkComplete));
    clip("ladyribbon_362").at(1, stop, asWhole).at(2, inParts).at(3, stop, call(&Self::checkComplete));
    clip("ladyleg_126").at(1, stop, asWhole).at(2, stop);
    // The three icing clips end in resetTube, the step that brings a part to kIced. Without it
    // placeTop would refuse the next top.
    clip("Symbol40copy01_354")
        .at(
            29, stop,
            [](Clip& icing) {
                if (Clip* tube = icing.findNearby("tube")) tube->gotoAndStop(1);
            },
            call(&Self::resetTube));
    clip("Symbol40copy2_356").at(28, stop, call(&Self::resetTube));
    clip("Symbol40copy3_358").at(46, stop, call(&Self::resetTube));
    // Ends the cry that setInitState starts.
    clip("biscuitman_347").at(1, stop, asWhole).at(2, stop, silence(SOUND_CRUMBLETONCRY));
    clip("crumbletoncuttingcopy2_371").at(8, stop, send("man", 2));
    clip("manComes").at(24, stop);
    clip("pairanim_350").at(8, stop, [](Clip& pair) { pair.parent()->gotoAndStop(3); });
}

}  // namespace merrimix::crumbleton
