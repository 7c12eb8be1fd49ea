/*
 * Leads the child through building the pool in five stages, which are the task clip's own frames 1
 * to 5. Each frame's script calls `enterStage`, which hides the stage's tools or unlocks its
 * button; `checkActivity` answers the button, and `place` takes the drops. A drop mostly just
 * starts a clip, and the script on that clip's last frame scores, counts or moves on to the next
 * stage. The order is therefore fixed, unlike the house's, and a stage can't be skipped by tapping
 * early.
 */
#include "games/crumbleton/pool.h"

#include "games/crumbleton/sounds.h"

namespace merrimix::crumbleton {
namespace {

constexpr int kResting = 1, kTaken = 2, kPlaced = 3;  // of the pieces; the buttons' 3 is "done"
constexpr int kJellies = 6;
const std::vector<std::string> kJellyNames = numbered("jelly", kJellies);

const TaskRules kRules{.number = kPool, .totalSlot = 1, .firstHint = "spade"};

}  // namespace

SwimmingPool_Crumbleton::SwimmingPool_Crumbleton(Crumbleton& game)
    : Task_Crumbleton(game, "SwimmingPool_Crumbleton", kRules) {
    // Under the box the skaters are heard no more.
    addStep(before(Beat::Display), [this] {
        if (endGame) sound.stopSound(SOUND_SKATE);
    });
}

// Only the spade's button takes input from the start; `enterStage` opens the other three, one at a
// time. `orderArray` lists the hints in the order of the work.
void SwimmingPool_Crumbleton::setInitState() {
    spadeAnim.hide();
    hintButton.child("spade").setInput(true);
    for (const char* button : {"drillMachine", "biscut", "snowMan"}) hintButton.child(button).gotoAndStop(1);
    orderArray = {"spade", "drill", "jelly", "biscuit", "snowman", "both"};
}

// Called five times in a full run: on entering stages 2, 3 and 4, once the slab is down, and when
// the snowman's button is pressed. That matches the five moves from "spade" to "both", so one more
// or one fewer call would put the bubble out of step.
void SwimmingPool_Crumbleton::changeHint() {
    nextStep();
    showButtonOrTool();
}

// Refreshes the bubble without moving on in the order, for when a tool appears or a piece is
// lifted or set.
void SwimmingPool_Crumbleton::showButtonOrTool() {
    showFirst(hint, "tool");
    showFirst(hint, "jelly");
    showFramesOf(hint, "rim");
}

// Runs from the script of each stage's frame. Tools and gaps stay hidden until the child presses
// the button that brings them.
void SwimmingPool_Crumbleton::enterStage(int stage) {
    switch (stage) {
        case 1:
            main.showPointer();
            hintButton.gotoAndPlay(2);
            return;
        case 2:
            child("drill").hide();
            child("pool.ring").hide();
            hintButton.child("drillMachine").setInput(true);
            return changeHint();
        case 3:
            changeHint();
            hintButton.child("drillMachine").gotoAndStop(3);
            return;
        case 4:
            child("biscuit").hide();
            child("biscuitGap").hide();
            hintButton.child("biscut").setInput(true);
            return changeHint();
        case 5:
            child("snow").hide();
            child("seal").hide();
            child("snowGap").hide();
            child("sealGap").hide();
            // No `changeHint` here: `biscuitPlacing` makes that call itself after going to frame
            // 5.
            hintButton.child("snowMan").setInput(true);
            return;
    }
}

// A button counts only in its own stage and while it takes input. `start` turns that input off, so
// a second tap does nothing.
void SwimmingPool_Crumbleton::checkActivity(const std::string& name) {
    const auto start = [&](const char* button) {
        Clip& clip = hintButton.child(button);
        clip.setInput(false).gotoAndStop(2);
        return &clip;
    };
    if (name == "spade" && currentFrame() == 1 && hintButton.child("spade").takesInput) {
        btnBack.hide();
        start("spade");
        hintButton.child("drillMachine").gotoAndStop(1);
        snowDig.gotoAndStop(2);
        baby.setBabyExpression();
        hint.gotoAndStop("clear");
    } else if (name == "hitSpade" && snowDig.at("hitSpade")) {
        // Playing from the next frame gets the clip off the one where it waits, whose script would
        // stop it again. The heaps wait on frames 2, 16, 30 and 44, so four taps bring it to 58,
        // where the digging ends.
        snowDig.gotoAndPlay(snowDig.currentFrame() + 1);
        baby.setBabyExpression();
        hint.gotoAndStop("blank");
        playEffectSound("spade");
        updateScore();
    } else if (name == "drillMachine" && currentFrame() == 2 && hintButton.child(name).takesInput) {
        start("drillMachine");
        child("drill").show();
        child("pool.ring").show();
        baby.setBabyExpression();
        showButtonOrTool();
    } else if (name == "biscut" && currentFrame() == 4 && hintButton.child(name).takesInput) {
        start("biscut");
        child("biscuit").show();
        child("biscuitGap").show();
        baby.setBabyExpression();
        showButtonOrTool();
    } else if (name == "snowMan" && currentFrame() == 5 && hintButton.child(name).takesInput) {
        // Both figures and both gaps appear together, as they can be placed in either order.
        start("snowMan");
        hintButton.child("biscut").gotoAndStop(3);
        child("snow").show();
        child("seal").show();
        child("snowGap").show();
        child("sealGap").show();
        changeHint();
        baby.changeBabyFrame("normal");
    }
}

// The shown test matters because the tools exist from the start but are hidden until their button
// brings them.
void SwimmingPool_Crumbleton::attachDragObject(const std::string& name) {
    if (carrying.any()) return;
    Clip* copy = find("D" + name);
    Clip* item = find(name);
    if (copy && item && item->shown()) pickUp(*copy, *item);
    showButtonOrTool();
}

// The jellies are numbered, so they are matched by the start of the name.
void SwimmingPool_Crumbleton::place(Point point) {
    const std::string copy = carrying.dragObject()->name;
    if (copy == "Ddrill") return makeHole(point);
    if (copy == "Dbiscuit") return placeBiscuit(point);
    if (copy == "Dsnow" || copy == "Dseal") return placeSnowMan(point);
    if (copy.starts_with("Djelly")) placeJelly(point);
}

// The hole is not finished here. The pool clip plays on from frame 2, sends the drill off at frame
// 62, and at frame 95 moves the task to stage 3.
void SwimmingPool_Crumbleton::makeHole(Point point) {
    if (!child("pool.hit").contains(point)) return;
    carrying.release();
    child("drill").setInput(false);  // it drills one hole, and is not taken up again as it leaves
    child("pool").gotoAndPlay(2);
    hint.gotoAndStop("blank");
    updateScore();
    playEffectSound("icebreak");
    baby.setBabyExpression();
    main.showPointer();
}

// Accepted only in the jelly stage. Frame 3 of the jelly then calls `jellyCounting`, which scores
// it.
void SwimmingPool_Crumbleton::placeJelly(Point point) {
    if (!at("jelly")) return;
    if (Clip* jelly = spotAt(*this, kJellyNames, point, kTaken)) {
        placed();
        jelly->setInput(false).gotoAndStop(kPlaced);
    }
}

// The first five jellies only score and refresh the bubble. The sixth draws a reaction for each
// one in place, then opens the biscuit stage and its button.
void SwimmingPool_Crumbleton::jellyCounting() {
    updateScore();
    showButtonOrTool();
    if (++jellyCount < kJellies) return;
    for (const std::string& name : kJellyNames)
        if (child(name).currentFrame() == kPlaced) baby.setBabyExpression();
    gotoAndStop(4);
    hintButton.child("biscut").gotoAndStop(1);
}

// Sets the slab in motion; the score and the next stage wait for its frame 3, which calls
// `biscuitPlacing`.
void SwimmingPool_Crumbleton::placeBiscuit(Point point) {
    Clip& biscuit = child("biscuit");
    if (!biscuit.contains(point)) return;
    carrying.release();
    biscuit.setInput(false).gotoAndStop(kPlaced);
    baby.setBabyExpression();
}

void SwimmingPool_Crumbleton::biscuitPlacing() {
    // The slab is down: its button shows it done at once, as the others do once theirs are.
    hintButton.child("biscut").gotoAndStop(3);
    gotoAndStop(5);
    changeHint();
    updateScore();
    playEffectSound("drop");
    main.showPointer();
}

// Either figure may come first. The bubble is refreshed after the figure's frame has changed, so
// that it is chosen from the new state.
void SwimmingPool_Crumbleton::placeSnowMan(Point point) {
    if (Clip* figure = spotAt(*this, {"snow", "seal"}, point, kTaken)) {
        placed();
        figure->gotoAndStop(kPlaced);
        showButtonOrTool();
    }
}

// Needs two reports and both figures on their placed frame, so one figure alone can't end the
// task.
void SwimmingPool_Crumbleton::fishCounting() {
    updateScore();
    ++fishCount;
    if (fishCount < 2 || child("snow").currentFrame() != kPlaced || child("seal").currentFrame() != kPlaced)
        return;
    hintButton.child("snowMan").gotoAndStop(3);
    child("pool").gotoAndStop(2);
    completeTask();
}

// The snow's own sound runs in the pool clip only if the task was finished, and even then may not
// be there, so it is looked up with `find`. The skating is stopped in any case, lest it go on over
// the map.
void SwimmingPool_Crumbleton::beforeLeaving() {
    if (currentFrame() == 5 && statics.isSwimPool)
        if (Clip* snowSound = child("pool").find("snowSound")) snowSound->stop();
    sound.stopSound(SOUND_SKATE);
}

void SwimmingPool_Crumbleton::addScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    ClipScript& task = clip("SwimmingPool_Crumbleton");
    // `stage` is captured by value, since the script runs long after this loop has ended.
    for (int stage = 1; stage <= 5; ++stage)
        task.at(stage, stop, call([stage](Self& pool) { pool.enterStage(stage); }));
    // At each heap that waits for its tap, her bubble shows the tap and the spade that it brings.
    const auto askClear = [](Clip& dig) {
        if (auto* pool = dig.ancestor<Self>()) pool->hint.gotoAndStop("clear");
    };
    clip("poolsnowdig_454")
        .at(1, stop)
        .at(2, stop, askClear)
        .at(16, stop, askClear)
        .at(30, stop, askClear)
        .at(44, stop, askClear)
        .at(58, stop, reveal("spadeAnim"), [](Clip& dig) {
            Clip& task = *dig.parent();
            task.child("spadeAnim").gotoAndPlay(3);
            task.child("hintButton.spade").gotoAndStop(3);
        });
    // With its last frame the spade itself brings stage 2, which unlocks the drill.
    clip("spedpool_390").at(1, stop, asWhole).at(2, stop).at(12, stop, [](Clip& spade) {
        spade.parent()->gotoAndStop(2);
    });
    clip("drillmachine_482").at(1, stop, asWhole).at(14, stop);
    // The pool's own timeline carries the drilling: ice at 29, the drill leaving and bubbles at
    // 62, water at 81. The sound of the ice is cut as the bubbles begin.
    clip("poolsnowdrill_483")
        .at(1, stop)
        .at(29, effect("icebreak"))
        .at(
            62, [](Clip& pool) { pool.parent()->child("drill").gotoAndPlay(3); }, silence(SOUND_ICEBREAK),
            effect("bubble"))
        .at(81, effect("water"))
        .at(95, stop, [](Clip& pool) { pool.parent()->gotoAndStop(3); });
    for (const char* jelly : {"candycut1_449", "candycut2_448", "candycut3_450", "candycut5_452"})
        clip(jelly).at(1, stop, asWhole).at(2, stop, inParts).at(3, stop, call(&Self::jellyCounting));
    clip("biscuitpool2_496").at(1, stop).at(2, inParts).at(3, stop, call(&Self::biscuitPlacing));
    // Input goes off before the count, so a figure in place can't be lifted again.
    clip("seal01_500")
        .at(1, stop, asWhole)
        .at(2, stop, inParts)
        .at(
            3, stop, [](Clip& figure) { figure.takesInput = false; }, call(&Self::fishCounting));
    clip("snowmbackanimation_498").at(1, effect("skating"));
    clip("buttonanimation_466").at(1, stop, inParts).at(15, stop);
    clip("btdecorobj_471").at(1, stop, asWhole).at(2, stop).at(3, stop);
}

}  // namespace merrimix::crumbleton
