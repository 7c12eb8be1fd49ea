// The night: Quindle sleeps, and the child taps her dream to follow her into it.

#include "games/snowvale/home/step1.h"

namespace merrimix::snowvale {

using namespace cue;

void SVStep1::dreaming() {
    tree.gotoAndStop(2);  // as they left it in the evening
    paper.show();
    onTap("dreamBubble", [this] {
        if (!quindle2.at("sleeping3") || hand1.currentFrame() != kAtDream) return;
        sv.step2Time = clock.levelTime();
        sv.step2Score = gameScore + kActScore;
        sv.step2Happiness = bar.frame();
        updateScoreBar();
        btnPause.setInput(false);
        screen1.gotoAndPlay(2);
        playEffects("stopSleep");
        hand1.gotoAndStop(kNoHint);
    });
}

// After her first breath in the dream, it can be entered.
void SVStep1::dreamShows() {
    canPick = true;
    quindle2.takesInput = false;
    quindle2.childrenTakeInput = true;
    light.setInput(false);
    hand1.gotoAndStop(kAtDream);
}

void SVStep1::addStep2() {
    statics.currentLevel = 3;
    if (onStage()) snowvale.startGame1();
}

void SVStep1::nightScripts(Scripts& clip) {
    using cue::stop;
    clip("bodyBaby_Sleepcopy2_808").at(12, onPass(1, effect("stopSleep"), [](Clip& clip) {
                                           if (Clip* sleeper = clip.parent()) sleeper->nextFrame();
                                       }));
    clip("bodyBaby_Sleepcopy_809").at(12, call([](Self& level) {
                                          if (level.statics.Paused || !level.sv.step1Finished) return;
                                          if (++level.loopCnt == 1) level.dreamShows();
                                      }));
    clip("MC_Outerq_854").at(1, stop, asWhole).at(17, stop, call(&Self::addStep2));
}

}  // namespace merrimix::snowvale
