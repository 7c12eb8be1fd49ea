/*
 * Runs what surrounds the scene of a level: the praise box in the middle and the level-up box at
 * the end. callTaskUp raises the first and keeps a reaction; a press sends the coin, and its
 * landing adds a star and runs the reaction. At the end endWithLaugh waits, then showLevelUp
 * records the total and paints the strip, from which a button leads to another level.
 */
#include "games/maizefield/step.h"

#include <utility>

#include "screens/hud.h"

namespace merrimix::maizefield {
namespace {

// The third entry, cryBrindo, is a name from kCommonEffects, so the two must change together. No
// step leads out of "cry", so waiting takes him no further.
constexpr MoodStep kBrindoSteps[] = {{"normal", "cry", "cryBrindo", 0, MoodStep::Stem}};
constexpr MoodSound kBrindoSounds[] = {{"cry", SOUND_CRYM}, {"tense", SOUND_TENSEM}};

constexpr MoodStep kGrownUpSteps[] = {{"normal", "tense"}};

// A row without a third value starts its sound, and a row with Stop silences it. Tense has no
// stopping row, which is why stopQuindleMoods stops that sound directly.
constexpr EffectName kCommonEffects[] = {
    {"coins", SOUND_COINS},
    {"sob", SOUND_SOB},
    {"stopSob", SOUND_SOB, EffectName::Stop},
    {"watch", SOUND_WATCH},
    {"stopWatch", SOUND_WATCH, EffectName::Stop},
    {"click", SOUND_CLICK},
    {"laugh", SOUND_LAUGH},
    {"stopLaugh", SOUND_LAUGH, EffectName::Stop},
    {"tense", SOUND_TENSED},
    {"cry", SOUND_CRY},
    {"stopCry", SOUND_CRY, EffectName::Stop},
    {"drop", SOUND_DROP},
    {"talk", SOUND_TALK},
    {"stopTalk", SOUND_TALK, EffectName::Stop},
    {"clap", SOUND_CLAP},
    {"stopClap", SOUND_CLAP, EffectName::Stop},
    {"hurray", SOUND_HURRAY},
    {"yes", SOUND_YES},
    {"no", SOUND_NO},
    {"wrong", SOUND_WRONG},
    {"levelUp", SOUND_LEVELUP},
    {"laughMom", SOUND_LAUGHN},
    {"laughBrindo", SOUND_LAUGHM},
    {"tenseBrindo", SOUND_TENSEM},
    {"cryBrindo", SOUND_CRYM},
    {"appear", SOUND_APPEAR},
    {"doorOpen", SOUND_DOORO},
    {"doorClose", SOUND_DOORC},
    {"ok", SOUND_OK},
};

constexpr int kStripLevels = 6;

/// The box shows the grade's face, and its buttons answer once it rests.
constexpr LevelUpBoxRow kBox{.bonusText = "bonusScore", .showsFace = true, .opens = SOUND_LEVELUP};

}  // namespace

const Temper kQuindleTemper{kQuindleWaiting, kQuindleUpset, kQuindleSounds, true};
// One list serves both for waiting and for being upset, so a long wait and a wrong drop move him
// alike. Quindle has a separate list for each.
const Temper kBrindoTemper{kBrindoSteps, kBrindoSteps, kBrindoSounds};
const Temper kGrownUpTemper{kGrownUpSteps, kGrownUpSteps, {}};

Step_Maizefield::Step_Maizefield(Maizefield& game, const std::string& symbol, const StoryRules& rules,
                                 LevelEnd end)
    : StoryLevel(game, symbol, rules, kCommonEffects, kBox), main(game), end_(end) {
    // The star count lives in the game's statics, so a new level starts by showing what earlier
    // ones earned.
    child("starText").setText(main.statics.taskupStar);
}

// The praise box ignores input until it halts on frame 15, and shuts out its children too on frame
// 16. The star burst, once played, returns to frame 1 and parks off to the left. The second
// using-declaration matters because a name declared in the block is found before a class member,
// while a using-directive's names are not.
void Step_Maizefield::hudScripts(Scripts& clip) {
    using namespace merrimix::cue;
    using merrimix::cue::stop;
    pauseButton(clip("Mc_pausebuttoncopy_Maizefield"));
    clip("taskup_629")
        .at(1, stop, [](Clip& box) { box.takesInput = false; })
        .at(15, stop, call(&Game::showPointer, true), [](Clip& box) { box.takesInput = true; })
        .at(16, [](Clip& box) { box.takesInput = box.childrenTakeInput = false; });
    clip("Starmain33__2_845").at(1, stop).at(14, [](Clip& burst) {
        burst.gotoAndStop(1);
        burst.moveTo({-300, burst.y});
    });
}

void Step_Maizefield::callTaskUp(Reaction then) {
    // isClick arms a single coin: the first press on the box takes it down again.
    isTaskUp = isClick = true;
    afterTask_ = std::move(then);
    taskUp.gotoAndPlay(2);
    taskUp.child("scoreBox.gradeTxt").gotoAndStop(end_.praise);
    sound.playSound(SOUND_LEVELUP);
}

void Step_Maizefield::sendCoin() {
    playEffects("coins");
    Clip& from = child("btnHit");
    Clip& to = child("btnHit2");
    coinMc.toFront().show().moveTo(from.position());
    // The coin has its own flight, which nothing carried can take for its own.
    coinFlight_ = coinMc.glide(to.position(), 0.4, Ease::RegularOut, [this] { coinLanded(); });
}

void Step_Maizefield::coinLanded() {
    isTaskUp = false;
    Clip& burst = child("starMc");
    burst.moveTo(child("btnHit2").position()).gotoAndPlay(2);
    coinMc.hide().moveTo({-1000, coinMc.y});
    child("starText").setText(++main.statics.taskupStar);
    // The box is put away before the reaction runs, and the reaction is taken out of afterTask_
    // before it is called. A reaction that calls callTaskUp again thus keeps its new box and its
    // new follow-up. If a second press has already run it, the landing just counts the star.
    taskUp.gotoAndStop(1);
    if (afterTask_) std::exchange(afterTask_, {})();
}

void Step_Maizefield::endWithLaugh() {
    happyPause.after(kEndLaugh, [this] {
        for (const int laugh : end_.laughs) sound.stopSound(laugh);
        showLevelUp();
    });
}

void Step_Maizefield::stopQuindleMoods() {
    playAll({"stopCry", "stopSob", "stopWatch"});
    sound.stopSound(SOUND_TENSED);
}

void Step_Maizefield::showLevelUp() {
    openLevelUpBox();
    // A level played again from its box adds its grade once more.
    statics.grades.at(static_cast<std::size_t>(statics.currentLevel)) = 0;
    // This must precede showLevelStat, which reads the playedLevel that it works out.
    main.updateSharedObject();
    showLevelStat();
}

void Step_Maizefield::showLevelStat() {
    const bool last = statics.currentLevel == kStripLevels;
    levelUp.child("scoreBox.btnNext").show(last);
    for (int k = 1; k <= kStripLevels; ++k) {
        Clip& button = levelUp.child("scoreBox.stat" + std::to_string(k));
        // After a first win of level 1 the first empty slot is 2, so playedLevel is 2: buttons 1
        // and 2 open, 3 to 6 stay shut.
        const bool reached = last || k <= main.statics.playedLevel;
        button.gotoAndStop(reached ? 2 : 1);
        if (reached)
            button.pressableAsWhole();
        else
            button.setInput(false);
    }
}

void Step_Maizefield::picturesAsDrawn(std::initializer_list<Asker*> askers) {
    for (Asker* who : askers) who->bubble.mirror(who->bubble.clip.scaleX < 0);
}

void Step_Maizefield::wrongDrop() {
    // With no target object the base is not reached, so such a drop has no effect here.
    if (carrying.targetObject()) StoryLevel::wrongDrop();
}

void Step_Maizefield::onButton(const std::string& name) {
    if (name == "btnNextTS" && taskUp.at("endL")) {
        sound.playSound(SOUND_CLICK);
        // The first press sends the coin. A second, while it flies, finds isClick false and runs
        // the reaction at once; a third finds nothing left to run.
        if (std::exchange(isClick, false))
            sendCoin();
        else if (isTaskUp && afterTask_)
            std::exchange(afterTask_, {})();  // the level goes on while the coin still flies
        return;
    }
    // The exchange stands last, so a press made before the box answers does not use up the one
    // choice.
    if (name.starts_with("stat") && boxAnswers() && !std::exchange(stripUsed_, true)) {
        sound.playSound(SOUND_SELECTION);
        sound.stopSound(SOUND_MOUSEOVER);
        ++main.statics.taskupStar;
        // The level is set one short of the choice, since endLevel(1) moves on from it: "stat3"
        // gives 2, and "stat1" gives 0.
        statics.currentLevel = std::stoi(name.substr(4)) - 1;
        game.endLevel(1);
    }
}

void Step_Maizefield::boxReplay() {
    // The flag has to be up before startLevel, which reads and clears it. That call comes last
    // because it builds the level anew.
    main.statics.isReplayCalled = true;
    sound.stopAllSoundEffects();
    setInput(false);
    main.startLevel();
}

}  // namespace merrimix::maizefield
