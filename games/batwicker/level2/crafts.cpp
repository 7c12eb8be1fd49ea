// At the craft table: a coloured glass and a balloon with a face, then the pipe-cleaner legs and the
// hole for them, and at last the glass spider and the balloon go up on their places.

#include "games/batwicker/level2/step2.h"

namespace merrimix::batwicker {

using namespace cue;

namespace {

// Coloured, the glass is set down at the desk's far end, where the palette lay, so that it is seen apart from
// her hands when she asks for it again: beside her it looked as if it were there already. The palette stays
// on the spot at her left hand where she was asked to put it.
constexpr Point kGlassAtTheDesksEnd{232, 420}, kPaletteBesideHer{79, 420};

}  // namespace

// Picks the next craft of the first round. The seat drop in dressing(), the end of the
// hand-cleaning clip and the shelving of the balloon all come back here, so one craft is finished
// before the next is drawn. With activityArray empty she goes to "ready" and her mood rests, since
// nothing is asked of the player until askForMirror.
void BWStep2::randomOrder1() {
    if (activityArray.empty()) {
        atTable.gotoAndStop("ready");
        quindle.mood.rest();
        return;
    }
    drawFrom(activityArray, "normal");
}

// Registers the answers of two chains. The glass goes fr_glass, fr_colorPlate, fr_tissue; the
// balloon goes fr_gBottle, fr_balloon, fr_removePump, fr_pen, fr_removeBalloon; both end in
// randomOrder1. Where an answer only starts an animation, the clip's script in craftScripts calls
// the method that asks for the next thing.
void BWStep2::firstCrafts() {
    const auto onHer = "quindle3.hitMC";
    answerByDrop(quindle, "fr_glass", "Dglass", onHer, [this] {
        atTable.gotoAndStop("AllNormalExpGlass");
        ask("fr_colorPlate");
    });
    answerByDrop(quindle, "fr_colorPlate", "DcolorPlate", "hitPlaceKeepColorPlate", kAtColourPlace, [this] {
        atTable.gotoAndStop("coloringOnGlass");
        tableMC.hide();
        twistedPipeLiners.hide();
    });
    answerByDrop(quindle, "fr_tissue", "Dtissue", onHer, [this] {
        atTable.gotoAndStop("cleanHand");
        tissue.setInput(false).hide();  // put away, as it would stand before all that she makes on her mat
    });

    // onDrop is given no request code, so these drops test the bubble's next action themselves,
    // together with the frame of the hint hand. A drop made under another request is not taken.
    const auto opened = [this](const char* code) { return quindle.bubble.nextAction() == code; };
    onDrop(
        "DpumpMC", "hitPlaceKeepGbottle",
        [=, this] { return opened("fr_gBottle") && handAt(kAtBottlePlace); },
        [this] {
            rightAct(quindle);
            updateScoreBar();  // this act counts twice
            // The pump is seen at once but takes no input until removePump, so it cannot be picked
            // up while the balloon is still being blown up.
            child("pump").show().setInput(false);
            child("pumpMC").setInput(false);
            atTable.gotoAndStop("normal");
            ask("fr_balloon");
        });
    answerByDrop(quindle, "fr_balloon", "Dballoon", onHer, [this] { atTable.gotoAndStop("pumpingBalloon"); });
    // fr_keepBalloon2 is answered in finishing(), yet it shares a ring with fr_removeBalloon,
    // because both requests end on the same place, hitPlaceKeepBalloon.
    ringWhileAsked({{quindle, "fr_removePump", "ringPump"},
                    {quindle, "fr_removeBalloon", "ringBalloonShelf"},
                    {quindle, "fr_keepBalloon2", "ringBalloonShelf"}});
    onDrop(
        "Dpump", "hitPlaceKeepPump", [=, this] { return opened("fr_removePump") && handAt(kAtPumpPlace); },
        [this] {
            rightAct(quindle);
            updateScoreBar();
            child("pumpMC").show().setInput(false);
            atTable.gotoAndStop("AllNormalExpBalloon");
            ask("fr_pen");
        });
    // The tap only hands out the pen and calls no rightAct; fr_pen is answered by the drop below.
    // removeBalloon sets the stand back to frame 1 when the drawing is done.
    onTap(quindle, "fr_pen", "stand", [this] {
        stand.gotoAndStop(2);
        carrying.take(child("Dpen"), &stand);
        playEffects("click");
    });
    answerByDrop(quindle, "fr_pen", "Dpen", onHer, [this] {
        atTable.gotoAndStop("drawingOnBalloon");
        tableMC.hide();
    });
    // finishing() registers the same copy on the same place. Request and hand frame keep the two
    // apart: fr_removeBalloon with kAtBalloonPlace here, fr_keepBalloon2 with kAtBalloonPlaceAgain
    // there.
    onDrop(
        "DdrawBalloon", "hitPlaceKeepBalloon",
        [=, this] { return opened("fr_removeBalloon") && handAt(kAtBalloonPlace); },
        [this] {
            rightAct(quindle);
            updateScoreBar();
            child("drawBalloonMC").show().setInput(false);
            atTable.gotoAndStop("normal");
            randomOrder1();
        });
}

// Called at frame 55 of the colouring clip. It brings back tableMC and twistedPipeLiners, which
// the palette's drop had hidden, and rests her mood through the laugh, as the next request comes
// only after the pause.
void BWStep2::coloringDone() {
    atTable.gotoAndStop("laugh");
    sound.playSound(SOUND_LAUGH);
    glass.show().moveTo(kGlassAtTheDesksEnd).child("glassInside").gotoAndStop(7);
    // The carried copy moves on along with the glass, so what is dragged for fr_glassF no longer
    // shows the frame used for fr_glass. The step is relative: a second run of this method would
    // take it one frame too far.
    child("Dglass").nextFrame();
    quindle.mood.rest();
    tableMC.show();
    twistedPipeLiners.show();
    child("colorPlate").show().moveTo(kPaletteBesideHer).setInput(false);
    afterHappyPause([this] {
        sound.stopSound(SOUND_LAUGH);
        atTable.gotoAndStop("normal");
        // loopCnt is shared by several clips that count their own passes, so it has to be 0 before
        // the next of them runs. Left at 1, such a clip would act on its first pass instead of its
        // second.
        loopCnt = 0;
        ask("fr_tissue");
    });
}

void BWStep2::removePump() {
    atTable.gotoAndStop("AllNormalExpBalloon");
    ask("fr_removePump");
    child("pump").setInput(true);
}

void BWStep2::removeBalloon() {
    atTable.gotoAndStop("clap");
    sound.playSound(SOUND_CLAP);
    stand.gotoAndStop(1);
    tableMC.show();
    // The balloon takes input during the clapping already, but its drop counts only after the
    // pause, since fr_removeBalloon is asked in the callback below.
    child("drawBalloon").show().setInput(true);
    quindle.mood.rest();
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        atTable.gotoAndStop("normal");
        loopCnt = 0;
        ask("fr_removeBalloon");
    });
}

// Runs after each craft of the second round and when she is back from the mirror.
// fr_twistedPipeLiners2 is therefore asked only once activityArray2 has nothing left to draw.
void BWStep2::randomLast() {
    if (activityArray2.empty()) return askForTwistedPipe();
    drawFrom(activityArray2, "level2NormalReady");
}

// Two chains that both come back to randomLast, so neither relies on the other having been done.
// The pipe cleaners lead through the counting to fr_straightPipeLiners and the twisting clip; the
// pointer leads to fr_glassF and holeDone.
void BWStep2::secondCrafts() {
    const auto onHer = "quindle3.hitMC";
    answerByTap(quindle, "fr_twistedPipeLiners", "twistedPipeLiners", [this] {
        twistedPipeLiners.setInput(false).hide();
        atTable.gotoAndStop("counting");
        tableMC.hide();
    });
    answerByDrop(quindle, "fr_straightPipeLiners", "DstraightPipeLiners", onHer,
                 [this] { atTable.gotoAndStop("twistPipe"); });
    answerByDrop(quindle, "fr_pointer", "Dpointer", onHer, [this] {
        atTable.gotoAndStop("AllNormalExpViolet");
        child("glass2").hide();
        ask("fr_glassF");
    });
    answerByDrop(quindle, "fr_glassF", "Dglass", onHer, [this] {
        atTable.gotoAndStop("makingHole");
        tableMC.hide();
    });
}

void BWStep2::countingDone() {
    atTable.gotoAndStop("needSix");
    quindle.mood.rest();
    tableMC.show();
    // Shown again, but still without the input that the tap took away, for the next request wants
    // the straight ones. holeDone or askForTwistedPipe gives it back.
    twistedPipeLiners.show();
}

void BWStep2::askForStraightPipeLiners() {
    atTable.gotoAndStop("level2NormalReady");
    ask("fr_straightPipeLiners");
}

void BWStep2::holeDone() {
    atTable.gotoAndStop("level2NormalReady");
    child("pointer").show().setInput(false);
    // If nothing is left to draw, this call has already gone through askForTwistedPipe, which
    // turns on the input of twistedPipeLiners too. If another craft was drawn, the last line of
    // this method does it.
    randomLast();
    child("glass2.glass").gotoAndStop(11);
    child("glass2").show();
    tableMC.show();
    twistedPipeLiners.setInput(true);
}

// The request has a code of its own because the same clip is tapped for fr_twistedPipeLiners:
// there the tap starts the counting, here the inserting.
void BWStep2::askForTwistedPipe() {
    atTable.gotoAndStop("level2NormalReady");
    ask("fr_twistedPipeLiners2");
    twistedPipeLiners.setInput(true);
}

void BWStep2::finishing() {
    const auto onHer = "quindle3.hitMC";
    answerByTap(quindle, "fr_twistedPipeLiners2", "twistedPipeLiners", [this] {
        twistedPipeLiners.setInput(false).hide();
        atTable.gotoAndStop("insertPipe");
        tableMC.hide();
        child("glass2").hide();
    });
    answerByDrop(quindle, "fr_glue", "Dglue", onHer, [this] { atTable.gotoAndStop("applyGlue"); });
    answerByDrop(quindle, "fr_eyes", "Deyes", onHer, [this] { atTable.gotoAndStop("stickEyes"); });

    // The finished glass and the balloon are taken from her place to their own, and no drop elsewhere
    // counts against her.
    const auto opened = [this](const char* code) { return quindle.bubble.nextAction() == code; };
    // One hit place serves both the finished glass and, later, the balloon. The request code and
    // the hand frame decide which of the two is picked up.
    onTap(quindle, "fr_keepFinalGlass", "hitPlaceKeepFinalGlass", [this] {
        if (!handAt(kAtFinishedGlass)) return;
        carrying.take(child("DfinalGlass"));
        atTable.gotoAndStop("level2NormalReady");
        // The bubble goes down at the lift, yet the drop below still compares its next action with
        // fr_keepFinalGlass, so taking it down must leave that action in place.
        quindle.bubble.takeDown();
        quindle.mood.restart();
        pointAt(child("hitPlaceKeepFinalGlass2"), kAtGlassPlace);
    });
    onDrop(
        "DfinalGlass", "hitPlaceKeepFinalGlass2",
        [=, this] { return opened("fr_keepFinalGlass") && handAt(kAtGlassPlace); },
        [this] {
            rightAct(quindle);
            glass.setInput(false).child("glassInside").gotoAndStop(19);
            child("fGlass").show();
            atTable.gotoAndStop("blowing");
            // pumpMC and tableMC come back in quindleLaughWithBalloon. drawBalloonMC stays hidden
            // until the balloon is dropped on its place again, or it would be seen there and in
            // her hands at once.
            hideAll({"pumpMC", "tableMC", "drawBalloonMC"});
        });
    onTap(quindle, "fr_keepBalloon2", "hitPlaceKeepFinalGlass", [this] {
        if (!handAt(kAtFinishedBalloon)) return;
        carrying.take(child("DdrawBalloon"));
        atTable.gotoAndStop("level2NormalReady");
        quindle.bubble.takeDown();
        quindle.mood.restart();
        pointAt(child("hitPlaceKeepBalloon"), kAtBalloonPlaceAgain);
    });
    onDrop(
        "DdrawBalloon", "hitPlaceKeepBalloon",
        [=, this] { return opened("fr_keepBalloon2") && handAt(kAtBalloonPlaceAgain); },
        [this] {
            // This is the last act of the level: canPick goes off before the hurray, after which
            // the clips run on to endTheLevel without another request.
            canPick = false;
            rightAct(quindle);
            atTable.gotoAndStop("finalHurray");
            child("drawBalloonMC").show();
        });
}

void BWStep2::askForGlue() {
    atTable.gotoAndStop("AllNormalExpInsert");
    ask("fr_glue");
    tableMC.show();
}

void BWStep2::glueDone() {
    atTable.gotoAndStop("AllNormalExpInsert");
    ask("fr_eyes");
    child("glue").show();
}

void BWStep2::eyesStickDone() {
    atTable.gotoAndStop("AllNormalExpEyes");
    ask("fr_keepFinalGlass");
}

void BWStep2::quindleLaughWithBalloon() {
    atTable.gotoAndStop("laughWithBalloon");
    child("pumpMC").show();
    sound.playSound(SOUND_LAUGH);
    quindle.mood.rest();
    tableMC.show();
    afterHappyPause([this] {
        sound.stopSound(SOUND_LAUGH);
        atTable.gotoAndStop("AllNormalExpBalloon2");
        ask("fr_keepBalloon2");
        loopCnt = 0;
    });
}

// The using declaration puts cue::stop in block scope, where the name is found before any class
// member called stop.
void BWStep2::craftScripts(Scripts& clip) {
    using cue::stop;
    clip("bodyBabynormalcolor_946").at(55, stop, call(&Self::coloringDone));
    clip("bodyBabynormalcleanherhand_950")
        .at(2, effect("paper"))
        .at(14, effect("stopPaper"))
        .at(17, stop, call(&Self::randomOrder1));
    ClipScript& pumping = clip("bodyBabyplaceballoon_938");
    // Each stroke sounds for four frames and is quiet for four: on at 11, 19 and 27, off at 15, 23
    // and 31. removePump follows at 41, when the last stroke is over.
    for (const int stroke : {11, 19, 27})
        pumping.at(stroke, effect("pump")).at(stroke + 4, effect("stopPump"));
    pumping.at(41, stop, call(&Self::removePump));
    clip("bodyBabynormal1copy9_942").at(33, stop, call(&Self::removeBalloon));
    clip("bodyBabyLetmegetready_951")
        .at(7, effect("talk"))
        .at(60, stop, effect("stopTalk"), call(&Self::askForMirror));
    // Five numbers are spoken and no sixth; countingDone then goes to "needSix", which leads to
    // the request for the straight pipe cleaners.
    clip("bodyBabynormalcount1_964")
        .at(2, effect("quindleOne"))
        .at(5, effect("quindleTwo"))
        .at(10, effect("quindleThree"))
        .at(16, effect("quindleFour"))
        .at(21, effect("quindleFive"))
        .at(32, stop, call(&Self::countingDone));
    clip("bodyBabyOh_Ineedsix_966")
        .at(7, effect("talk"))
        .at(47, stop, effect("stopTalk"), call(&Self::askForStraightPipeLiners));
    clip("bodyBabynormaltwist_967").at(23, stop, call([](Self& level) {
                                           level.twistedPipeLiners.nextFrame();
                                           level.randomLast();
                                       }));
    clip("bodyBabynormalhole_963").at(32, stop, call(&Self::holeDone));
    clip("bodyBabypipelinerani_968").at(74, stop, call(&Self::askForGlue));
    // No stop is set here, so the clip loops until the count ends it. loopCnt goes from 0 to 1 on
    // the first pass and to 2 on the second, where it is cleared and glueDone changes her pose.
    clip("bodyBabyglueasa_973").at(11, call([](Self& level) {
                                       if (++level.loopCnt < 2) return;
                                       level.loopCnt = 0;
                                       level.glueDone();
                                   }));
    clip("bodyBabyeye1_974").at(17, stop, call(&Self::eyesStickDone));
    clip("bodyBabynormalblowing_979")
        .at(10, effect("quindleBlow"))
        .at(39, stop, call(&Self::quindleLaughWithBalloon));
    clip("bodyBabyhurraycopy_985").at(3, effect("hurray")).at(16, stop, pose("allCraftsReady"));
    clip("bodyBabyYeah_986")
        .at(8, effect("talk"))
        .at(53, effect("stopTalk"))
        .at(55, stop, call(&Self::endTheLevel));
}

}  // namespace merrimix::batwicker
