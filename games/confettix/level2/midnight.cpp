// Santa's whistle and cycle, the dance, the clock and the prayer, and the count-down to the new year.

#include "games/confettix/level2/step2.h"

namespace merrimix::confettix {

using namespace cue;

namespace {
constexpr int kCheerEnds = 20, kDanceEnds = 60, kPrayerEnds = 40;
// digiClockDone lowers the count before showing it, so 11 here puts 10 on the screen first.
constexpr int kCountFrom = 11;  ///< one more than the first number counted
}  // namespace

// Registers the player's acts for the second half of the step. Santa's whistle, cycle, saxophone
// and return to the drums come first, then Quindle's prayer and count-down. The Done methods below
// open these requests one after another, so changing a request name means changing it in both
// places.
void Step2_Confettix::midnight() {
    answerByTap(santaAsker, "clickSantaFrWistel", "santa1", [this] { santa1.gotoAndStop("whistelRemAnim"); });
    onTap(santaAsker, "wantWhistel", "hitWhistlePlace", [this] {
        hitWhistlePlace.setInput(false);
        carrying.take(child("Dwhistle").gotoAndStop(1));
        hand1.gotoAndStop("bowGvLbl");
        santa1.gotoAndStop("ExpNormalSanta");
        // Taking the whistle is half of the answer; the mood restarts so that the drop on baby3
        // has its own stretch of patience.
        santaAsker.mood.restart();
    });
    answerByDrop(santaAsker, "wantWhistel", "Dwhistle", "baby3", [this] {
        loopCnt = 0;
        baby3.gotoAndStop("thankuSay");
        playTalk(quindleTalk, baby3, "quindleBox", "hBox", "fr_thanku", 2);
    });
    answerByDrop(santaAsker, "wantCycle", "DcycleMc", "santa1", [this] {
        loopCnt = 0;
        santa1.gotoAndStop("rideCycleAnim");
    });
    answerByDrop(santaAsker, "wantSantaPiano", "DsaxophoneMc", "santa1", [this] {
        musicLow();
        dad1.gotoAndStop("clapCycle");
        doc.gotoAndStop("clap");
        baby3.gotoAndStop("clapCycleSanta");
        playAll({"GroupClapSound", "ladySaxophone"});
        loopCnt = 0;
        santa1.gotoAndStop("rideWithInstruments");
    });
    onTap(santaAsker, "wantDrumsPlace", "santa1", [this] {
        carrying.take(Dman.gotoAndStop(2));
        // Santa leaves the cycle as he is lifted, so it is shown as a separate clip, with input
        // off because it is no longer wanted.
        cycleMc.show().setInput(false);
        santaAsker.lifted();
        santa1.show().gotoAndStop("blank").setInput(false);
        enable(hitSantaPlace, "santaLbl");
    });
    setDown(santaAsker, "wantDrumsPlace", "Dman", hitSantaPlace, [this] {
        santaAsker.appearAs(santa, "playDrumSanta");
        // The separate drum and shadow are hidden while Santa's "playDrumSanta" pose is on. They
        // are shown again when the dance ends.
        hideAll({"drumMc", "shadowNewMc"});
        playEffects("manDrumSound");
        santa.pressableAsWhole();
        dad1.gotoAndStop("lookAtBaby3");
        baby3.gotoAndStop("dadLetsDance");
    });

    answerByTap(quindle, "clckFrPray", "baby3", [this] {
        for (Clip* praying : {&santa, &doc, &dad1, &baby3}) praying->gotoAndStop("prayAnim");
        sequence.after(kPrayerEnds, [this] {
            loopCnt = 0;
            santa.gotoAndStop("ExpNormalSS");
            doc.gotoAndStop("normal");
            dad1.gotoAndStop("lookAtBaby3");
            // The clock is moved by hand through the story: frame 2 after the dance, 3 after the
            // prayer and 4 at the new year.
            clockMc.gotoAndStop(3);
            baby3.gotoAndStop("lookAtClock");
        });
    });
    answerByTap(quindle, "clckFrCount", "baby3", [this] {
        // This is the last request of the step. From here the clips' own scripts carry the count,
        // the greetings and the ending, so picking is switched off.
        canPick = false;
        countCnt1 = kCountFrom;
        loopCnt = 0;
        baby3.gotoAndStop("countNumber");
    });
}

void Step2_Confettix::whistelRemAnimDone() {
    santa1.gotoAndStop("ExpNormalWstl");
    open(santaAsker, "wantWhistel");
}

// Two talks end here. "fr_thanku" leads into the whistle, and "fr_CntBeging" opens the request
// that starts the count-down.
void Step2_Confettix::quindleTalkDone() {
    const std::string code = talkDone(quindleTalk);
    if (code == "fr_thanku") {
        loopCnt = 0;
        dad1.gotoAndStop("lookAtBaby3");
        baby3.gotoAndStop("playWhistleAnim");
    } else if (code == "fr_CntBeging") {
        loopCnt = 0;
        baby3.gotoAndStop("normal");
        open(quindle, "clckFrCount");
    }
}

void Step2_Confettix::playWhistleAnimDone() {
    dad1.gotoAndStop("lookAtBaby3");
    baby3.gotoAndStop("laughWhistle");
    playEffects("laugh");
    laughThen(quindle, [this] {
        baby3.gotoAndStop("normal");
        open(santaAsker, "wantCycle");
    });
}

void Step2_Confettix::rideCycleAnimDone() {
    dad1.gotoAndStop("lookAtBaby3");
    // The ride back is scripted to act on its second pass, so the count has to start from zero
    // again.
    loopCnt = 0;
    santa1.gotoAndStop("rideBackCycleAnim");
}

void Step2_Confettix::rideBackCycleAnimDone() {
    santa1.gotoAndStop("ExpNormalCycle");
    placeBubble(santaAsker, {815, 148});  // low beside him, its tail on his hat rather than over his shoulder
    // The saxophone was put back with input off after the lady's solo. Without this line Santa's
    // request could not be met.
    saxophoneMc.pressableAsWhole();
    open(santaAsker, "wantSantaPiano");
}

void Step2_Confettix::rideWithInstrumentsDone() {
    playAll({"ladySaxophoneStop", "saxoPhBabyStop"});
    dad1.gotoAndStop("lookAtBaby3");
    doc.gotoAndStop("normal");
    baby3.gotoAndStop("lookingCycleSanta");
    playEffects("watch");
    sound.stopSound(SOUND_CLAP);
    playEffects("GroupClapSoundStop");
    saxophoneMc.show().setInput(false);
    // Santa has to be pressable before "wantDrumsPlace" opens, since the tap that lifts him is on
    // this clip.
    santa1.gotoAndStop("ExpNormalCycle").pressableAsWhole();
    open(santaAsker, "wantDrumsPlace");
}

void Step2_Confettix::dadLetsDanceDone() {
    doc.gotoAndStop("cheerAnim");
    dad1.gotoAndStop("cheerAnim");
    playEffects("cheerSound");
    baby3.gotoAndStop("danceAnim");
    // The end of the dance is chained behind the end of the cheering, so the two happen in that
    // order whatever the delays are.
    sequence.after(kCheerEnds, [this] { playEffects("cheerSoundStop"); }).then(kDanceEnds, [this] {
        loopCnt = 0;
        // The music has been low since Santa was given the saxophone; the ride's own ending does
        // not raise it.
        musicNormal();
        playEffects("cheerSoundStop");
        doc.gotoAndStop("normal");
        playEffects("manDrumSoundStop");
        dad1.gotoAndStop("lookAtBaby3");
        baby3.gotoAndStop("lookAtClockFirst");
        santa.gotoAndStop("lookAtClockSanta");
        clockMc.gotoAndStop(2);
        showAll({"drumMc", "shadowNewMc"});
    });
}

void Step2_Confettix::lookAtClockFirstDone() {
    playEffects("manDrumSoundStop");
    baby3.gotoAndStop("lookAtRsolution");
    santa.gotoAndStop("makeResolution");
}

void Step2_Confettix::makeResolutionDone() {
    sound.stopSound(SOUND_CLOCKBELL);
    // find may give null, so the bell is touched only if the clock has it at that moment. It is
    // parked on frame 1 because the bell's script rings on frame 2.
    if (Clip* bell = clockMc.find("Mc")) bell->gotoAndStop(1).hide();
    santa.gotoAndStop("ExpNormalSS");
    baby3.gotoAndStop("normal");
    placeBubble(quindle, {672.15, 178.65});
    open(quindle, "clckFrPray");
}

void Step2_Confettix::lookAtClockDone() {
    doc.gotoAndStop("lookAtCountQuindle");
    baby3.gotoAndStop("cntBeginTalk");
    playTalk(quindleTalk, baby3, "quindleBox", "hBox", "fr_CntBeging", 5);
}

// Called once for each number spoken. One counter goes up to choose the frame of countDownMc and
// the other goes down to give the text: starting from 11, the first call writes 10 and the tenth
// writes 1.
void Step2_Confettix::digiClockDone() {
    countDownMc.gotoAndStop(++countCnt);
    countDownText.setText(--countCnt1);
}

void Step2_Confettix::countNumberDone() {
    baby3.gotoAndStop("countNumber1");
}

void Step2_Confettix::countNumber1Done() {
    countDownMc.gotoAndStop("blank");
    clockMc.gotoAndStop(4);
    countDownText.setText("");
    crackermc.gotoAndPlay(1);
    playEffects("crackerMixSound");
    santa.gotoAndStop("santaHappNSay");
    doc.gotoAndStop("docHappyNwSay");
    dad1.gotoAndStop("docHappyNwSay");
    baby3.gotoAndStop("happyNwToAll1");
}

void Step2_Confettix::santaHappNSayDone() {
    for (Clip* laughing : {&santa, &doc, &dad1, &baby3}) laughing->gotoAndStop("laughCrack");
    playAll({"laugh", "laughDad", "laughSanta"});
    laughThen(quindle, [this] {
        // The cracker clip keeps jumping back to its first frame. This flag is read there, so the
        // bursts go on without their sound while Quindle speaks.
        stopCrackerSound = true;
        baby3.gotoAndStop("happyNwToAll");
    });
}

void Step2_Confettix::happyNwToAllDone() {
    dad1.gotoAndStop("laughCrack");
    doc.gotoAndStop("laugh");
    santa.gotoAndStop("laughSend");
    baby3.gotoAndStop("endLaugh");
    playAll({"laugh", "laughDad", "laughSanta"});
    endWithLaugh(quindle);
}

void Step2_Confettix::midnightScripts(Scripts& clip) {
    using cue::stop;
    clip("man_man_Removehorn_589").at(20, call(&Self::whistelRemAnimDone));
    clip("Baby_Horn_say_693")
        .at(4, effect("thanksSay"))
        .at(19, talkLoop(&Self::quindleTalk, "quindleBox", "fr_cnt", true))
        .at(21, stop, call(&Self::quindleTalkDone));
    clip("Baby_Horn_Play_690")
        .at(3, effect("partyNoiseSound"))
        .at(12, effect("partyNoiseSoundStop"), onPass(3, call(&Self::playWhistleAnimDone)));
    // Santa's ride turns baby3 to watch him from within his own clip at frame 9, well before the
    // callback at 25 sends him back.
    clip("MC_cometothefloor_593")
        .at(9, send("baby3", "lookingCycleSanta"), effect("watch"))
        .at(25, call(&Self::rideCycleAnimDone));
    clip("Mc_Sanata_Loop_604").at(22, onPass(2, call(&Self::rideBackCycleAnimDone)));
    clip("Mc_Sanata_Loop_wid_saxophon_606").at(22, onPass(2, call(&Self::rideWithInstrumentsDone)));
    clip("Babytalkingaboutdance_699")
        .at(8, effect("talk"))
        .at(41, effect("stopTalk"))
        .at(50, call(&Self::dadLetsDanceDone));
    clip("Baby_Look_at_clockfirstlookat_703").at(10, onPass(3, call(&Self::lookAtClockFirstDone)));
    clip("MC_Satat_Text_02_610").at(29, call(&Self::makeResolutionDone));
    clip("Baby_Look_at_clocktime_704").at(9, onPass(3, call(&Self::lookAtClockDone)));
    clip("Baby_Look_at_clock_n_say_705")
        .at(4, effect("talk"))
        .at(14, talkLoop(&Self::quindleTalk, "quindleBox", "fr_cnt", true))
        .at(18, stop, call(&Self::quindleTalkDone));
    // Five passes here match the five numbers of a hand: this clip covers ten to six, and the next
    // one five to one.
    clip("Baby_finger_count_dwn_02_708").at(11, onPass(5, call(&Self::countNumberDone)));
    clip("Baby_finger_count_dwn_01_710").at(11, onPass(5, call(&Self::countNumber1Done)));
    // Puts a hand's numbers 11 frames apart, at 6, 17, 28, 39 and 50. The voice and digiClockDone
    // share a frame, so what is heard and what is shown change together; on the first hand "ten"
    // falls at 6 and "six" at 50.
    const auto paw = [&clip](const char* symbol, std::initializer_list<const char*> numbers) {
        ClipScript& script = clip(symbol);
        int frame = 6;
        for (const char* number : numbers) {
            script.at(frame, effect(number), call(&Self::digiClockDone));
            frame += 11;
        }
    };
    paw("bpaw_count_dwn_palm_709",
        {"tenCountSound", "nineCountSound", "eightCountSound", "sevenCountSound", "sixCountSound"});
    paw("bpaw_count_dwn_palm_R_711",
        {"fiveCountSound", "fourCountSound", "threeCountSound", "twoCountSound", "oneCountSound"});
    // This greeting just stops. Santa's clip below makes the callback, so the shared laugh is
    // started once although four characters speak or pose together.
    clip("Baby_Happy_New_Year_all_706").at(4, effect("allHappyNewYrTwo")).at(24, stop);
    clip("Baby_Happy_New_Year_onlyone_707")
        .at(5, effect("babyHappyNewYr"))
        .at(24, call(&Self::happyNwToAllDone));
    clip("MC_Satat_Text_03_611").at(25, call(&Self::santaHappNSayDone));
    // The clip repeats by playing from 1 at frame 23. The flag is tested anew on each round, so
    // setting it silences the next burst without halting the picture.
    clip("MC_Blaststep3_496")
        .at(1, call([](Self& level) {
                if (!level.stopCrackerSound) level.playEffects("crackerSound");
            }))
        .at(8, effect("crackerSoundStop"))
        .at(23, effect("crackerSoundStop"), playFrom(1))
        .at(24, stop);
    clip("doorball1_10_508").at(2, effect("clockBell"));
}

}  // namespace merrimix::confettix
