#include "games/crumbleton/task.h"

#include "games/crumbleton/sounds.h"
#include "screens/hud.h"
#include "stage/stage.h"

namespace merrimix::crumbleton {
namespace {

constexpr int kTaskSeconds = 240;
constexpr LevelUpBoxRow kTaskBox{.bonusText = "bonusScore", .waitsForStars = true, .click = SOUND_CLICK};

/// The sounds by label: the effects of the tasks and their clips, and Quindle's moods, each of which
/// silences the other moods first.
struct LabelSound {
    std::string_view label;
    std::initializer_list<int> stops;
    int plays;
};

const LabelSound kLabelSounds[] = {
    {"pick", {}, kNoSound},
    {"drop", {}, kNoSound},
    {"wrongdrop", {}, SOUND_WRONGDROP},
    {"spade", {}, SOUND_SPADE},
    {"complete", {}, SOUND_COMPLETE1},
    {"bubble", {}, SOUND_BUBBLE},
    {"icebreak", {}, SOUND_ICEBREAK},
    {"water", {}, SOUND_WATER},
    {"skating", {}, SOUND_SKATE},
    {"train", {}, SOUND_TRAIN},
    {"bell", {}, SOUND_BELL},
    {"brushing", {}, SOUND_BRUSHING},
    {"cry", {SOUND_CLAP, SOUND_TENSED, SOUND_WATCH}, SOUND_CRY},
    {"tense", {SOUND_CRY, SOUND_CLAP, SOUND_WATCH}, SOUND_TENSED},
    {"clap", {SOUND_CRY, SOUND_TENSED, SOUND_WATCH}, SOUND_CLAP},
    {"smile", {SOUND_CRY, SOUND_TENSED, SOUND_CLAP, SOUND_WATCH}, kNoSound},
    {"watch", {SOUND_CRY, SOUND_TENSED, SOUND_CLAP}, SOUND_WATCH},
    {"happy", {SOUND_CRY, SOUND_TENSED, SOUND_CLAP}, SOUND_LAUGH},
    {"normal", {SOUND_CRY, SOUND_TENSED, SOUND_CLAP, SOUND_LAUGH}, kNoSound},
};

}  // namespace

Task_Crumbleton::Task_Crumbleton(Crumbleton& game, const std::string& symbol, const TaskRules& rules)
    : Level(game, symbol),
      statics(game.statics),
      rules(rules),
      main(game),
      baby(dynamic_cast<Baby_Crumbleton&>(part("baby"))),
      clock(part("timeTxt"), kTaskSeconds),
      box_(*this, statics, sound, game.table.names, kTaskBox, {.next = [this] { leave(); }}) {}

void Task_Crumbleton::init() {
    statics.totalGametime = kTaskSeconds;
    statics.clickLevelup = statics.isLevelup = false;
    gameTimer = 0;
    hintImage.gotoAndStop(rules.number);
    scoreTxt.setText(statics.levelScore);
    baby.init();
    btnPause.gotoAndStop(1);
    gotoAndStop(1);
    btnFinish.hide();
    isPickable = false;
    hint.gotoAndStop(rules.firstHint);
    setInitState();
    carrying.release();
}

void Task_Crumbleton::onEnter() {
    if (islevelUp) return putBackCarried();
    btnPause.gotoAndStop(1);
    updateTime();
    baby.tick();
    if (endGame) countDown();
}

void Task_Crumbleton::onDown(const PointerEvent& event) {
    str = event.target.name;
    if (!carrying.any()) {
        if (str == "btnPause") {
            btnPause.gotoAndStop(2);
            // Only the game sets `Paused`, and only while it lays the pause screen: a pause under the
            // level-up box would otherwise freeze the next task.
            return main.pauseGame();
        }
        if (str == "btnHint" && hintPressed()) return;
        if (str == "btnBack") return nextLevel();
        // The task's own finish button never shows; the box's goes back to the map.
        if (box_.pressed(event)) return;
    }
    if (carrying.returning()) return;
    if (!carrying.any()) checkActivity(str);
    if (carrying.any()) place(stage().pointer().position());
    if (carrying.any() && sendsBack()) setTweenValue();
    // A piece that this press has just set takes no more presses, and is not picked up again.
    if (isPickable && !carrying.any() && event.target.takesInput) attachDragObject(str);
}

void Task_Crumbleton::onOver(const PointerEvent& event) {
    if (event.target.name == "btnBack") btnBack.gotoAndStop(2);
}

void Task_Crumbleton::onOut(const PointerEvent& event) {
    if (event.target.name == "btnBack") btnBack.gotoAndStop(1);
}

void Task_Crumbleton::playEffects(std::string_view label) {
    for (const LabelSound& row : kLabelSounds) {
        if (row.label != label) continue;
        for (const int id : row.stops) sound.stopSound(id);
        if (row.plays != kNoSound) sound.playSound(row.plays);
        return;
    }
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

void Task_Crumbleton::updateScore() {
    gameScore += kActScore;
    scoreTxt.setText(gameScore);
}

void Task_Crumbleton::setTweenValue() {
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

void Task_Crumbleton::completeTask() {
    baby.taskComplete = true;
    btnHint.setInput(false);
    statics.done(rules.number) = true;
    ++statics.counter;
    hint.gotoAndStop("blank");
    baby.changeBabyFrame("happy");
    playEffectSound("complete");
    endGame = true;
}

void Task_Crumbleton::updateTime() {
    if (statics.totalGametime <= 0) return;
    if (++gameTimer == kPickableFrom) isPickable = true;
    const bool lost = clock.tick();
    statics.totalGametime = clock.levelTime();
    if (!lost) return;
    sound.stopAllSoundEffects();
    main.endLevel(0);
}

void Task_Crumbleton::countDown() {
    if (++timeCounter1 < kBoxDelay) return;
    endGame = false;
    timeCounter1 = 0;
    main.showPointer();
    ShowLevelUp();
}

void Task_Crumbleton::ShowLevelUp() {
    islevelUp = true;
    sound.stopAllSoundEffects();
    const int secondsLeft = statics.totalGametime;
    if (secondsLeft > 0) bonusScore = secondsLeft;
    playLevelUpBox({.slot = rules.totalSlot,
                    .score = gameScore,
                    .bonus = bonusScore,
                    .bonusText = kTaskBox.bonusText,
                    .grade = grade(secondsLeft)});
    statics.isLevelup = true;
}

void Task_Crumbleton::leave() {
    beforeLeaving();
    main.createMidScreen();
}

void Task_Crumbleton::nextLevel() {
    leave();
    sound.playSound(SOUND_CLICK);
}

void Task_Crumbleton::putBackCarried() {
    Clip* item = carrying.targetObject();
    if (!carrying.any() || !item) return;
    item->gotoAndStop(1).show().takesInput = true;
    carrying.dragObject()->hide();
    carrying.release();
}

void taskScripts(Scripts& clip) {
    using namespace cue;
    clip("Baby_Crumbleton").as<Baby_Crumbleton>();
    clip("Babyfunlaugh_18")
        .at(
            43, [](Clip& laugh) { laugh.gotoAndStop(1); }, babyTo("normal"));
    levelUpBoxWithStars(clip("Levelup_202"));
    // The stars come silently. The win screen's only show.
    starRow(clip("star_apper_204"), {});
    starRow(clip("star_appe4_01_248"), {.freesBox = false});
    clip("hint_150").at(1, stop);
    pauseButton(clip("Mc_pausebuttoncopy_Crumbleton"));
}

}  // namespace merrimix::crumbleton
