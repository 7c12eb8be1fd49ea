// At the make-up table: the bat, the eyelashes, the lips, the wig and the hair band, the ears and the
// moustache, the teeth and the eye masks.

#include "games/grimspire/room9/step9.h"
#include "stage/stage.h"

namespace merrimix::grimspire {
namespace {

// Each name does three jobs: it is the button that gets tapped, the label the lip shows in the
// close-up, and the value costume.mouth takes. A new colour needs all three under one name.
constexpr const char* kLipColours[] = {"greenLip", "blackLip", "orangeLip", "whiteLip", "yellowLip"};

}  // namespace

// Nothing is acted out here: the calls register what a tap or a drop does under a given request. A
// handler either asks for the next thing itself or starts a pose or close-up whose clip, through
// addTableScripts, calls a Done method that carries the story on.
void Step9_Grimspire::table() {
    // nextOrder has to be set before Corwy asks for the bat, because her request waits until he
    // has it. With isBatBall up, wowSayDone goes straight to nextOrder on later rounds.
    answerByDrop(corwy, "wantBatBall1", "Dbat", "hitCorwy3", [this] {
        isBatBall = true;
        corwy.pose("playWithBat");
        quindle.ask(nextOrder);
    });

    onTap(quindle, "wantEyeLashes", "hitEyeSlashPlace", [this] {
        child("eyeSlash").gotoAndStop(2);
        takeThrough("hitEyeSlashPlace", "DeyeSlash");
        pointAt(child("hiteyeDropPlace"), "eyeDropLbl");
    });
    answerByDrop(quindle, "wantEyeLashes", "DeyeSlash", "hiteyeDropPlace", [this] {
        // Frame 1 shows the eyelashes before the cut; scissorAnimDone brings up frame 2 after it.
        child("eyeSlash1").show().gotoAndStop(1).setInput(false);
        quindleAt("normal");
        quindle.ask("wantScissor");
    });

    onTap(quindle, "wantScissor", "hitScissorPlce", [this] {
        child("scisorsMc").hide();
        takeThrough("hitScissorPlce", "DscisorsMc");
    });
    answerByDrop(quindle, "wantScissor", "DscisorsMc", "hitQuindle3", [this] {
        // The table and the eyelashes are hidden only while the cutting pose plays.
        // scissorAnimDone shows both again, along with the scissors hidden at the tap.
        child("outsideTableMc").hide();
        child("eyeSlash1").hide();
        quindleAt("scissorAnim");
        playEffects("scissor");
    });

    // The cut eyelashes go on in a close-up of her eye, once it has opened.
    onTap(quindle, "wantEyeLashes1", "hiteyeDropPlace", [this] {
        child("eyeSlash1").hide();
        // Picking stays off from this tap until zoomOutEyesDone turns it on again, so nothing else
        // can be picked up during the close-up.
        canPick = false;
        quindle.bubble.takeDown();
        quindle.mood.rest();
        takeThrough("hiteyeDropPlace", "DeyeSlash1");
        quindleAt("normal");
        // Cleared before the close-up starts to grow, so that a drop made before faceZoomDone sets
        // it does not count.
        eyesOpen = false;
        child("faceZoom").gotoAndStop("first").child("mc").gotoAndPlay(2);
        playEffects("zoomInSound");
    });
    // Being asked is not enough for this drop: the close-up must also have opened. The handler
    // clears eyesOpen again, so one opening accepts one drop.
    onDrop(
        "DeyeSlash1", "hitEyesZoom", [this] { return eyesOpen && quindle.asks("wantEyeLashes1"); },
        [this] {
            child("hitEyesZoom").setInput(false);
            eyesOpen = false;
            rightAct(quindle);
            child("faceZoom").child("mc1").gotoAndStop(2);
        });

    onTap(quindle, "wantLipColor", "hitLipColrBox", [this] {
        child("hitLipColrBox").setInput(false);
        child("box").hide();
        canPick = false;
        quindle.bubble.takeDown();
        quindle.mood.rest();
        hand1.gotoAndStop(1);
        quindleAt("normal");
        child("faceZoom").gotoAndStop("lipsComeIn");
        playEffects("zoomInSound");
    });
    // Shared by the colour buttons and the back button. The bubble has been taken down by the time
    // the colours show, so the test goes by its next action and not by anything on the screen.
    const auto choosing = [this] {
        return quindle.mood.pose == &child("quindle3") && quindle.bubble.nextAction() == "wantLipColor";
    };
    // A tap only previews. With greenLip and then blackLip tapped, finalLipStr ends as blackLip,
    // and the costume still has the old mouth until the back button is pressed.
    for (const char* colour : kLipColours)
        onTap(colour, [this, colour, choosing] {
            if (!choosing()) return;
            playEffects("lipsBtnClkd");
            hand1.gotoAndStop(1);
            finalLipStr = colour;
            child("faceZoom").child("faceMc").child("lip").gotoAndStop(colour);
            changeLip = true;
        });
    onTap("btnBack", [this, choosing] {
        // Without a colour tapped the back button does nothing, so finalLipStr is never taken over
        // before it has been chosen. Clearing changeLip also makes a second press harmless to the
        // story.
        if (!choosing() || !changeLip) return;
        changeLip = false;
        // Recorded before quindleAt, which dresses her pose from the costume; the other way round
        // she would come up with her old mouth.
        costume.mouth = finalLipStr;
        rightAct(quindle);
        playEffects("lipsBtnClkd");
        quindleAt("normal");
        // The closing close-up holds a lip of its own, one level deeper inside innerFace, so the
        // colour set on the earlier face has to be set again here.
        child("faceZoom")
            .gotoAndStop("lipsOut")
            .child("faceMc")
            .child("innerFace")
            .child("lip")
            .gotoAndStop(finalLipStr);
    });

    onTap(quindle, "wantWetWipes", "paperBox", [this] {
        // Frame 2 lasts while the wipe is away; wetWipesAnimDone puts the box back to frame 1.
        child("paperBox").gotoAndStop(2).setInput(false);
        carrying.take(child("DpaperBox"));
        hand1.gotoAndStop(1);
    });
    answerByDrop(quindle, "wantWetWipes", "DpaperBox", "hitQuindle3", [this] { quindleAt("wetWipesAnim"); });

    answerByDrop(quindle, "wantHeadMask", "DheadMaskMc", "hitQuindle3", [this] {
        // changeQuindleAction only records the costume, so it has to come before the quindleAt
        // that shows it.
        changeQuindleAction(kBackWig);
        child("hairBandMc").show();
        quindleAt("headMaskAnim");
        playEffects("quindleLaughMirror");
        corwy.ask("wantEars");
    });

    onTap(corwy, "wantEars", "hitEarsPlace", [this] {
        child("earsMc").hide();
        takeThrough("hitEarsPlace", "DearsMc");
    });
    answerByDrop(corwy, "wantEars", "DearsMc", "hitCorwy3", [this] { corwy.pose("earsAnim"); });

    onTap(corwy, "wantMustache", "hitMustachPlace", [this] {
        child("mustachMc").hide();
        takeThrough("hitMustachPlace", "DmustachMc");
    });
    answerByDrop(corwy, "wantMustache", "DmustachMc", "hitCorwy3", [this] {
        // Set on this one figure before the pose starts, unlike the ears, which earsAnimDone hands
        // to all his poses once their animation is over.
        child("corwy3").setTrait("beard", "gs-moustache");
        corwy.pose("mustachAnim");
    });

    onTap(quindle, "wantHeadMask1", "hitHeadMaskPlce", [this] {
        child("headMaskMc").setInput(false);
        quindle.mood.restart();
        // Her head is bared in the same step that puts the wig in the hand, so the wig does not
        // show in two places.
        changeQuindleAction(kBareHead);
        quindleAt("normal");
        takeThrough("hitHeadMaskPlce", "DwigMc");
        pointAt(child("dropMaskPlace"), "dropMaskLbl");
    });
    answerByDrop(quindle, "wantHeadMask1", "DwigMc", "dropMaskPlace", [this] {
        child("headMaskMc").show().gotoAndStop(1).setInput(false);
        quindleAt("normal");
        quindle.ask("wantHairBand");
    });

    answerByDrop(quindle, "wantHairBand", "DhairBandMc", "hitQuindle3", [this] {
        changeQuindleAction(kPlain);
        quindleAt("lookTableEyes1");
    });

    onTap(quindle, "wantTeeth", "hitToothPlace", [this] {
        child("toothMc").hide();
        takeThrough("hitToothPlace", "DtoothMc");
    });
    answerByDrop(quindle, "wantTeeth", "DtoothMc", "hitQuindle3", [this] {
        // This swap is undone by the same call in scaryWithTeethDone. Swaps must come in pairs: an
        // odd number leaves the two children in the wrong order for the scenes that follow. The
        // eye masks use a second pair, from her drop to his.
        swapDepths(child("quindle3"), child("corwy3"));
        quindleAt("waerTeeth");
    });

    onTap(quindle, "wantEyeMask", "hitEyeMask", [this] {
        child("eyesMaskMc").gotoAndStop(2);
        takeThrough("hitEyeMask", "DeyesMaskMc");
    });
    answerByDrop(quindle, "wantEyeMask", "DeyesMaskMc", "hitQuindle3", [this] {
        // The red one leaves the table for her hand, held out in front of him until he takes it.
        child("eyesMaskMc").gotoAndStop(3);
        swapDepths(child("quindle3"), child("corwy3"));
        quindleAt("talkMask");
        sayQuindle("talkMask", "fr_giftfryou");
    });

    onTap(corwy, "wantEyeMask1", "hitEyeMask1", [this] {
        quindleAt("ExpNormalBMask");
        takeThrough("hitEyeMask1", "DeyesMaskMc1");
    });
    answerByDrop(corwy, "wantEyeMask1", "DeyesMaskMc1", "hitCorwy3", [this] {
        swapDepths(child("quindle3"), child("corwy3"));
        canPick = false;
        corwy.pose("wearingMaskLast");
    });
}

// Reached from frame 19 of a clip that does not stop there, so it may be called again. The label
// tells the two uses apart: lookTableEyes leads to the next request, lookTableEyes1 to the idea of
// the teeth, and any other label is ignored.
void Step9_Grimspire::lookTableEyesDone() {
    if (quindle.mood.pose != &child("quindle3")) return;
    if (child("quindle3").at("lookTableEyes")) {
        quindleAt("wowSay");
        return playEffects("wowSaySound");
    }
    if (!child("quindle3").at("lookTableEyes1")) return;
    quindleAt("thinkFrScare");
    // The thinking clip counts its passes in loopCntH and ends at six; a count left from an
    // earlier talk would end it at the wrong time.
    loopCntH = 0;
    quindle.ask("thinkCorwyTheeth");
}

void Step9_Grimspire::wowSayDone() {
    quindleAt("normal");
    // On the first round isBatBall is false, so Corwy asks for the bat and his drop asks
    // nextOrder. On later rounds her request comes at once.
    if (isBatBall) return quindle.ask(nextOrder);
    quindle.mood.rest();
    corwy.ask("wantBatBall1");
}

void Step9_Grimspire::scissorAnimDone() {
    child("outsideTableMc").show();
    child("eyeSlash1").show().gotoAndStop(2);
    child("scisorsMc").show();
    quindleAt("clap");
    playEffects("clap");
    // Two pauses are nested: the clap ends the first, the laugh the second, and only then does she
    // ask. The inner stopLaughs passes false because the clap has already been stopped.
    afterHappyPause([this] {
        stopLaughs();
        quindle.mood.rest();
        quindleAt("laughCut");
        playEffects("laugh");
        afterHappyPause([this] {
            stopLaughs(false);
            quindleAt("normal");
            quindle.mood.rest();
            foreseeEyeZoom();
            quindle.ask("wantEyeLashes1");
        });
    });
}

void Step9_Grimspire::foreseeEyeZoom() {
    // Her eye grows through two larger sizes on two frames running, each new to the renderer: both are
    // made ready while she asks, so that the close-up opens without a stall.
    const auto zoomedTo = [](int frame) {
        // The frame is captured by value, and the pose is set on the room handed in, not on this
        // one, so preparing the close-up does not open it on the screen.
        return [frame](Clip& room) {
            room.child("faceZoom").gotoAndStop("first").child("mc").gotoAndStop(frame);
        };
    };
    stage().foresee(sharedSymbol(), currentFrame(), zoomedTo(3));
    stage().foreseeAlso(sharedSymbol(), currentFrame(), zoomedTo(4));
}

void Step9_Grimspire::faceZoomDone() {
    grimspire.foreseeAfterLevel();  // what the level foresaw before the close-up
    grimspire.foreseeLevelUpBox();
    child("faceZoom").gotoAndStop("eyesNormal");
    child("faceZoom").child("mc1").gotoAndStop(1);
    // The drop turns this zone's input off, so it is made pressable each time the close-up opens.
    // eyesOpen follows last, when everything is in place to take the eyelashes.
    child("hitEyesZoom").pressableAsWhole();
    hand1.gotoAndStop("EyesZoomLbl");
    eyesOpen = true;
}

void Step9_Grimspire::whiteWraperDone() {
    // Frame 1 waits for the eyelashes, the drop shows frame 2, and its end brings frame 3, which
    // is held for kEyeZoomTicks, 30 ticks, before the close-up shrinks.
    child("faceZoom").child("mc1").gotoAndStop(3);
    sequence.after(kEyeZoomTicks, [this] { child("faceZoom").gotoAndStop("zoomOutEyes"); });
}

void Step9_Grimspire::zoomOutEyesDone() {
    child("faceZoom").gotoAndStop("blank");
    canPick = true;
    isIgnore = true;
    quindleAt("laughEyes");
    playEffects("laugh");
    afterHappyPause([this] {
        stopLaughs(false);
        quindleAt("normal");
        // The flag must fall before changeBabyAnim, or her figure would keep what it showed during
        // the laugh and miss the recorded costume.
        isIgnore = false;
        changeBabyAnim();
        quindle.mood.rest();
        randomOrder2();
    });
}

void Step9_Grimspire::lipsComeInDone() {
    corwy.pose("ExpNormalNail");
    child("bat").show().pressableAsWhole();
    // Picking was turned off when the lip box was tapped; it returns once the close-up is ready to
    // show the colours.
    canPick = true;
    child("faceZoom").gotoAndStop("lipsColoLabel");
}

void Step9_Grimspire::lipsOutDone() {
    child("faceZoom").gotoAndStop("blank");
    quindleAt("hwsLips");
    sayQuindle("hwsLips", "fr_lipSee");
}

void Step9_Grimspire::noFrLipsDone() {
    loopCntL = 0;
    sayCorwy("talkAnim1", "fr_notGood");
}

void Step9_Grimspire::wetWipesAnimDone() {
    child("paperBox").gotoAndStop(1).setInput(false);
    // Reset before the laugh is shown, so that she already laughs with a clean mouth.
    costume.mouth = "fr_normal";
    quindleAt("laugh");
    playEffects("laugh");
    afterHappyPause([this] {
        stopLaughs();
        quindleAt("normal");
        quindle.mood.rest();
        randomOrder2();
    });
}

void Step9_Grimspire::earsAnimDone() {
    // The ears are on all his poses and bubbles before he asks for the moustache, so the new
    // request already shows him wearing them.
    costume.headCorwy = "fr_withEars";
    dressCorwy("hat", "gs-monster-ears");
    corwy.pose("ExpNormalNail");
    corwy.ask("wantMustache");
}

void Step9_Grimspire::mustachAnimDone() {
    // If he has moved on to another pose, a late call must not start the clap and its pause again.
    if (!child("corwy3").at("mustachAnim")) return;
    corwy.pose("clapMustach");
    playEffects("clap");
    afterHappyPause([this] {
        stopLaughs();
        quindle.mood.rest();
        corwy.pose("ExpNormalMus");
        quindleAt("normal");
        quindle.ask("wantHeadMask1");
    });
}

void Step9_Grimspire::quindleThinkDone() {
    quindle.bubble.close();
    quindleAt("normal");
    quindle.ask("wantTeeth");
}

void Step9_Grimspire::waerTeethDone() {
    quindleAt("scaryWithTeeth");
    playEffects("quindleSkeleton");
    child("outsideTableMc").hide();
    // Both children start a pose here, but it is the end of her clip that calls scaryWithTeethDone
    // and moves the scene on.
    corwy.pose("scaryWithTeeth");
    playEffects("corwyScared");
}

void Step9_Grimspire::scaryWithTeethDone() {
    swapDepths(child("quindle3"), child("corwy3"));
    child("outsideTableMc").show();
    playEffects("tenseL");
    corwy.pose("ExpTenseNail");
    quindleAt("sryCorwyWithTeeth");
}

void Step9_Grimspire::sryCorwyWithTeethDone() {
    child("toothMc").show();
    quindleAt("normal");
    quindle.ask("wantEyeMask");
}

// The finale: both in their eye masks, laughing, and then the box.
void Step9_Grimspire::wearingMaskLastDone() {
    quindleAt("endLaugh");
    playEffects("laugh");
    corwy.pose("ExpNormalEyMa");
    playEffects("laughL");
    bar.fill();
    endFlag = true;
    afterHappyPause([this] { endRoom(); });
}

// A using-declaration inside the function hides a class member called stop; the using-directive
// alone would let the member win.
void Step9_Grimspire::addTableScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    using Self = Step9_Grimspire;
    clip("baby_lookeyelash_wow_dressup_952").at(19, call(&Self::lookTableEyesDone));
    clip("baby_wow_dressup__956").at(17, stop, call(&Self::wowSayDone));
    clip("baby_withscissor_dressup_958")
        .at(16, silence(SOUND_SCISSOR))
        .at(18, stop, call(&Self::scissorAnimDone));
    // The talk loops at frame 23 through talkPass, counted in loopCntH; frames 26 and 27 then
    // silence her and report the end.
    clip("baby_ask_dressup_lipscolor_981")
        .at(6, effect("quindleTalk"))
        .at(23, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(26, effect("quindleTalkStop"))
        .at(27, stop, call(&Self::quindleTalkDone));
    clip("baby_givemasktocorwy_dressup__991")
        .at(11, effect("quindleTalk"))
        .at(28, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(31, effect("quindleTalkStop"))
        .at(32, stop, call(&Self::quindleTalkDone));
    clip("baby_sayuser_dressupcopy2_990").at(10, countTo(&Self::loopCntH, 6, call(&Self::quindleThinkDone)));
    clip("baby_usefaceteath_dressup_968").at(11, stop, call(&Self::waerTeethDone));
    clip("baby_fackteathsound_dressup_974").at(22, stop, call(&Self::scaryWithTeethDone));
    clip("baby_teathsaysorry_dressup_971")
        .at(14, effect("sorryHSound"))
        .at(30, stop, call(&Self::sryCorwyWithTeethDone));
    clip("baby_lipscleen_dressup_975").at(27, stop, call(&Self::wetWipesAnimDone));
    clip("Corwy_say_no_withquindle_1058").at(34, stop, call(&Self::noFrLipsDone));
    clip("Corwy_sayhi_withnailsandmask_copy_1052")
        .at(30, talkPass(&Self::loopCntL, &Self::corwyTalk, "corwyBox"))
        .at(34, stop, call(&Self::corwyTalkDone));
    clip("Corwy_fackear__1042").at(12, stop, call(&Self::earsAnimDone));
    clip("Corwy_fackMustache__1043").at(13, stop, call(&Self::mustachAnimDone));
    clip("Corwy_normal_step1_playbat_1054").at(3, effect("ball")).at(8, effect("ball"));
    clip("Corwy_waremask_02_step1__1059").at(9, stop, call(&Self::wearingMaskLastDone));
    // The stop on frame 1 holds the close-up small until it is played from frame 2; frame 7
    // reports it open.
    clip("popupcomeanime_1107").at(1, stop).at(7, stop, call(&Self::faceZoomDone));
    clip("paperremove_1110").at(15, stop, call(&Self::whiteWraperDone));
    clip("popupgoneanime_1113").at(8, stop, call(&Self::zoomOutEyesDone));
    clip("popuipcom_02_1115").at(6, call(&Self::lipsComeInDone));
    clip("popuipcom_03_1125").at(7, stop, call(&Self::lipsOutDone));
}

}  // namespace merrimix::grimspire
