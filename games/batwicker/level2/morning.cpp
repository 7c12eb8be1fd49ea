// Quindle wakes to her alarm, showers, puts on her dress and dances, and has her hair done.

#include "games/batwicker/level2/step2.h"

#include "stage/stage.h"

namespace merrimix::batwicker {

using namespace cue;

namespace {

constexpr Point kBubbleByTheBed{366, 216}, kBubbleGettingUp{330, 200}, kBubbleOutOfTheShower{713, 200};

}  // namespace

// Her requests here run in a fixed order: fr_getUp is answered by a tap on her, fr_bathroom by a
// tap on the door, and fr_bathroom2 by carrying her to the bathroom.
void BWStep2::wakingUp() {
    // Both the alarm and Quindle in bed have a part named "hit": the alarm is asked first.
    onTap("hit", [this] {
        const Point at = stage().pointer().position();
        if (handAt(kAtAlarm) && alarm.child("hit").contains(at)) return tapAlarm();
        if (quindle.asks("fr_getUp") && inBed.child("hit").contains(at)) {
            rightAct(quindle);
            inBed.gotoAndStop("yawning");
        } else if (quindle.asks("fr_bathroom2") && handAt(kAtQuindleInBed) &&
                   inBed.child("hit").contains(at)) {
            liftQuindle(inBed, 1, kAtBathroom, child("hitPlaceBathroom"));
        }
    });
    answerByTap(quindle, "fr_bathroom", "door", [this] {
        // The door moves on one frame at the tap, stands at 3 during the shower, and is set back
        // to 1 by bathDone.
        door.nextFrame();
        playEffects("doorOpen");
        inBed.gotoAndStop("normal");
        ask("fr_bathroom2");
    });
    onDrop(
        "Dquindle", "hitPlaceBathroom", [this] { return handAt(kAtBathroom); },
        [this] {
            rightAct(quindle);
            door.gotoAndStop(3);
            playAll({"doorClose", "shower"});
            quindleBathing = true;
        });
}

// The first two taps on the ringing alarm count: after the first she falls asleep again.
void BWStep2::tapAlarm() {
    // The count goes up before the test: taps one and two give 1 and 2 and are handled, a third
    // gives 3 and changes nothing else.
    if (++clkCnt > 2) return;
    hand1.gotoAndStop(kNoHint);
    alarm.prevFrame().setInput(false);
    playAll({"stopAlarm", "stopSleep"});
    inBed.gotoAndStop(clkCnt == 1 ? "openEyes" : "lookAtClock");
    // The sleeping clip and the alarm clip each act when their count is exactly 2. Left at 2, the
    // next pass would give 3, and the alarm would not go on to its next step.
    loopCnt = alarmCnt = 0;
    updateScoreBar();
    if (clkCnt == 2) phone.setInput(true);
}

void BWStep2::alarmStart() {
    alarm.nextFrame();
    playEffects("alarm");
}

// After the second tap the alarm rings once more while she is asked to get up: the hand points at her then.
void BWStep2::alarmOff() {
    alarm.nextFrame().setInput(true);
    // With clkCnt at 0 or 1 the hand points at the alarm, with 2 at her. In the second case the
    // alarm test in wakingUp fails, so a tap where the two overlap reaches her.
    hand1.gotoAndStop(clkCnt < 2 ? kAtAlarm : kAtQuindleInBed);
}

void BWStep2::wannaGetUp() {
    inBed.gotoAndStop("laying");
    placeBubble(kBubbleByTheBed);
    ask("fr_getUp");
}

void BWStep2::wannaBathroom() {
    inBed.gotoAndStop("normal");
    placeBubble(kBubbleGettingUp);
    ask("fr_bathroom");
}

// The answers form a chain: the dress leads to the dance and the clapping, then come the comb, the
// clip and the table. The clips' scripts in morningScripts make the steps between them.
void BWStep2::dressing() {
    answerByDrop(quindle, "fr_dress", "Ddress", "quindle2", [this] {
        setTrait("outfit", "morning-dress");
        dressing2.gotoAndStop("ExpNormalCraft");
        // "ExpNormalCraft" is shown again for the comb and the clip. The flag is set only here and
        // cleared by the first clip that dances, so those later showings do not start the dance
        // again.
        canDance = true;
        child("bathrobe").show();
        child("dress").hide().setInput(false);
    });
    answerByDrop(quindle, "fr_comb", "Dcomb", "quindle2", [this] {
        dressing2.gotoAndStop("combing");
        playEffects("comb");
    });
    answerByDrop(quindle, "fr_clip", "Dclip", "quindle2", [this] {
        setTrait("clip", "wear-hair-clip");
        dressing2.gotoAndStop("nextA");
    });
    // Rings for later requests are set up here as well. fr_table and fr_table2 share one, as both
    // bring her to the same seat.
    ringWhileAsked({{quindle, "fr_bathroom2", "ringBathroom"},
                    {quindle, "fr_table", "ringSeat"},
                    {quindle, "fr_mirror", "ringMirror"},
                    {quindle, "fr_table2", "ringSeat"},
                    {quindle, "fr_colorPlate", "ringPalette"}});
    onTap(quindle, "fr_table", "quindle2", [this] {
        if (handAt(kAtQuindleDressed)) liftQuindle(dressing2, 2, kAtTable, child("hitPlaceQuindle3"));
    });
    onDrop(
        "Dquindle", "hitPlaceQuindle3", [this] { return handAt(kAtTable); },
        [this] {
            rightAct(quindle);
            quindle.appearAs(atTable, "normal").mood.pose->setInput(true);
            placeBubble(kBubbleAtTable);
            randomOrder1();
        });
}

void BWStep2::bathDone() {
    dressing2.gotoAndStop("normal").setInput(true);
    placeBubble(kBubbleOutOfTheShower);
    ask("fr_dress");
    door.gotoAndStop(1);
    playEffects("doorClose");
}

void BWStep2::quindleClap() {
    loopCnt = 0;
    dressing2.gotoAndStop("ExpClapCraft");
    sound.playSound(SOUND_CLAP);
    quindle.mood.rest();
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        loopCnt = 0;
        askForComb();
    });
}

void BWStep2::askForComb() {
    loopCnt = 0;
    dressing2.gotoAndStop("ExpNormalCraft");
    ask("fr_comb");
}

void BWStep2::askForClip() {
    dressing2.gotoAndStop("ExpNormalCraft");
    ask("fr_clip");
    // The comb just used is shown lying there without input, and the other one loses its own, so
    // neither can be picked up again.
    child("comb2").show().setInput(false);
    child("comb").setInput(false);
}

void BWStep2::askForTable() {
    dressing2.gotoAndStop("ExpNormalClip");
    ask("fr_table");
}

void BWStep2::morningScripts(Scripts& clip) {
    using cue::stop;
    clip("bodyBabysleeping_919").at(16, call([](Self& level) {
                                        if (++level.loopCnt == 2) level.alarmStart();
                                    }));
    clip("alarmbuzzani1_860").at(17, call([](Self& level) {
                                     if (++level.alarmCnt == 2) level.alarmOff();
                                 }));
    clip("Eyefrontblink1_924").at(98, stop, effect("sleep"), send("quindle", "sleeping"));
    clip("bodyBabyopeneyelookwall_925").at(6, effect("shock")).at(25, stop, call(&Self::wannaGetUp));
    clip("bodyBabyyawning_929").at(5, effect("yawn")).at(18, stop, pose("gettingLate"));
    clip("bodyBabynormalOhmyGod_930")
        .at(4, effect("talk"))
        .at(57, effect("stopTalk"))
        .at(60, stop, call(&Self::wannaBathroom));
    clip("vcvcf_876").at(11, stop, call(&Self::bathDone));
    // Written with the clip itself instead of call(), because the pose is applied to that clip.
    // The level is looked up from it and may be null, so that is tested before the flag is read.
    clip("bodyBabynormal1copy6_877").at(11, [](Clip& craft) {
        auto* level = craft.ancestor<Self>();
        if (!level || !level->canDance) return;
        level->canDance = false;
        level->playEffects("laugh");
        pose("dance")(craft);
    });
    // The dance runs for two passes. quindleClap then clears loopCnt, which the thinking clip
    // counts with later.
    clip("bodyBabynormalholdskirt_884").at(18, call([](Self& level) {
                                               if (++level.loopCnt < 2) return;
                                               level.playEffects("stopLaugh");
                                               level.quindleClap();
                                           }));
    clip("comb001_891").at(31, effect("stopComb")).at(33, stop, call(&Self::askForClip));
    clip("bodyBabynormal1copy17_893").at(11, stop, pose("thinking"));
    // The null test comes first, so the count is touched only when there is a level. The first
    // pass gives 1 and the clip plays on; the second gives 2, stops it and goes to "pending".
    clip("bodyBabythinkcopy2_901").at(11, [](Clip& thinking) {
        auto* level = thinking.ancestor<Self>();
        if (!level || ++level->loopCnt < 2) return;
        thinking.stop();
        pose("pending")(thinking);
    });
    clip("bodyBabyLetmecomplete_902")
        .at(7, effect("talk"))
        .at(56, stop, effect("stopTalk"), call(&Self::askForTable));
}

}  // namespace merrimix::batwicker
