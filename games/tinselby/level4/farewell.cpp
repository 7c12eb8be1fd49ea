// Santa says goodbye. Quindle's gift is a doll, and the evening ends in a dance.

#include "games/tinselby/level4/step4.h"

namespace merrimix::tinselby {

using namespace cue;

// baby1 was hidden when Santa began to hand over the box, so appearAs() has to bring her back
// before she can thank him.
void Step4_Tinselby::sayThanks() {
    quindle.appearAs(baby1, "thankAnim");
    santa1.gotoAndStop("normal1");
}

void Step4_Tinselby::thankDone() {
    sendAll({"baby1", "santa1"}, "laugh1");
    afterHappyPause({"laugh", "sLaugh"}, [this] {
        quindle.pose("normal1");
        santa1.gotoAndStop("byeAnim");
    });
}

void Step4_Tinselby::kidsDoBye() {
    santa1.gotoAndStop("normal1");
    sendAll({"baby1", "boy1", "girl1"}, "byeAnim");
    playAll({"Bbye", "Hbye", "Gbye"});
}

void Step4_Tinselby::quindleByeDone() {
    santa1.gotoAndStop("goingAnim");
    sendAll({"baby1", "boy1", "girl1"}, "normal1");
}

// From here the story waits for the player again: "openGift" needs a tap on baby1, and the hand is
// set at once to show where.
void Step4_Tinselby::santaGone() {
    santa1.hide();
    quindle.ask("openGift");
    hand1.gotoAndStop(kAtGiftInHerLap);
}

void Step4_Tinselby::dollAndDance() {
    answerByTap(quindle, "openGift", "baby1", [this] { quindle.pose("openAnim"); });
    // This tap only picks the doll up. The request stays "placeGift" until the drop below answers
    // it, so the hand moves on from the doll to the place where it goes.
    onTap(quindle, "placeGift", "hitDoll", [this] {
        quindle.pose("normal").bubble.takeDown();
        carrying.take(child("Ddoll"));
        pointAt(child("hitPlaceGift"), kAtDollsPlace);
    });
    answerByDrop(quindle, "placeGift", "Ddoll", "hitPlaceGift", [this] {
        child("doll1").show();
        quindle.bubble.standAt("bubbleOnTheSofa");  // again: on her other side its tail met the doll
        quindle.ask("wantDance");
    });
    onTap(quindle, "wantDance", "baby1",
          [this] { carryTo(quindle, "Dbaby", "hitPlaceDance", kAtDanceFloor); });
    answerByDrop(quindle, "wantDance", "Dbaby", "hitPlaceDance", [this] {
        // baby3 is the clip that stood before Santa in the line for gifts, so it is moved to the
        // dance floor before she appears as it.
        quindle.appearAs(baby3.moveTo({415.55, 250.3}), "normal");
        quindle.bubble.standAt("bubbleDancing");
        sequence.after(2, [this] { quindle.pose("fr_dance"); });
    });
    answerByTap(quindle, "wantMusic", "hitMusic", [this] { dance(); });
}

void Step4_Tinselby::gotDoll() {
    quindle.pose("laugh2");
    afterHappyPause({"laugh"}, [this] { quindle.pose("normal2").ask("placeGift"); });
}

void Step4_Tinselby::comeEveryone() {
    quindle.pose("normal");
    for (const char* guest : {"girl1", "boy1", "bunny1", "cat1"}) child(guest).gotoAndStop(1).hide();
    finalMc.show().gotoAndPlay(2);
}

void Step4_Tinselby::goAheadQuindle() {
    quindle.pose("normal").ask("wantMusic");
}

void Step4_Tinselby::dance() {
    // Set before the long sequence below, so that picking is already off while its timers run.
    canPick = false;
    endFlag = true;
    child("chimney.radio").gotoAndStop(2);
    quindle.pose("danceAnim");
    playEffects("dance");
    finalMc.nextFrame();
    // The sounds are not tied to the poses. Each one is stopped by hand before the next begins,
    // "dance" ahead of the wish and "hWish" ahead of the laughter, or they could overlap.
    sequence
        .after(90,
               [this] {
                   sound.stopSound(SOUND_DANCE);
                   child("wishes").gotoAndStop(2);
               })
        .then(100, [this] { playEffects("hWish"); })
        .then(110, [this] {
            sound.stopSound(SOUND_HWISH);
            child("chimney.radio").gotoAndStop(1);
            quindle.pose("endLaugh");
            playAll({"laugh", "laugh2", "cHappy", "bHappy"});
            // finalMc is stepped from wherever it stands, once as the dance starts and once here,
            // so an extra step earlier in the scene would shift both pictures.
            finalMc.nextFrame();
            beginFinale();
            afterHappyPause([this] { showLevelUp(); });
        });
}

// The order of the scene is kept here, not in the methods: a clip stops on its last listed frame
// and sets off what comes next. After sayThanks() follow thankDone(), kidsDoBye(),
// quindleByeDone() and santaGone(), with no tap between them.
void Step4_Tinselby::farewellScripts(Scripts& clip) {
    using cue::stop;
    clip("giftquindle_862").at(41, stop, call(&Self::sayThanks));
    clip("baby3_4sittingHappysaythanks_882").at(7, effect("thank")).at(20, stop, call(&Self::thankDone));
    clip("santastandsayiwaskiding_871").at(20, stop, call(&Self::kidsDoBye));
    clip("baby3_4sitting_byebyeanimation_897").at(17, stop, call(&Self::quindleByeDone));
    clip("santadisapper1_867").at(7, stop, call(&Self::santaGone));
    clip("baby3_4sittingopengift_887").at(15, stop, pose("fr_d4"));
    // The talk is silenced at 20, two frames before gotDoll() starts the laugh, so that the two do
    // not run together.
    clip("Quindlenormalwithboxcopy_895")
        .at(5, effect("talk"))
        .at(20, silence(SOUND_TALK))
        .at(22, stop, call(&Self::gotDoll));
    clip("bodyBaby3_4normalcopy3_753")
        .at(6, effect("talk"))
        .at(25, silence(SOUND_TALK))
        .at(26, stop, call(&Self::comeEveryone));
    clip("Symbol56_839")
        .at(1, stop)
        .at(6, reveal("gift1"), reveal("gift2"), reveal("gift3"), reveal("gift4"))
        .at(10, stop, call(&Self::goAheadQuindle));
}

}  // namespace merrimix::tinselby
