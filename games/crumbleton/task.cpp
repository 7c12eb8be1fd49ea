/*
 * Holds what the tasks have in common: the clock, picking up and dropping, the score, and the way
 * out. Button names go through onButton to checkActivity, pressed pieces to attachDragObject, and
 * drops to place, all of which a task supplies for itself. A finished task runs from completeTask
 * through a pause to ShowLevelUp, and boxNext then leaves for the middle screen; running out of
 * time goes straight to endLevel.
 */
#include "games/crumbleton/task.h"

#include <algorithm>

#include "games/crumbleton/sounds.h"
#include "screens/hud.h"
#include "stage/stage.h"

namespace merrimix::crumbleton {
namespace {

constexpr int kTaskSeconds = 240;
constexpr int kPickableFrom = 15;  ///< the tick from which pieces can be picked up
constexpr LevelUpBoxRow kTaskBox{.bonusText = "bonusScore", .waitsForStars = true, .click = SOUND_CLICK};
constexpr SceneNames kTaskNames{.hintHand = {},
                                .cursor = {},
                                .clockText = "timeTxt",
                                .bar = {},
                                .scoreText = "scoreTxt",
                                .next = "btnFinish"};
const StoryRules kTaskRules{.levelTime = kTaskSeconds,
                            .bubbleDelay = 0,
                            .happyPause = 50,  // from the finished task to its box
                            .barRise = {1, 1},
                            .bonusPerSecond = 1,
                            .effects = {},
                            .names = &kTaskNames};

/// The sounds by label: the effects of the tasks and their clips, and Quindle's moods, each of which
/// silences the other moods first.
const EffectName kLabelSounds[] = {
    {"pick", kNoSound},
    {"drop", kNoSound},
    {"wrongdrop", SOUND_WRONGDROP},
    {"spade", SOUND_SPADE},
    {"complete", SOUND_COMPLETE1},
    {"bubble", SOUND_BUBBLE},
    {"icebreak", SOUND_ICEBREAK},
    {"water", SOUND_WATER},
    {"skating", SOUND_SKATE},
    {"train", SOUND_TRAIN},
    {"bell", SOUND_BELL},
    {"brushing", SOUND_BRUSHING},
    {"cry", SOUND_CRY, EffectName::Play, {SOUND_CLAP, SOUND_TENSED, SOUND_WATCH}},
    {"tense", SOUND_TENSED, EffectName::Play, {SOUND_CRY, SOUND_CLAP, SOUND_WATCH}},
    {"clap", SOUND_CLAP, EffectName::Play, {SOUND_CRY, SOUND_TENSED, SOUND_WATCH}},
    {"smile", kNoSound, EffectName::Play, {SOUND_CRY, SOUND_TENSED, SOUND_CLAP, SOUND_WATCH}},
    {"watch", SOUND_WATCH, EffectName::Play, {SOUND_CRY, SOUND_TENSED, SOUND_CLAP}},
    {"happy", SOUND_LAUGH, EffectName::Play, {SOUND_CRY, SOUND_TENSED, SOUND_CLAP}},
    {"normal", kNoSound, EffectName::Play, {SOUND_CRY, SOUND_TENSED, SOUND_CLAP, SOUND_LAUGH}},
};

}  // namespace

Task_Crumbleton::Task_Crumbleton(Crumbleton& game, const std::string& symbol, const TaskRules& rules)
    : StoryLevel(game, symbol, kTaskRules, {}, kTaskBox),
      statics(game.statics),
      task(rules),
      main(game),
      baby(dynamic_cast<Baby_Crumbleton&>(part("baby"))) {
    canPick = false;
    addTimer(before(Beat::Clock), kPickableFrom, [this] { canPick = true; });
    // Placed after the clock's beat so that totalGametime holds the time of this very tick.
    addStep(after(Beat::Clock), [this] {
        statics.totalGametime = clock.levelTime();
        baby.tick();
    });
    // Tested on every tick while the box is up; after the first putting back nothing is carried
    // and the call does nothing. A task can override putBackCarried to keep the piece in hand.
    addStep(before(Beat::Display), [this] {
        if (endGame) putBackCarried();
    });
    answerByPlace([this](Point point) { place(point); }, [this] { return !sendsBack(); });
    onAnyTap([this](const PointerEvent& event) {
        // A piece that this press has just set takes no more presses, and is not picked up again.
        if (!pressDone_ && event.target.takesInput) attachDragObject(event.name);
    });
}

// The shared clips are set before setInitState, so a task may change any of them there and its
// choice stands.
void Task_Crumbleton::init() {
    statics.totalGametime = kTaskSeconds;
    statics.clickLevelup = statics.isLevelup = false;
    hintImage.gotoAndStop(task.number);
    scoreTxt.setText(statics.levelScore);
    baby.init();
    btnPause.gotoAndStop(1);
    gotoAndStop(1);
    btnFinish.hide();
    hint.gotoAndStop(task.firstHint);
    setInitState();
    carrying.release();
}

// pressDone_ is cleared for each new press and set once the press is used up, which keeps the tap
// handler from also picking something up. While a piece is carried, buttons do nothing.
void Task_Crumbleton::onButton(const std::string& name) {
    str = name;
    pressDone_ = false;
    if (carrying.any()) return;
    // The base pauses; a hint that plays takes the press, as the pause does.
    if (name == names.pauseButton || (name == "btnHint" && hintPressed())) {
        pressDone_ = true;
        return;
    }
    if (name == "btnBack") return nextLevel();
    checkActivity(name);
}

// Returns false when the task names no hint animation or it is not found, and the press then goes
// on to checkActivity like any other.
bool Task_Crumbleton::hintPressed() {
    Clip* animation = task.hintAnimation ? hintImage.find(task.hintAnimation) : nullptr;
    if (!animation) return false;
    btnHint.setInput(false);  // until the animation gives it back, if it does
    animation->gotoAndPlay(2);
    return true;
}

void Task_Crumbleton::onOver(const PointerEvent& event) {
    if (event.target.name == "btnBack") btnBack.gotoAndStop(2);
}

void Task_Crumbleton::onOut(const PointerEvent& event) {
    if (event.target.name == "btnBack") btnBack.gotoAndStop(1);
}

void Task_Crumbleton::playEffects(std::string_view label) {
    playNamed(sound, kLabelSounds, label);
}

void Task_Crumbleton::pickUp(Clip& copy, Clip& item) {
    lift(copy, item);
    item.gotoAndStop(2);
}

void Task_Crumbleton::lift(Clip& copy, Clip& item) {
    carrying.take(copy, &item);
    main.showPointer(false);
    playEffectSound("pick");
    baby.changeBabyFrame("normal");
    btnBack.hide();
    prev = stage().pointer().position();
}

void Task_Crumbleton::placed() {
    carrying.release();
    main.showPointer();
    playEffectSound("drop");
}

void Task_Crumbleton::placedAndScored() {
    placed();
    updateScore();
}

void Task_Crumbleton::updateScore() {
    gameScore += kActScore;
    scored_ = true;
    scoreTxt.setText(gameScore);
}

// Removing the last label leaves the bubble as it is.
void Task_Crumbleton::nextStep() {
    if (!orderArray.empty()) orderArray.pop_front();
    if (!orderArray.empty()) hint.gotoAndStop(orderArray.front());
}

// True as well when she does not hold the spade, so callers that care must test for that
// themselves.
bool Task_Crumbleton::spadeRests(const Clip& pile) const {
    return !carrying.holds("Dspade") ||
           (pile.currentFrame() == 1 && carrying.dragObject()->currentFrame() == 1);
}

// Needs the spade in hand. The drag is stopped before the copy is moved aside, as it would
// otherwise keep following the pointer.
void Task_Crumbleton::digAt(Clip& pile) {
    Clip& copy = *carrying.dragObject();
    copy.stopDrag();
    copy.x = -300;
    pile.gotoAndPlay(2);
    updateScore();
    playEffectSound("spade");
}

// The copy flies to prev, where it was picked up, and onMotionFinish restores the item only when
// the flight ends. It is virtual, so a task can undo more.
void Task_Crumbleton::wrongDrop() {
    carrying.sendBack(prev, [this](Clip* item) { onMotionFinish(item); });
    main.showPointer();
    playEffectSound("wrongdrop");
    ++baby.wrongActCount;
    baby.changeBabyFrame("tense");
}

void Task_Crumbleton::onMotionFinish(Clip* item) {
    if (!item) return main.showPointer();
    item->gotoAndStop(1).show().takesInput = true;  // its children stay as its frame has them
    main.showPointer();
}

// The task is entered as done at once, before the pause that leads to the box.
void Task_Crumbleton::completeTask() {
    baby.taskComplete = true;
    btnHint.setInput(false);
    statics.done(task.number) = true;
    ++statics.counter;
    hint.gotoAndStop("blank");
    baby.changeBabyFrame("happy");
    playEffectSound("complete");
    afterHappyPause([this] {
        main.showPointer();
        ShowLevelUp();
    });
}

void Task_Crumbleton::timeOut() {
    statics.totalGametime = clock.levelTime();
    main.endLevel(0);
}

void Task_Crumbleton::ShowLevelUp() {
    // What she holds under the box is the task's to keep or to put back, so the box is played here.
    endGame = true;
    sound.stopAllSoundEffects();
    const int secondsLeft = clock.levelTime();
    playLevelUpBox({.slot = task.totalSlot,
                    .score = gameScore,
                    .bonus = std::max(secondsLeft, 0),
                    .bonusText = kTaskBox.bonusText,
                    .grade = grade(secondsLeft)});
    statics.isLevelup = true;
}

// beforeLeaving comes first, so that the task can tidy up while it is still the current screen.
void Task_Crumbleton::boxNext() {
    beforeLeaving();
    main.createMidScreen();
}

void Task_Crumbleton::nextLevel() {
    boxNext();
    sound.playSound(SOUND_CLICK);
}

// The copy is hidden before release, since it is reached through carrying. A piece without an item
// to go back to is left in hand.
void Task_Crumbleton::putBackCarried() {
    Clip* item = carrying.targetObject();
    if (!carrying.any() || !item) return;
    item->gotoAndStop(1).show().takesInput = true;
    carrying.dragObject()->hide();
    carrying.release();
}

// Frame 2 of a dig fills the spade in the scene, and frame 11 moves the snow one frame on, so the
// pile changes with each dig.
void pileScript(ClipScript& pile) {
    pile.at(2, [](Clip& clip) { clip.findNearby("spade")->gotoAndStop(2); }).at(11, [](Clip& clip) {
        clip.child("snowFrame").nextFrame();
    });
}

void taskScripts(Scripts& clip) {
    using namespace cue;
    clip("Baby_Crumbleton").as<Baby_Crumbleton>();
    clip("Babyfunlaugh_18")
        .at(
            43, [](Clip& laugh) { laugh.gotoAndStop(1); }, babyTo("normal"));
    starRow(clip("star_appe4_01_248"), {.freesBox = false});  // the win screen's only show
    clip("hint_150").at(1, stop);
    pauseButton(clip("Mc_pausebuttoncopy_Crumbleton"));
}

}  // namespace merrimix::crumbleton
