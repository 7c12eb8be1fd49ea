// Tamsel waves from the television, the post card holds tickets for a cruise, and dad is talked round.

#include "games/confettix/level1/step1.h"

namespace merrimix::confettix {

using namespace cue;

namespace {
constexpr int kMoodBeforeMomSpeaks = 20;
}

// Registers the handlers of this chapter once; the Done methods below open the requests they
// answer. The order is the post card, the lift to dad, the lift back to the sofa, then dad's own
// move. A request name here must match the one given to open(), or the tap or drop finds nothing
// to answer.
void Step1_Confettix::theTickets() {
    answerByDrop(quindle, "wantRemote", "DremoteMc", "baby", [this] { baby.gotoAndStop("onTvByRemote"); });

    // This request takes two acts: the tap puts the card in the hand, and the drop on baby below
    // answers it. It stays open in between, so the zone is switched off here to keep the card from
    // being taken twice.
    onTap(quindle, "wantPostCard1", "hitPostCard1", [this] {
        hand1.gotoAndStop(kNoHint);
        poscardMc.hide();
        hitPostCard1.setInput(false);
        carrying.take(child("DpostCard"));
    });
    answerByDrop(quindle, "wantPostCard1", "DpostCard", "baby", [this] {
        momMc.gotoAndStop("lookatQuindleTicket");
        baby.gotoAndStop("openTicketAnim");
    });

    // Lifting closes the clip she leaves, rests her mood while she is carried and opens the target
    // zone. init had closed that zone, so without pressableAsWhole here there would be nowhere to
    // set her down.
    onTap(quindle, "wantDad", "baby", [this] {
        lift(quindle, Dbaby.gotoAndStop(1));
        baby.setInput(false);
        quindle.mood.rest();
        hand1.gotoAndStop("baby2Lbl");
        hitBaby2Place.pressableAsWhole();
    });
    setDown(quindle, "wantDad", "Dbaby", hitBaby2Place, [this] {
        quindle.appearAs(baby2, "talkWithDad");
        baby2.pressableAsWhole();
        // dadMc stays blank while "talkWithDad" runs on baby2; talkWithDadDone brings him back.
        dadMc.gotoAndStop("blank");
    });

    onTap(quindle, "wantSofa1", "baby2", [this] {
        lift(quindle, Dbaby.gotoAndStop(3));
        baby2.setInput(false);
        quindle.mood.rest();
        // A swap exchanges the two depths, so it has to be matched by a second one.
        // talkquindleDone does that; a missing or doubled call would leave mom and the television
        // in the wrong order.
        swapDepths(momMc, tvMc);
        hand1.gotoAndStop("babyLbl");
        hitBabyPlace.pressableAsWhole();
    });
    setDown(quindle, "wantSofa1", "Dbaby", hitBabyPlace, [this] {
        quindle.appearAs(baby, "moodHafAnim");
        baby.pressableAsWhole();
        playEffects("tense");
        sequence.after(kMoodBeforeMomSpeaks, [this] { momMc.gotoAndStop("momTalkToDad"); });
    });

    // The string "dad" names the clip held in dadMc, while the variable dad is the asker. The tap
    // works because talkWithDadDone has made that clip pressable.
    onTap(dad, "wantQuindle", "dad", [this] {
        carrying.take(child("Ddad").gotoAndStop(1));
        dadMc.gotoAndStop("blank").setInput(false);
        dad.lifted();
        dad.mood.rest();
        hand1.gotoAndStop("dad1Lbl");
        hitdad1Place.pressableAsWhole();
    });
    setDown(dad, "wantQuindle", "Ddad", hitdad1Place, [this] {
        dad.appearAs(dad1, "talkquindle");
        dad1.pressableAsWhole();
        // Nothing more is asked of the player: "talkquindle" leads to "yesAnim" and that to
        // endWithLaugh, so picking is switched off.
        canPick = false;
        momMc.gotoAndStop("lookatQuindleTicket");
        baby.gotoAndStop("lookDadUpSide");
    });
}

void Step1_Confettix::onTvByRemoteDone() {
    remoteMc.show().setInput(false);
    baby.gotoAndStop("lookATTv");
    tvMc.gotoAndStop("zoom");
    child("tvMc.zoomTvMc.mc").gotoAndStop("talkHi");
}

// The three greetings start together, each with its own Talk, so they can end in any order. Mom's
// and dad's endings just restore a pose; Quindle's "fr_hi" in quindleTalkDone starts the zoom and
// carries the story on.
void Step1_Confettix::talkHiDone() {
    child("tvMc.zoomTvMc.mc").gotoAndStop("normal");
    baby.gotoAndStop("hiSay");
    playTalk(quindleTalk, baby, "quindleBox", "hBox", "fr_hi", 2);
    momMc.gotoAndStop("hiMomSay");
    playTalk(momTalk, momMc, "momBox", "mBox", "fr_mHi", 2);
    dadMc.gotoAndStop("hiDadSay");
    playTalk(dadTalk, dadMc, "dadBox", "dBox", "fr_dHi", 2);
}

void Step1_Confettix::zoomInDone() {
    child("tvMc.zoomTvMc.mc").gotoAndStop("wigOpenAnim");
}

void Step1_Confettix::wigOpenAnimDone() {
    child("tvMc.zoomTvMc.mc").gotoAndStop("kidsTalking");
}

void Step1_Confettix::kidsTalkingDone() {
    child("tvMc.zoomTvMc.mc").gotoAndStop("normal1");
    playEffects("zoomSound");
    tvMc.gotoAndStop("zoomOut");
}

void Step1_Confettix::zoomOutDone() {
    // Undoes the swap made in quindleTalkDone when the zoom began.
    swapDepths(dadMc, tvMc);
    laughTogether("laugh", [this] {
        dad.mood.rest();
        momMc.gotoAndStop("ExpNormalWithBrindo");
        dadMc.gotoAndStop("normal");
        baby.gotoAndStop("normal");
        placeBubble(quindle, {-18.3, 93}, true);
        open(quindle, "wantPostCard1");
    });
}

void Step1_Confettix::laughTogether(const char* quindleLaughs, std::function<void()> then) {
    momMc.gotoAndStop("laugh1");
    dadMc.gotoAndStop("laugh");
    baby.gotoAndStop(quindleLaughs);
    playAll({"laughMom", "laughDad", "laugh"});
    // The callback is moved into the closure because it has to outlive this call. stopTheLaugh
    // runs first, so the laughter is over and Quindle's mood is at rest before the callback opens
    // her next request.
    afterHappyPause([this, then = std::move(then)] {
        stopTheLaugh();
        then();
    });
}

void Step1_Confettix::openTicketAnimDone() {
    baby.gotoAndStop("uncleMsgTxt");
}

void Step1_Confettix::uncleMsgTxtDone() {
    laughTogether("laughTickts", [this] {
        dad.mood.rest();
        momMc.gotoAndStop("ExpNormalWithBrindo");
        dadMc.gotoAndStop("normal");
        baby.gotoAndStop("normal");
        // The card was hidden when it was taken in hand; it goes back into the room now that it
        // has been read.
        poscardMc.show();
        placeBubble(quindle, {-18.3, 93}, true);
        open(quindle, "wantDad");
    });
}

void Step1_Confettix::talkWithDadDone() {
    dadMc.gotoAndStop("normal").pressableAsWhole();
    baby2.gotoAndStop("tense1");
    playEffects("tense");
    placeBubble(quindle, {375.65, 150.85}, true);  // its tail on her head beside dad, not on mom
    open(quindle, "wantSofa1");
}

void Step1_Confettix::momTalkToDadDone() {
    momMc.gotoAndStop("ExpNormalWithBrindo");
    dadMc.gotoAndStop("okDadSay");
    playTalk(dadTalk, dadMc, "dadBox", "dBox", "fr_dOk", 1);
}

void Step1_Confettix::smileWatchAnimDone() {
    baby.gotoAndStop("smileMoodAnim");
    momMc.gotoAndStop("lookatQuindleTicket");
    dad.mood.pose = &dadMc;
    placeBubble(dad, {955, 82}, true);  // its tail on his head, clear of the television
    open(dad, "wantQuindle");
}

void Step1_Confettix::talkquindleDone() {
    swapDepths(momMc, tvMc);
    dad1.gotoAndStop("normal");
    baby.gotoAndStop("yesAnim");
}

void Step1_Confettix::yesAnimDone() {
    dad1.gotoAndStop("laugh");
    momMc.gotoAndStop("laugh1");
    baby.gotoAndStop("endLaugh");
    playAll({"laughMom", "laugh", "laughBrindo"});
    endWithLaugh(quindle);
}

// One method serves the talks of several chapters, and the code of the finished talk decides what
// follows. "fr_takeCare" brings dad in, "fr_hi" starts the television zoom, and another code
// changes nothing.
void Step1_Confettix::quindleTalkDone() {
    const std::string code = talkDone(quindleTalk);
    if (code == "fr_takeCare") {
        baby.gotoAndStop("ExpNormalStick");
        dadMc.gotoAndStop("comeIn");
        playEffects("appearSound");
    } else if (code == "fr_hi") {
        baby.gotoAndStop("lookATTv");
        playEffects("zoomSound");
        // Playback starts at 2 because frame 1 of the zoom clip carries a stop. It then runs to
        // frame 4, where the script calls zoomInDone.
        child("tvMc.zoomTvMc").gotoAndPlay(2);
        swapDepths(dadMc, tvMc);
    }
}

void Step1_Confettix::momTalkDone() {
    if (talkDone(momTalk) == "fr_mHi") momMc.gotoAndStop("ExpNormalWithBrindo");
}

void Step1_Confettix::dadTalkDone() {
    const std::string code = talkDone(dadTalk);
    if (code == "fr_dHi") dadMc.gotoAndStop("normal");
    // Mom's plea has worked: this sets off "smileWatchAnim", whose end opens dad's "wantQuindle".
    if (code == "fr_dOk") {
        dadMc.gotoAndStop("normal");
        baby.gotoAndStop("smileWatchAnim");
    }
}

void Step1_Confettix::televisionScripts(Scripts& clip) {
    using cue::stop;
    clip("Babystnd3_4_Wid_Remote_365")
        .at(8, effect("remoteBeep"))
        .at(14, call(&Self::onTvByRemoteDone))
        .at(19, stop);
    clip("Babystnd3_4_Hi_367")
        .at(4, effect("quindleHi"), effect("dadHi"))
        .at(17, talkLoop(&Self::quindleTalk, "quindleBox", "fr_cnt", true))
        .at(19, stop, call(&Self::quindleTalkDone));
    clip("mom_Say_hi_269")
        .at(12, talkLoop(&Self::momTalk, "momBox", "fr_mCnt"))
        .at(16, stop, call(&Self::momTalkDone));
    clip("dad_Say_Hizcxzcxcx_425")
        .at(17, talkLoop(&Self::dadTalk, "dadBox", "fr_dCnt"))
        .at(21, stop, call(&Self::dadTalkDone));
    // This clip plays dadOkSound, so it is his consent and not the greeting its name suggests.
    // Both of dad's talking clips report to dadTalkDone, which tells them apart by the talk's
    // code.
    clip("dad_Say_Hi_429")
        .at(6, effect("dadOkSound"))
        .at(23, talkLoop(&Self::dadTalk, "dadBox", "fr_dCnt"))
        .at(28, stop, call(&Self::dadTalkDone));
    clip("mc_led_449").at(1, stop).at(4, stop, call(&Self::zoomInDone));
    clip("mc_Zoom_Out_450").at(4, stop, call(&Self::zoomOutDone));
    clip("tamsel_Wid_Mask_434").at(19, call(&Self::talkHiDone));
    clip("tamsel_Wid_Mask_Remove_445").at(16, call(&Self::wigOpenAnimDone));
    clip("tamsel_normel_447").at(28, call(&Self::kidsTalkingDone));
    clip("Babystnd_Open_removeticket_368")
        .at(11, effect("quindleTickets"))
        .at(25, call(&Self::openTicketAnimDone));
    // The "talk" sound started at frame 3 is ended at 35, ahead of the callback at 39, so it does
    // not run on under the laugh that uncleMsgTxtDone starts.
    clip("Babystnd_Wid_Tikct_370")
        .at(3, effect("talk"))
        .at(35, effect("stopTalk"))
        .at(39, call(&Self::uncleMsgTxtDone));
    clip("Babystnd_wid_Dad_386")
        .at(3, effect("talk"))
        .at(36, effect("stopTalk"))
        .at(42, effect("dadNoSay"))
        .at(88, call(&Self::talkWithDadDone));
    clip("mom_Say_long_277").at(42, call(&Self::momTalkToDadDone));
    clip("dad_Keepinghishandonquindle_430").at(35, call(&Self::talkquindleDone));
    clip("Babystnd_Yes_animation_379").at(7, effect("yesSound")).at(18, call(&Self::yesAnimDone));
    clip("Babystnd_Happy_378").at(12, call(&Self::smileWatchAnimDone));
}

}  // namespace merrimix::confettix
