// The two of them by the big bag: the gifts go in, and the icon leads out to the cart.

#include "games/snowvale/workshop/cues.h"

namespace merrimix::snowvale {

using namespace cue;
using namespace workshop;

namespace {

// The constructor hides six of these, and each is shown again when its gift is put away;
// dadGiftCupboard is not among those it hides. The whole row is cleared in one go when the load is
// lifted for the bag.
constexpr const char* kCupboard[] = {"dorrinGiftCupboard",  "dadGiftCupboard",     "m2GiftCupboard",
                                     "tobrickGiftCupboard", "pirelleGiftCupboard", "brindoGiftCupboard",
                                     "fennetGiftCupboard"};

}  // namespace

// Only registers handlers, so nothing moves when the constructor calls it. The frame of hand1 is
// the state of this stretch: 10 while the pair is carried, 11 while the gifts are, 13 once the
// icon may be pressed. One handler sets a number and a later one tests it, so both places must
// change together.
void SVStep2::intoTheBag() {
    onTap(quindle, "fr_floor", "hitPlacePickBoth", [this] {
        carrying.take(child("Dboth"));
        quindleClip.gotoAndStop("blank").hide();
        santaClip.gotoAndStop("blank").hide();
        hand1.gotoAndStop(10);
        quindle.bubble.takeDown();
        park(child("hitPlacePickBoth"));
        open(child("hitPlaceKeepBoth"));
    });
    const auto byTheBag = [this] {
        return hand1.currentFrame() == 10 && quindle.bubble.nextAction() == "fr_floor";
    };
    onDrop("Dboth", "hitPlaceKeepBoth", byTheBag, [this] {
        rightAct(quindle);
        park(child("hitPlaceKeepBoth"));
        // From here on the askers act through the doubles by the bag, which is why bagScripts and
        // afterBag pose quindle2 and santa2.
        quindle2.show().setInput(false);
        santa2.show().setInput(false);
        quindle.appearAs(quindle2, "lookAtFront").bubble.standAt("bubbleByTheBag");
        santa.appearAs(santa2, "normal");
        open(child("hitPlacePickAll"));
        quindle.ask("fr_allGift");
    });

    onTap(quindle, "fr_allGift", "hitPlacePickAll", [this] {
        for (const char* gift : kCupboard) child(gift).hide().setInput(false);
        carrying.take(child("DallGift"));
        playEffects("click");
        hand1.gotoAndStop(11);
        park(child("hitPlacePickAll"));
    });
    const auto intoTheBag = [this] { return hand1.currentFrame() == 11 && quindle.asks("fr_allGift"); };
    onDrop("DallGift", "bag2", intoTheBag, [this] {
        rightAct(quindle);
        bag2.setInput(false);
        bag2.nextFrame();
    });

    // Out to the cart.
    onTap("btnIcon", [this] {
        constexpr int kAtIcon = 13;
        // A press while the icon is still lighting up does nothing: santaAskForIcon must have
        // moved the hand, and the icon must stand at "end".
        if (hand1.currentFrame() != kAtIcon || !btnIcon.at("end")) return;
        updateScoreBar();
        sound.playSound(SOUND_SELECTSOUND2);
        // These are the same three fields the constructor reads when the step is built, so they
        // now hold the state on leaving.
        sv.step2Time = clock.levelTime();
        sv.step2Score = gameScore;
        sv.step2Happiness = bar.frame();
        playAll({"stopFire", "stopIcon"});
        sound.stopAllSoundEffects();
        statics.currentLevel = 4;
        if (onStage()) snowvale.startGame1();
    });
}

void SVStep2::afterBag() {
    playEffects("stopLaugh");
    quindle2.gotoAndStop("lookAtFront");
    santa2.gotoAndStop("normal");
    btnIcon.gotoAndPlay(2);
}

void SVStep2::santaAskForIcon() {
    hand1.gotoAndStop(13);
}

void SVStep2::bagScripts(Scripts& clip) {
    using cue::stop;
    clip("Mc_Drop0_971").at(5, stop, call([](Self& level) {
                                // laughEnds pairs this clip and label with afterBag, which starts
                                // the icon; under another label the story would stop here.
                                level.quindle2.gotoAndStop("laugh3");
                                level.santa2.gotoAndStop("laugh");
                                level.isHappy = true;
                                level.playEffects("laugh");
                                level.bag2.nextFrame();
                            }));
    clip("Symbol10icopy_983")
        .at(1, stop, asWhole)
        .at(
            6, stop, asWhole, [](Clip& icon) { icon.child("icon").gotoAndPlay(2); }, effect("icon"),
            call(&Self::santaAskForIcon))
        .at(11, stop);
}

}  // namespace merrimix::snowvale
