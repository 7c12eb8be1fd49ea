// Dad comes home with a parcel; in it are a disc for the player and a post card.

#include "games/confettix/level1/step1.h"

namespace merrimix::confettix {

using namespace cue;

// The taps and drops are chained by the Done methods below: dad's talk, Quindle's cheer and mom's
// wow play out in turn before wantPostCard opens. Quindle then goes from baby to baby1 at the
// player and back, two clips for one child.
void Step1_Confettix::theParcel() {
    answerByTap(dad, "clickMedad", "dad", [this] {
        momMc.gotoAndStop("ExpNormalWithBrindo");
        baby.gotoAndStop("lookAtDad");
        dadMc.gotoAndStop("sentTalk");
    });

    onTap(quindle, "wantPostCard", "hitPostCard", [this] {
        hand1.gotoAndStop(kNoHint);
        // Once the card is in hand its place stops answering, so it cannot be taken twice.
        hitPostCard.setInput(false);
        carrying.take(child("DpostCard"));
        dadMc.gotoAndStop("normal");
    });
    answerByDrop(quindle, "wantPostCard", "DpostCard", "baby", [this] {
        baby.gotoAndStop("oepnPostCardAnim");
        momMc.gotoAndStop("lookatQuindleTicket");
    });

    onTap(quindle, "wantCdPlayer", "baby", [this] {
        lift(quindle, Dbaby.gotoAndStop(2));
        quindle.mood.rest();
        poscardMc.show();
        hand1.gotoAndStop("baby1Lbl");
        // Her landing place is made pressable as she is lifted, ready for the setDown below.
        hitBaby1Place.pressableAsWhole();
    });
    setDown(quindle, "wantCdPlayer", "Dbaby", hitBaby1Place, [this] {
        quindle.appearAs(baby1, "cdInsideAnim");
        baby1.pressableAsWhole();
        cdPlayer.gotoAndStop(2);
    });

    onTap(quindle, "wantSofa", "baby1", [this] {
        // The same carried clip serves both ways: frame 2 to the player, frame 1 back to the sofa.
        lift(quindle, Dbaby.gotoAndStop(1));
        baby1.setInput(false);
        quindle.mood.rest();
        hand1.gotoAndStop("babyLbl");
        hitBabyPlace.pressableAsWhole();
    });
    setDown(quindle, "wantSofa", "Dbaby", hitBabyPlace, [this] {
        quindle.appearAs(baby, "normal");
        baby.pressableAsWhole();
        // The bubble had moved to baby1 at the player, so it goes back to baby before wantRemote
        // opens.
        placeBubble(quindle, {-18.3, 93}, true);
        open(quindle, "wantRemote");
    });
}

void Step1_Confettix::sentTalkDone() {
    dadMc.gotoAndStop("ExpNormalPac");
    baby.gotoAndStop("yipeeAnim");
    playEffects("yippeeSound");
}

void Step1_Confettix::yipeeAnimDone() {
    momMc.gotoAndStop("wowAnim");
    baby.gotoAndStop("normal");
    // The rod is put down as scenery: it shows, but takes no presses.
    fishStick.show().setInput(false);
    fishTubeMc.gotoAndStop("seperateEnd");
}

void Step1_Confettix::wowAnimDone() {
    momMc.gotoAndStop("ExpNormalWithBrindo");
    placeBubble(quindle, {-18.3, 93}, true);
    open(quindle, "wantPostCard");
}

void Step1_Confettix::oepnPostCardAnimDone() {
    momMc.gotoAndStop("ExpNormalWithBrindo");
    baby.gotoAndStop("ExpNormalCd");
    open(quindle, "wantCdPlayer");
}

void Step1_Confettix::cdInsideAnimDone() {
    baby1.gotoAndStop("normal1");
    placeBubble(quindle, {154, 159}, true);  // its tail on her head, not out over the sofa
    open(quindle, "wantSofa");
}

void Step1_Confettix::parcelScripts(Scripts& clip) {
    using cue::stop;
    clip("dad_Say_mom_424").at(45, call(&Self::sentTalkDone));
    clip("Babystnd_Yippie_395").at(24, call(&Self::yipeeAnimDone));
    clip("mom_Wow_Anim_285").at(4, effect("momWowSound")).at(16, call(&Self::wowAnimDone));
    clip("Babystnd_Open_parcel_358").at(31, call(&Self::oepnPostCardAnimDone));
    // The player is set moving twice, at frame 8 from its start and at frame 21 from midStart; the
    // next bubble waits for frame 29.
    clip("Babystnd3_4normal_Stand_CD_385")
        .at(8, effect("cdPlayerOpen"),
            call([](Self& level) { level.child("cdPlayer.playerMc").gotoAndPlay(1); }))
        .at(21, effect("cdPlayerOpen"),
            call([](Self& level) { level.child("cdPlayer.playerMc").gotoAndPlay("midStart"); }))
        .at(29, call(&Self::cdInsideAnimDone));
    // The stops at frames 5 and 10 also end the opening sound that the child's clip starts.
    clip("MC_Open_225")
        .at(1, stop)
        .at(5, stop, effect("cdPlayerOpenStop"))
        .at(10, stop, effect("cdPlayerOpenStop"));
}

}  // namespace merrimix::confettix
