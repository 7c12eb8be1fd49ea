// At the mirror: Lorvie calls, the jewellery box comes out of the drawer, and in the close view Quindle
// puts on a necklace, earrings, a tattoo and a hairband; then she calls Lorvie back.

#include "games/batwicker/level2/step2.h"

#include "flow/game.h"
#include "stage/stage.h"

namespace merrimix::batwicker {

using namespace cue;

namespace {

// The second point serves the close view of the box. askForNecklece moves the bubble there, and
// askForPhone2 brings it back to the mirror.
constexpr Point kBubbleAtMirror{540, 200}, kBubbleInTheView{330, 150};

}  // namespace

void BWStep2::askForMirror() {
    atTable.gotoAndStop("normal");
    ask("fr_mirror");
}

// Registers the carrying to the mirror, the phone call and the box. fr_box covers three acts,
// opening the drawer, lifting the box and setting it down, and the hand frame set by one act is
// what lets the next one through.
void BWStep2::atTheMirror() {
    onTap(quindle, "fr_mirror", "quindle3", [this] {
        // The tap is registered on the whole of quindle3, so the pointer is also tested against
        // hitMC; a press outside that part lifts nothing.
        if (handAt(kAtQuindleAtTable) && atTable.child("hitMC").contains(stage().pointer().position()))
            liftQuindle(atTable, 2, kAtMirror, child("hitPlaceQuindle4"));
    });
    onDrop(
        "Dquindle", "hitPlaceQuindle4", [this] { return handAt(kAtMirror); },
        [this] {
            rightAct(quindle);
            quindle.appearAs(atMirror, "soSimple").mood.pose->setInput(true);
            child("reflection").show();
            child("reflection.quindle5").gotoAndStop("soSimple");
            placeBubble(kBubbleAtMirror);
        });
    answerByDrop(quindle, "fr_phone", "Dphone", "quindle4.hitMC", [this] {
        atMirror.gotoAndStop("talkToLorvie");
        playEffects("stopPhoneRing");
    });
    // The drawer opens, the box is lifted out and set down, and opened.
    onTap(quindle, "fr_box", "hitPlaceOpenMirror", [this] {
        // The drawer opens only while the mirror is on frame 1. This act raises the score bar
        // itself and leaves rightAct to the drop of the box, which is what answers fr_box.
        if (!handAt(kAtDrawer) || mirror.currentFrame() != 1) return;
        child("hitPlaceOpenMirror").setInput(false);
        dupTable.show().setInput(true);
        playEffects("drawer");
        atMirror.gotoAndStop("normal");
        quindle.mood.rest();
        updateScoreBar();
        pointAt(child("hitPlaceLiftBox"), kAtBoxInDrawer);
        showFirst(quindle.bubble.clip.child("hint"), "boxSteps");
    });
    onTap(quindle, "fr_box", "hitPlaceLiftBox", [this] {
        if (!handAt(kAtBoxInDrawer) || dupTable.currentFrame() != 1) return;
        playEffects("click");
        carrying.take(child("Dbox"), &mirror);
        // Leaving frame 1 makes the test above fail, so another tap while the box is carried does
        // nothing. The hand frame set next is the condition of the drop.
        dupTable.nextFrame();
        hand1.gotoAndStop(kAtBoxPlace);
    });
    onDrop(
        "Dbox", "hitPlaceKeepBox", [this] { return handAt(kAtBoxPlace); },
        [this] {
            boxMC.show();
            rightAct(quindle);
            atMirror.gotoAndStop("normal");
            ask("fr_openBox");
            child("hitPlaceJBox").setInput(true);
            dupTable.hide().setInput(false);
        });
    onTap(quindle, "fr_openBox", "hitPlaceJBox", [this] {
        // The frame of boxMC is the state of the box: 1 is closed, 5 is open in the room, and 2 to
        // 4 belong to the close view, with a piece to take in each. The taps on the box test it
        // first, so one out of turn has no effect.
        if (boxMC.currentFrame() != 1) return;
        child("hitPlaceJBox").setInput(false);
        rightAct(quindle);
        // Opened in the room it shows its lid up and its inside dark: what lies
        // in it is seen in the close view its next tap brings.
        boxMC.gotoAndStop(5);
        atMirror.gotoAndStop("wow");
        foreseeFrame(4);  // the close view of the box, which its next tap brings
    });
    onTap(quindle, "fr_jBox", "hitPlaceJBox", [this] {
        if (boxMC.currentFrame() != 5) return;
        child("hitPlaceJBox").setInput(false);
        rightAct(quindle);
        atMirror.gotoAndStop("normal");
        // Sets the level's own timeline going towards the close view. canPick is off on the way,
        // and intoTheJewelleryView turns it on again.
        gotoAndPlay(2);
        canPick = false;
    });
}

// The phone and its carried copy leave their resting frames together, and phoneDone sets both back
// to 1. Nothing is asked here: the ringing clip counts its passes and then calls
// quindleAskForPhone.
void BWStep2::phoneRing() {
    atMirror.gotoAndStop("tense");
    phone.nextFrame();
    child("Dphone").gotoAndStop(2);
    playEffects("phoneRing");
    child("reflection.quindle5").gotoAndStop("blank");
    child("reflection").hide().setInput(false);
}

void BWStep2::quindleAskForPhone() {
    atMirror.gotoAndStop("normal");
    ask("fr_phone");
}

void BWStep2::phoneDone() {
    atMirror.gotoAndStop("laugh");
    sound.playSound(SOUND_LAUGH);
    quindle.mood.rest();
    // The phone goes back with its input on, because fr_phone2 is later answered with the same
    // carried copy.
    phone.gotoAndStop(1).show().setInput(true);
    child("Dphone").gotoAndStop(1);
    afterHappyPause([this] {
        sound.stopSound(SOUND_LAUGH);
        atMirror.gotoAndStop("normal");
        loopCnt = 0;
        ask("fr_box");
    });
}

// Gives hitPlaceJBox back the input that the opening tap took away. Until this call the open box
// cannot be tapped, so her admiring clips play to their end.
void BWStep2::askForJBox() {
    atMirror.gotoAndStop("normal");
    ask("fr_jBox");
    child("hitPlaceJBox").setInput(true);
}

void BWStep2::intoTheJewelleryView() {
    game.foreseeAfterLevel();
    canPick = true;
    // Frame 2 is where the necklace can be taken. The box comes from the room on frame 5, which
    // none of the taps in jewellery() accepts.
    boxMC.gotoAndStop(2).setInput(false);
    child("hairband").show();
    askForNecklece();
}

void BWStep2::askForNecklece() {
    placeBubble(kBubbleInTheView);
    ask("fr_necklece");
    child("hitPlaceJJBox").setInput(true);
}

void BWStep2::jewellery() {
    // The pair of earrings in the box glows as one while she asks for it, for one press takes both. The
    // pair is drawn only while the box shows it, so it is looked up each tick.
    addStep(after(Beat::Bars), [this] {
        if (Clip* pair = boxMC.find("boxEarRings"))
            pair->glow = quindle.asks("fr_earRings") ? kGroupGlow : Glow{};
    });
    struct Piece {
        const char* request;
        int boxFrame;  ///< where the box shows the piece still in it
        const char* copy;
    };
    // Each tap moves the box on by a frame: necklace from 2 to 3, earrings from 3 to 4, tattoo
    // from 4 to 5. A second tap while a piece is carried thus finds the wrong frame. The handler
    // copies piece, because the loop variable is gone by the time a tap comes.
    for (const Piece piece : {Piece{"fr_necklece", 2, "Dnecklece"}, Piece{"fr_earRings", 3, "DearRings"},
                              Piece{"fr_tattoo", 4, "Dtattoo"}})
        onTap(quindle, piece.request, "hitPlaceJJBox", [this, piece] {
            if (boxMC.currentFrame() != piece.boxFrame) return;
            playEffects("click");
            carrying.take(child(piece.copy), &boxMC);
            boxMC.nextFrame();
        });
    answerByDrop(quindle, "fr_necklece", "Dnecklece", "quindle4.hitMC", [this] {
        setTrait("necklace", "wear-bead-necklace");
        atMirror.gotoAndStop("level2LaughExpNecklece");
        playEffects("laugh");
        afterHappyPause([this] {
            sound.stopSound(SOUND_LAUGH);
            atMirror.gotoAndStop("level2NormalExpNecklece");
            loopCnt = 0;
            ask("fr_earRings");
        });
    });
    answerByDrop(quindle, "fr_earRings", "DearRings", "quindle4.hitMC", [this] {
        setTrait("glasses", "wear-earrings");
        atMirror.gotoAndStop("wow2");
    });
    // Unlike the other pieces, the tattoo sets no trait at the drop: tattooDone does so at frame 8
    // of the clip, once it is really on.
    answerByDrop(quindle, "fr_tattoo", "Dtattoo", "quindle4.hitMC",
                 [this] { atMirror.gotoAndStop("removeTattoo"); });
    answerByDrop(quindle, "fr_hairband", "Dhairband", "quindle4.hitMC", [this] {
        setTrait("hat", "wear-hairband");
        atMirror.gotoAndStop("level2NormalExpHair");
        // Lets the level's timeline run on from the close view to the frame where hairbandOn takes
        // over.
        play();
    });

    answerByDrop(quindle, "fr_phone2", "Dphone", "quindle4.hitMC",
                 [this] { atMirror.gotoAndStop("talkToLorvie2"); });
    onTap(quindle, "fr_table2", "quindle4", [this] {
        if (!handAt(kAtQuindleAtMirror)) return;
        liftQuindle(atMirror, 3, kAtTableAgain, child("hitPlaceQuindle3"));
        updateScoreBar();
        quindle.mood.rest();
    });
    // dressing() registers the same drop with kAtTable, which starts the first round of crafts.
    // Here kAtTableAgain leads to randomLast, so the hand frame alone decides which round follows.
    onDrop(
        "Dquindle", "hitPlaceQuindle3", [this] { return handAt(kAtTableAgain); },
        [this] {
            rightAct(quindle);
            quindle.appearAs(atTable, "level2NormalReady").mood.pose->setInput(true);
            placeBubble(kBubbleAtTable);
            randomLast();
        });
}

void BWStep2::askForTattoo() {
    atMirror.gotoAndStop("level2NormalExpEar");
    ask("fr_tattoo");
    child("hitPlaceJJBox").setInput(true);
}

void BWStep2::tattooDone() {
    setTrait("paint", "paint-bat-tattoo");
    atMirror.gotoAndStop("level2ClapExpTattooColored");
    sound.playSound(SOUND_CLAP);
    quindle.mood.rest();
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        loopCnt = 0;
        atMirror.gotoAndStop("level2NormalExpTattooColored");
        ask("fr_hairband");
    });
}

// Frame 6 of the level: the hairband is on, and the view goes back to the room.
void BWStep2::hairbandOn() {
    boxMC.gotoAndStop(5).setInput(false);
    atMirror.gotoAndStop("level2ClapExpHair");
    sound.playSound(SOUND_CLAP);
    reset = true;
    child("hairband").hide();
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        // The clapping plays out in the close view; only then does the level go back to frame 1,
        // the room, before her next pose is set there.
        gotoAndStop(1);
        atMirror.gotoAndStop("letMeCall");
        quindle.mood.rest();
        loopCnt = 0;
    });
}

// The bubble moves from 330, 150 to 540, 200 before the request is made, so that it opens beside
// her in the room.
void BWStep2::askForPhone2() {
    placeBubble(kBubbleAtMirror);
    atMirror.gotoAndStop("level2NormalExpHair");
    ask("fr_phone2");
}

void BWStep2::askForTable2() {
    atMirror.gotoAndStop("level2NormalExpHair");
    ask("fr_table2");
    // With the second call over the phone is put back without input, as no later request needs it.
    phone.gotoAndStop(1).show().setInput(false);
}

void BWStep2::mirrorScripts(Scripts& clip) {
    using cue::stop;
    clip("bodyBaby3_4normal_03copy2_1005")
        .at(5, effect("talk"))
        .at(63, stop, effect("stopTalk"), call(&Self::phoneRing));
    // The test is for exactly 2, so she asks on the second pass only, however long the ringing
    // goes on. loopCnt must start at 0: from 2 the first pass would give 3, and the request would
    // not come.
    clip("mc_Mobilecopy6_904").at(17, call([](Self& level) {
                                      if (++level.loopCnt == 2) level.quindleAskForPhone();
                                  }));
    clip("bodyBaby3_4normal_03copy5_1006")
        .at(49, effect("yes"))
        .at(123, effect("ok"))
        .at(138, stop, call(&Self::phoneDone));
    clip("bodyBaby3_4normal_Iamlooking_1012").at(5, effect("wow")).at(14, pose("beauti"));
    clip("bodyBaby3_4It_ssobeautiful_1013")
        .at(7, effect("talk"))
        .at(43, stop, effect("stopTalk"), call(&Self::askForJBox));
    clip("bodyBaby3_4normal_wow1_1029").at(4, effect("wow")).at(14, stop, call(&Self::askForTattoo));
    clip("bodyBaby3_4normaltattoocopy_1033").at(8, stop, call(&Self::tattooDone));
    clip("bodyBaby3_4normal_think_1049")
        .at(4, effect("talk"))
        .at(34, effect("stopTalk"))
        .at(41, stop, call(&Self::askForPhone2));
    // At frame 30 the talking is stopped before the thanks begin, so the two voices do not
    // overlap.
    clip("bodyBaby3_4normal_talkphone_1050")
        .at(6, effect("talk"))
        .at(30, effect("stopTalk"), effect("thankx"))
        .at(76, stop, call(&Self::askForTable2));
}

}  // namespace merrimix::batwicker
