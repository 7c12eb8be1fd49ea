// She asks to be carried out of bed, cheers that it is farm time, and the arrow takes her there.

#include "games/acornby/acornby.h"
#include "games/acornby/bedroom/step1.h"

namespace merrimix::acornby {

using namespace cue;

namespace {

// Waiting for the arrow she only looks about her.
constexpr MoodStep kLookingAbout[] = {{"normal", "watch", "watch"}, {"watch", "normal"}};

constexpr int kArrowAtRest = 16;

}  // namespace

void Step1_Acornby::gettingUp() {
    onTap(quindle, "fr_pickMe", "hitQuindle", [this] {
        lift(quindle, Dbaby);
        bed.gotoAndStop(2);
        baby.x = -500;
        pointAt(hitPlace, kAtPlace);
    });
    answerByDrop(quindle, "fr_pickMe", "Dbaby", "hitPlace", [this] {
        canPick = false;
        quindle.appearAs(baby1, "normal");
        cat.gotoAndStop(3);
        loopCnt = 0;
        sequence.after(kCheerForTheFarm, [this] { readyForTheFarm(); });
    });
}

// The arrow is one of the scene's buttons: it answers before all else, though nothing more can be picked.
void Step1_Acornby::onButton(const std::string& name) {
    Step_Acornby::onButton(name);
    if (name != "bathArrow" || endGame || !quindle.asks("clickArrow")) return;
    if (bathArrow.currentFrame() != kArrowAtRest || hand1.currentFrame() != kAtArrow) return;
    rightAct(quindle);
    toTheFarm();
}

void Step1_Acornby::askToBePickedUp() {
    quindle.ask("fr_pickMe");
}

void Step1_Acornby::readyForTheFarm() {
    quindle.pose("yeahAnim").mood.rest();
}

void Step1_Acornby::yeahDone() {
    sound.stopSound(SOUND_AIR);
    quindle.pose("endLaugh");
    playEffects("laugh");
    afterHappyPause([this] {
        playEffects("stopLaugh");
        quindle.pose("normal").mood.setTemper({kLookingAbout, {}, kQuindleTemper.sounds});
        quindle.mood.wait();
        bathArrow.gotoAndPlay(2);
    });
}

void Step1_Acornby::gotoKitchen() {
    quindle.ask("clickArrow");
    quindle.bubble.clip.moveTo({474, 246});  // on her feet by the door now, clear of the arrow
    quindle.bubble.mirror(true);
    pointAt(bathArrow, kAtArrow);
}

void Step1_Acornby::toTheFarm() {
    playEffects("click");
    sound.stopSound(SOUND_AIR);
    canPick = false;
    quindle.pose("normal").mood.setTemper(kQuindleTemper);
    btnPause.setInput(false);
    getScore();
    // The farm goes on from here at once, with no card between.
    endGame = true;
    game.showPointer();
    sound.stopAllSoundEffects();
    statics.currentLevel = Acornby::kFarm;
    game.startGame();
}

// The farm's grade stands for the whole level, so the bedroom adds none of its own.
void Step1_Acornby::getScore() {
    statics.levelScore1 = gameScore;
    child("scoreText").setText(gameScore);
    statics.barFrame = bar.frame();
    statics.cntTime = clock.levelTime();
}

void Step1_Acornby::gettingUpScripts(Scripts& clip) {
    using cue::stop;
    clip("itsafarmingtime_191").at(2, effect("watch")).at(29, effect("yes")).at(46, stop);
    clip("hint01kitchencopy3_193").at(100, stop, call(&Self::yeahDone));
    clip("bathroombtncopy_231").at(1, stop).at(15, call(&Self::gotoKitchen)).at(16, stop, asWhole);
}

}  // namespace merrimix::acornby
