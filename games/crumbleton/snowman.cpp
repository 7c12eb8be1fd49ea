/*
 * Runs the snowman task, whose state lies mostly in the frames of its clips. The task stands on
 * frame 1 while he is built and on frame 2 while he is decorated, and the frame of the snowman
 * clip says which building step is due; addScripts hangs the stops, hints and callbacks on those
 * frames. Presses arrive in checkActivity and pick-ups in attachDragObject; a drop goes through
 * place to the method for that copy. A piece that is sent back ends in onMotionFinish, which
 * undoes what the pick-up changed.
 */
#include "games/crumbleton/snowman.h"

#include <algorithm>

#include "games/crumbleton/sounds.h"
#include "screens/links.h"
#include "stage/stage.h"

namespace merrimix::crumbleton {
namespace {

// Where roundClip waits while no arm is held.
constexpr Point kParked{-300, -300};
// The four decorations are the whole face, the hat, the nose and the muffler, counted in
// totalActCount. The five reports are the three face places and the two arms, counted in actCount.
constexpr int kDecorations = 4, kReports = 5;
constexpr int kWornButton = 4;  ///< green and ticked, and still pressed for another of its kind

const TaskRules kRules{.number = kSnowman, .totalSlot = 3, .firstHint = "spade"};

const char* const kKinds[] = {"hat", "nose", "muffler"};
const char* const kFace[] = {"mouth", "eyes", "buttons"};
const char* const kCategoryButtons[] = {"btnFace", "btnHat", "btnNose", "btnMuffler"};

}  // namespace

SnowMan_Crumbleton::SnowMan_Crumbleton(Crumbleton& game)
    : Task_Crumbleton(game, "SnowMan_Crumbleton", kRules) {}

// The sticks take no input until isSnowManComplete has counted every decoration. In orderArray,
// pressing the spade button removes "spade" and each of the two balls removes two labels, so
// "decoration" is at the front when frame 2 calls changeHint; the last decoration removes it and
// leaves "hand" to be shown.
void SnowMan_Crumbleton::setInitState() {
    spade.hide();
    chosen.clear();
    Clip& branch = child("handTree");
    branch.setInput(false);
    for (const char* button : kCategoryButtons) child("hintButton").child(button).gotoAndStop(1);
    orderArray = {"spade", "snowBall", "base", "snowBall", "base1", "decoration", "hand", "snowman"};
}

void SnowMan_Crumbleton::showCategory(const std::string& button, const char* kind) {
    Clip& buttons = child("hintButton");
    buttons.child("btnSpade").gotoAndStop(3);
    buttons.child(button).gotoAndStop(2);
    // The face pieces are not among these kinds, so choosing the face hides all the numbered
    // items. Both sides are character pointers, so one is made a string to compare the text and
    // not the addresses.
    for (const char* other : kKinds)
        for (const std::string& item : numbered(other, 5)) child(item).show(kind == std::string(other));
    for (const char* piece : kFace) child(piece).show(kind == std::string("face"));
    chosen = kind;
    showNextDecoration();
}

// Needs at least one label left in orderArray, since the front of an empty one may not be read.
void SnowMan_Crumbleton::changeHint() {
    showHint(orderArray.front());
}

// The bubble goes to its frame first, because the calls after it look for their pieces in the
// bubble as it then stands and skip those they do not find.
void SnowMan_Crumbleton::showHint(const std::string& label) {
    hint.gotoAndStop(label);
    showFirst(hint, "spade");
    showNextDecoration();
    showArms();
}

// The arms' bubble marks the one place asked for, on the side where the stick goes, and draws that stick as
// it lies, the first or the second turned the other way. The scene marks the same two: the stick edged where
// it lies on the snow, and its place on him faint and edged.
void SnowMan_Crumbleton::showArms() {
    if (Clip* arms = hint.find("armsBuild")) showBuild(hint, *arms, "arms");
    Clip* first = snowman().find("hithand1");
    if (!first) return;  // he is not built yet
    // placeHand puts the place on frame 2 when the first arm is set, so the frame itself records
    // which arm is still wanted.
    const bool firstOn = first->currentFrame() == 2;
    if (Clip* piece = hint.find("armPiece")) piece->gotoAndStop(firstOn ? 2 : 1);
    const bool asking = hint.at("hand");
    for (const std::string arm : {"hand1", "hand2"}) {
        // Picks one arm of the two. With none set, firstOn is false and hand1 is asked for (true
        // != false) while hand2 is not (false != false); once the first is on, both results turn
        // round.
        const bool asked = asking && (arm == "hand1") != firstOn;
        if (Clip* edge = child("handTree").child(arm).find("edge")) edge->visible = asked;
        if (asked) snowman().child("hit" + arm).show();
    }
}

void SnowMan_Crumbleton::showNextDecoration() {
    const std::pair<const char*, bool> kinds[] = {{"face", faceCount >= 3},
                                                  {"hat", hatCount > 0},
                                                  {"nose", noseCount > 0},
                                                  {"muffler", mufflerCount > 0}};
    // The first kind he lacks is taken, and the chosen kind replaces it if he lacks that too. With
    // the face done and the muffler chosen, next becomes "hat" and then "muffler"; with the hat
    // chosen but already worn, it is "nose". It stays empty once he has everything.
    std::string next;
    for (const auto& [kind, worn] : kinds)
        if (!worn && (next.empty() || kind == chosen)) next = kind;
    // Its things out, the kind goes onto him; until then, a finger shows the button that lays them out.
    for (const char* onHim : {"toHim", "asHeStands"})
        if (Clip* shown = hint.find(onHim)) shown->visible = next.empty() || next == chosen;
    // For the next kind one of two pictures shows: "nextHat" if the hats are laid out, "tapHat" if
    // their button must be pressed first. The letter arithmetic turns "hat" into "Hat" to build
    // those names.
    for (const auto& [kind, worn] : kinds) {
        std::string name = kind;
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        if (Clip* shown = hint.find("next" + name)) shown->visible = kind == next && next == chosen;
        if (Clip* shown = hint.find("tap" + name)) shown->visible = kind == next && next != chosen;
    }
    // Of the face, the bubble shows the piece in her hand, or else the first that he lacks, as the hand
    // leads to it.
    const Clip* held = carrying.dragObject();
    const auto inHand = [&](const char* piece) { return held && held->name == std::string("D") + piece; };
    const bool holdsPiece = std::ranges::any_of(kFace, inHand);
    bool faceShown = false;
    for (const char* piece : kFace) {
        std::string name = piece;
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        const Clip* place = snowman().find(std::string("hit") + piece);
        const bool lacks = place && place->currentFrame() == 1;
        // A held piece rules out the others. With empty hands and the mouth already set, the eyes
        // show, and faceShown then keeps the buttons from showing as well.
        const bool shows = holdsPiece ? inHand(piece) : lacks && !faceShown;
        if (Clip* shown = hint.find("nextFace.face" + name)) shown->visible = shows;
        if (Clip* spot = hint.find("asHeStands.spot" + name)) spot->visible = shows;
        faceShown = faceShown || shows;
    }
    showFramesOf(hint, "worn");
}

// The task's frame decides which names count, so a building press does nothing while he is being
// decorated and the other way round. The takesInput tests make a button that has been switched off
// do nothing even when its name arrives here.
void SnowMan_Crumbleton::checkActivity(const std::string& name) {
    Clip& buttons = child("hintButton");
    if (name == "btnSpade" && currentFrame() == 1 && buttons.child(name).takesInput) {
        // From the first press of the spade button there is no leaving by btnBack, which would go
        // through nextLevel.
        btnBack.hide();
        buttons.child(name).gotoAndStop(2).setInput(false);
        hint.gotoAndStop("blank");
        orderArray.pop_front();
        snowman().gotoAndStop(2);
        baby.changeBabyFrame("watch");
    } else if (name == "hitSpade" && currentFrame() == 1 && snowman().at("hitSpade")) {
        // Moves off the stop that waited for this press; the clip then plays on to the next stop
        // set in addScripts, from frame 2 to 19 and from 19 to 36.
        snowman().gotoAndPlay(snowman().currentFrame() + 1);
        baby.setBabyExpression();
        hint.gotoAndStop("blank");
        playEffectSound("spade");
        updateScore();
    } else if ((name == "mySnow" || name == "rollBall") && currentFrame() == 1 && snowman().at("roll")) {
        snowman().gotoAndPlay(snowman().currentFrame() + 1);
    } else if (currentFrame() == 2 && buttons.find(name) && buttons.child(name).takesInput) {
        // A child of hintButton that stands for no kind gives nullptr and the press is dropped.
        const char* kind = name == "btnFace"      ? "face"
                           : name == "btnHat"     ? "hat"
                           : name == "btnNose"    ? "nose"
                           : name == "btnMuffler" ? "muffler"
                                                  : nullptr;
        if (!kind) return;
        showCategory(name, kind);
        baby.changeBabyFrame(name == "btnNose" || name == "btnMuffler" ? "watch" : "normal");
    }
}

// The thing stays in the scene and a copy named "D" plus its kind is carried. For "hat3" the last
// character is cut off, "Dhat" is taken and put on the frame labelled "hat3", which placeWear
// later reads to dress him. Cutting one character is enough because the items are numbered up to
// five. A name without such a copy picks up nothing.
void SnowMan_Crumbleton::attachDragObject(const std::string& name) {
    if (carrying.any()) return;
    std::string kind = name;
    for (const char* wear : kKinds)
        if (name.find(wear) != name.npos) {
            kind = name.substr(0, name.size() - 1);
            mySubStr = kind;
            setHandCursor();
        }
    Clip* copy = find("D" + kind);
    if (!copy) return (void)mySubStr.clear();
    // The balls and the sticks lie inside other clips; a stick is hidden while she holds it.
    Clip* item = kind.starts_with("hand") ? &child("handTree").child(name) : find(name);
    carrying.take(*copy, item);
    // Kept for onMotionFinish, which is given the item but not the copy.
    held = copy->name;
    if (kind != name) copy->gotoAndStop(name);
    for (const char* target : {"eyes", "mouth", "buttons", "nose"})
        if (kind == target) snowman().child(std::string("hit") + target).show();
    // Steps him to the frame where the ball is in her hand: the first ball rests at 126 and is
    // held at 127. Setting it plays on from 128, while onMotionFinish steps back to 126. The
    // branch below pairs nextFrame and prevFrame in the same way.
    if (kind.starts_with("snowBall")) {
        snowman().nextFrame();
    } else if (kind.starts_with("hand")) {
        child("handTree").nextFrame();
        item->hide();
        snowman().child("hit" + name).show();  // its place shows faintly only while she holds it
        roundClip.moveTo(snowman().child("hit" + name).bounds().centre());
        hint.gotoAndStop("snowman");
    } else if (item) {
        item->gotoAndStop(2);
    }
    // Repeated now that the copy is carried, since the spade's finger depends on that; it has to
    // come before mySubStr is cleared, or the hat's and muffler's finger would be taken away.
    setHandCursor();
    main.showPointer(false);
    playEffectSound("pick");
    baby.changeBabyFrame("normal");
    // The spot to which wrongDrop sends the copy back.
    prev = stage().pointer().position();
    mySubStr.clear();
}

// Both fingers are put away first, so a call with nothing to point at simply clears them. The hat
// and the muffler get a finger only until one of that kind has been worn.
void SnowMan_Crumbleton::setHandCursor() {
    handCursor.moveTo(kHandAway);
    handCursor1.moveTo(kHandAway);
    if (mySubStr == "hat" && hatCount == 0) handCursor.moveTo(snowman().child("hithat").bounds().centre());
    // The finger on the muffler's place at his neck comes from the side, clear of his face above it.
    if (mySubStr == "muffler" && mufflerCount == 0)
        handCursor.moveTo(snowman().child("hitmuffler").bounds().centre() + Point{44, 8});
    if (carrying.holds("Dspade") && hint.at("spade")) handCursor1.moveTo(child("hitSnow").bounds().centre());
}

bool SnowMan_Crumbleton::sendsBack() const {
    // The spade stays in her hand while it digs and while it carries snow.
    const Clip* pile = find("hitSnow");
    // spadeRests wants the pile and the copy both on frame 1. A full spade is on frame 2 and a
    // pile being dug has left frame 1, so in both cases the spade stays with her; it does so too
    // when no pile is found.
    return !carrying.holds("Dspade") || (pile && spadeRests(*pile));
}

// The frame is reset while the copy can still be reached through carrying, which also empties a
// full spade. Callers must read the copy's name or label before they call this.
void SnowMan_Crumbleton::release() {
    carrying.dragObject()->gotoAndStop(1);
    carrying.release();
    roundClip.moveTo(kParked);
}

// The spade copy has two uses: on frame 1 it is empty and digs, on frame 2 it is full and its snow
// is placed. A drop that its method does not accept leaves the copy carried.
void SnowMan_Crumbleton::place(Point point) {
    const std::string copy = carrying.dragObject()->name;
    if (copy == "Dspade")
        carrying.dragObject()->currentFrame() == 1 ? digSnow(point) : placeSnow(point, false);
    else if (copy.starts_with("DsnowBall"))
        placeSnow(point, true);
    else if (copy == "Dmouth" || copy == "Deyes" || copy == "Dbuttons")
        placeFace(point);
    else if (copy == "Dhat" || copy == "Dnose" || copy == "Dmuffler")
        placeWear(point);
    else if (copy.starts_with("Dhand"))
        placeHand(point);
}

// Digs only while he waits for snow and the pile is at rest, so a second drop during the digging
// does nothing. digAt then plays the pile, whose last script calls snowDug.
void SnowMan_Crumbleton::digSnow(Point point) {
    Clip& pile = child("hitSnow");
    if (!pile.contains(point) || !snowman().at("dig") || pile.currentFrame() != 1) return;
    hint.gotoAndStop("blank");
    handCursor1.moveTo(kHandAway);
    digAt(pile);
    baby.changeBabyFrame("normal");
}

void SnowMan_Crumbleton::snowDug() {
    // The pile hands the spade back full of snow, at the pile.
    if (Clip* copy = carrying.dragObject()) {
        // digAt stopped the drag and moved the copy off to x = -300, so it has to be dragged
        // afresh and brought back into view.
        copy->gotoAndStop(2).startDrag();
        copy->x = 300;
    }
    child("hitSnow").gotoAndStop(1);
    // Crosses from the stop that waits for digging to the one that waits for the snow, such as 36
    // to 37.
    snowman().nextFrame();
    hint.gotoAndStop("snow");
    showFirst(hint, "snow");
}

// Snow from the spade goes on where he is built once he is ready for it, or onto the ball that it rolls
// beside him; a ball, whenever it comes, is two steps of the order.
void SnowMan_Crumbleton::placeSnow(Point point, bool ball) {
    // Only snow from the spade may land on the ball beside him, and only it must wait for the
    // "place" label; a ball has just mySnow for its target.
    const Clip* beside = ball ? nullptr : snowman().find("myBall");
    const bool taken = snowman().child("mySnow").contains(point) || (beside && beside->contains(point));
    if (!taken || (!ball && !snowman().at("place"))) return;
    release();
    snowman().gotoAndPlay(snowman().currentFrame() + 1);
    for (int i = 0; ball && i < 2 && !orderArray.empty(); ++i) orderArray.pop_front();
    baby.setBabyExpression();
    main.showPointer();
    updateScore();
    playEffectSound("drop");
}

// The three pieces together make one decoration, so isSnowManComplete is called at the third. Each
// piece also scores by itself, through the checkComplete that frame 2 of its place calls.
void SnowMan_Crumbleton::placeFace(Point point) {
    const std::string piece = carrying.dragObject()->name.substr(1);
    Clip& target = snowman().child("hit" + piece);
    if (!target.contains(point)) return;
    release();
    main.showPointer();
    playEffectSound("drop");
    ++faceCount;
    target.gotoAndStop(2);  // it reports
    if (faceCount >= 3) isSnowManComplete();
    showNextDecoration();
}

// Handles the first of a kind and later changes alike. The first hat counts as a decoration; a
// second one only swaps the look, puts the first back on the shelf and leaves totalActCount as it
// was. The copy's label and the shelf item are both read before release, which resets the copy and
// lets go of the item.
void SnowMan_Crumbleton::placeWear(Point point) {
    Clip& copy = *carrying.dragObject();
    const std::string kind = copy.name.substr(1);
    Clip& target = snowman().child("hit" + kind);
    if (!target.contains(point)) return;
    target.gotoAndStop(copy.currentLabel()).setInput(false);
    int& count = kind == "hat" ? hatCount : kind == "nose" ? noseCount : mufflerCount;
    ClipPtr& previous = kind == "hat" ? previousHat : kind == "nose" ? previousNose : previousMuffler;
    ++count;
    // Worn: its button shows it done, and may still be pressed for another of its kind.
    std::string button = "btn" + kind;
    // Index 3 is the letter after "btn", so "btnhat" becomes "btnHat".
    button[3] = static_cast<char>(button[3] - 'a' + 'A');
    Clip& done = child("hintButton").child(button).gotoAndStop(kWornButton);
    if (Clip* look = done.find("look")) look->gotoAndStop(copy.currentLabel());  // the one that he wears
    if (count >= 2 && previous) previous->gotoAndStop(1);  // the one it replaces goes back on the shelf
    if (count == 1) isSnowManComplete();
    previous = carrying.targetObject() ? carrying.targetObject()->shared_from_this() : nullptr;
    release();
    if (kind != "nose") setHandCursor();
    main.showPointer();
    playEffectSound("drop");
    showNextDecoration();
}

void SnowMan_Crumbleton::placeHand(Point point) {
    const std::string arm = "hit" + carrying.dragObject()->name.substr(1);
    Clip& target = snowman().child(arm);
    if (!target.contains(point)) return;
    release();
    main.showPointer();
    playEffectSound("drop");
    target.gotoAndStop(2);  // it reports
    if (arm == "hithand1") {
        hint.gotoAndStop("hand");
        showFramesOf(hint, "worn");
        showArms();  // with the first arm on him
        // The second stick was shut by isSnowManComplete and opens here, once the first arm is on
        // him.
        child("handTree").child("hand2").takesInput = true;
    }
}

// Runs once for each of the four kinds. The first three calls open the category buttons again; the
// fourth opens the branch and moves the bubble on to the arms.
void SnowMan_Crumbleton::isSnowManComplete() {
    ++totalActCount;
    updateScore();
    baby.setBabyExpression();
    if (totalActCount >= kDecorations) {
        // The arms come one after the other, the first first, so that the branch can tell which is gone.
        child("handTree").setInput(true);
        child("handTree").child("hand2").takesInput = false;
        orderArray.pop_front();
        return changeHint();
    }
    enableHintButtons();
}

void SnowMan_Crumbleton::enableHintButtons() {
    Clip& buttons = child("hintButton");
    if (faceCount >= 3)
        buttons.child("btnFace").gotoAndStop(3).setInput(false);
    else
        buttons.child("btnFace").setInput(true);
    // Frame 3 marks a button that is finished with. A worn kind stands on kWornButton, which is 4,
    // so it passes this test and can be pressed again.
    for (const char* button : {"btnHat", "btnNose", "btnMuffler"})
        if (buttons.child(button).currentFrame() != 3) buttons.child(button).setInput(true);
}

void SnowMan_Crumbleton::disableHintButtons() {
    for (const char* button : kCategoryButtons) {
        Clip& clip = child("hintButton").child(button).setInput(false);
        if (clip.currentFrame() < 3) clip.gotoAndStop(2);  // those done keep their tick
    }
}

// Reached from frame 2 of a face place or an arm, not by a direct call from the methods that set
// them. The fifth report ends the task.
void SnowMan_Crumbleton::checkComplete() {
    updateScore();
    if (++actCount < kReports) return;
    disableHintButtons();
    gotoAndPlay(3);
    // Sharing ownership keeps the finished snowman alive after this task has gone.
    statics.MySnowMan = snowman().shared_from_this();
    actCount = hatCount = noseCount = mufflerCount = 0;
    completeTask();
}

// Replaces the base handling, because picking up a ball or a stick also moved a clip one frame on
// and hid or showed parts; each of those steps is taken back here. The item may be null, so it is
// tested before use.
void SnowMan_Crumbleton::onMotionFinish(Clip* item) {
    const std::string copy = held;
    if (item) item->gotoAndStop(1).takesInput = true;
    if (copy.starts_with("Dhand") && item) item->show();
    if (copy.starts_with("DsnowBall")) snowman().prevFrame();
    if (copy.starts_with("Dhand")) {
        child("handTree").prevFrame();
        snowman().child("hit" + copy.substr(1)).hide();
        hint.gotoAndStop("hand");
        showArms();
    }
    for (const char* piece : {"eyes", "mouth", "buttons"})
        if (copy == std::string("D") + piece) snowman().child(std::string("hit") + piece).hide();
    roundClip.moveTo(kParked);
    setHandCursor();
    main.showPointer();
}

// The scripts belong to symbols, so they hold no task of their own: each finds the running one
// through its clip's ancestors when its frame is reached.
void SnowMan_Crumbleton::addScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    const auto up = [](Clip& clip) -> Clip& { return *clip.ancestor<Self>(); };
    const auto spadeHome = [up](Clip& build) { up(build).child("spade").gotoAndStop(1); };
    const auto hintTo = [](const char* label) {
        return [label](Clip& build) { build.ancestor<Self>()->showHint(label); };
    };
    const auto ballInput = [](const char* ball, bool on) {
        return [ball, on](Clip& build) { build.child(ball).takesInput = on; };
    };
    ClipScript& task = clip("SnowMan_Crumbleton");
    task.at(1, stop).at(
        2, stop,
        [](Clip& task) {
            // Nothing lies on the shelf until a category button calls showCategory.
            for (const char* kind : kKinds)
                for (const std::string& item : numbered(kind, 5)) task.child(item).hide();
            for (const char* piece : kFace) task.child(piece).hide();
        },
        call([](Self& snowman) { snowman.changeHint(); }));
    // Loops frames 3 to 59 after checkComplete has started them.
    task.at(59, playFrom(3));
    ClipScript& build = clip("makesnowman_379");
    // Plain stops, most of them the second half of a pair: he waits at 36, 48, 60, 87, 99 or 128
    // for the spade to be filled, and one frame later for its snow.
    for (const int frame : {1, 37, 49, 61, 88, 100, 127, 129, 180}) build.at(frame, stop);
    for (const int frame : {2, 19}) build.at(frame, stop, hintTo("heap"));
    build.at(
        36, stop, [up](Clip& b) { up(b).child("spade").show(); }, hintTo("spade"));
    for (const int frame : {48, 60, 87, 99, 128}) build.at(frame, stop, spadeHome, hintTo("spade"));
    for (const int frame : {73, 112, 142}) build.at(frame, stop, spadeHome, hintTo("roll"));
    build.at(79, stop, hintTo("roll"));
    // The ball is shut while it still has to be rolled and opens at 126, when it is ready to be
    // lifted; the second does the same at 148 and 156.
    build.at(118, stop, ballInput("snowBall1", false), hintTo("roll"));
    build.at(126, stop, ballInput("snowBall1", true), hintTo("snowBall"));
    build.at(148, stop, ballInput("snowBall2", false), hintTo("roll"));
    build.at(156, stop, ballInput("snowBall2", true), hintTo("snowBall2"));
    // Passed when the second ball is set, as he is held at 157 until then. The spade and the pile
    // are done with and play their way out, and the spade no longer takes input.
    build.at(158, [up](Clip& b) {
        Clip& task = up(b);
        Clip& spade = task.child("spade");
        spade.show();
        spade.takesInput = false;
        spade.childrenTakeInput = true;
        spade.gotoAndPlay(3);
        task.child("hintButton.btnSpade").gotoAndStop(3);
        task.child("hitSnow").gotoAndPlay("dissapear");
    });
    // pileScript fills in frames 2 and 11; frame 21 ends the dig and hands the spade back.
    pileScript(clip("Symbol59copy_391").at(1, stop).at(21, stop, call(&Self::snowDug)));
    clip("decorationsnowman_420").at(1, [](Clip& snowman) {
        for (const char* place : {"hiteyes", "hitbuttons", "hitmouth", "hitnose", "hithand1", "hithand2"})
            snowman.child(place).hide();
    });
    // This is how setting a piece counts: moving its place to frame 2 calls checkComplete. The
    // hat, nose and muffler have no such script and are counted by placeWear.
    for (const char* place : {"snowmaneyes01copy3_422", "sbutton_423"})
        clip(place).at(1, stop, inParts).at(2, call(&Self::checkComplete));
    clip("hat_425").at(1, stop, inParts).at(2, stop, asWhole);
    clip("snowmannose01_424").at(1, stop, inParts);
    clip("mufflers_428").at(1, stop, inParts);
    clip("buttonanimationcopy_393").at(1, inParts).at(15, stop);
    clip("btspade_403").at(1, stop, asWhole).at(2, stop).at(3, stop);
    clip("Symbol2logo_417").at(1, stop, linksTo({Link::FamilySite}, "btnLogo"));
}

}  // namespace merrimix::crumbleton
