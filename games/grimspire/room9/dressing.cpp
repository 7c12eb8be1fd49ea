// In at the door, the dresses, the mirror, Corwy's nails and the mask prank.

#include "games/grimspire/room9/step9.h"
#include "stage/stage.h"

namespace merrimix::grimspire {

// Registers the taps and drops of the dressing story; none of it runs until the player acts. Most
// handlers pair with a done method further down: the handler starts a drawing, the drawing's last
// frame calls the method, and that method asks the next wish. The texts of a wish must therefore
// agree here, in the done methods and in actHintH or actHintL, which open the zone that is tapped.
void Step9_Grimspire::dressing() {
    onTap("hitDoorNew", [this] {
        // The hand reaches doorNewLbl ten ticks after init, so an earlier tap does nothing. A
        // second tap fails as well, because the first sends the hand back to frame 1 and starts
        // the door.
        if (quindle.mood.pose != &child("quindle5") || !hand1.at("doorNewLbl") ||
            child("newDoorMc").currentFrame() != 1)
            return;
        hand1.gotoAndStop(1);
        updateScoreBar();
        child("hitDoorNew").setInput(false);
        child("newDoorMc").gotoAndPlay(2);
        playEffects("sDoor");
    });

    // The bubble opens this zone through actHintH. The tap closes it again before the pair is
    // lifted, so they cannot be picked up twice.
    onTap(quindle, "wantFrontPlace", "hitDoorBaby", [this] {
        child("hitDoorBaby").setInput(false);
        liftPair(1, "hitFirstPosition", "firstPostionLbl");
    });
    answerByDrop(quindle, "wantFrontPlace", "Djodi", "hitFirstPosition", [this] {
        child("hitFirstPosition").setInput(false);
        loopCntH = 0;
        become(corwy, child("corwy"), "normal");
        becomeQuindle(child("quindle"), "lookAtDress");
        playEffects("quindleSupriseSound");
    });

    // The devil dress starts on frame 2, the frame that a dress taken from its rack leaves behind,
    // and cannot be pressed. Putting on the angel-devil dress brings it to its rack.
    answerByDrop(quindle, "wantAngelDevil", "DangelDressMc", "quindle", [this] {
        quindleAt("normal");
        child("devilDressMc").gotoAndStop(1).pressableAsWhole();
        changeQuindleAction(kAngelDevil);
        changeBabyAnim();
        quindle.ask("wantMirror");
    });

    // She is tapped herself, so the wish has no zone to open. The copy that is carried is dressed
    // first, or it would not show what she has just put on.
    onTap(quindle, "wantMirror", "quindle", [this] {
        dress(child("Dquindle").gotoAndStop(2));
        carry(quindle, "Dquindle", child("hitBaby1Place"), "baby1Lbl");
    });
    // isMirror is set before becomeQuindle because showQuindle reads it to decide whether the twin
    // quindle4 is dressed and posed along with her. The moves away from the mirror clear it first
    // for the same reason.
    answerByDrop(quindle, "wantMirror", "Dquindle", "hitBaby1Place", [this] {
        child("hitBaby1Place").setInput(false);
        loopCntH = 0;
        isMirror = true;
        becomeQuindle(child("quindle1"), "smileinAglDevil");
        playEffects("quindleLaughMirror");
    });

    onTap(corwy, "wantCorwyDorrin", "hitCorwyplace1",
          [this] { carry(corwy, "Dcorwy", child("hitCorwy1Dorrin1"), "corwy1dorrin1Lbl"); });
    answerByDrop(corwy, "wantCorwyDorrin", "Dcorwy", "hitCorwy1Dorrin1", [this] {
        child("hitCorwy1Dorrin1").setInput(false);
        loopCntL = 0;
        become(corwy, child("corwy1"), "thumUp");
        isMirror = false;
        becomeQuindle(child("quindle2"), "normal");
        quindle.mood.rest();
    });

    onTap(corwy, "wantFingernails", "hitFingerNail", [this] {
        child("nailMc").gotoAndStop(2).setInput(false);
        takeThrough("hitFingerNail", "DnailMc");
    });
    // The drop only starts the drawing. The nails join his figure in wearingNailsDone, once the
    // drawing has reached frame 12.
    answerByDrop(corwy, "wantFingernails", "DnailMc", "corwy1", [this] { corwy.pose("wearingNails"); });

    answerByDrop(quindle, "wantSkeltonDress", "DskeletonDressMc", "quindle2", [this] {
        // Her scare is drawn in the skeleton suit that she has just put on.
        Costume skeleton = costume;
        // The suit goes onto a copy, so the room's costume stays angel-devil until the claps are
        // over. apply leaves the wing alone, and she is seen from the side here, where
        // fr_angelDevil would show wings, so it is blanked separately.
        apply(skeleton, kSkeleton);
        skeleton.wing = "fr_blank";
        dress(child("quindle2"), skeleton);
        child("quindle2").gotoAndStop("skelScrryCorwy");
        corwy.pose("shockScrry");
        playEffects("corwyScared");
        child("angelDressMc").gotoAndStop(1).pressableAsWhole();
    });

    // kPlain stands for two outfits: with wornDevil set, fr_normal gives the devil dress and the
    // horns, and without it the pinafore and no hat. The flag must be set before becomeQuindle
    // dresses her, since changeQuindleAction only stores the costume.
    answerByDrop(quindle, "wantDevilDress", "DdevilDressMc", "quindle2", [this] {
        child("skeletonDressMc").gotoAndStop(1).pressableAsWhole();
        wornDevil = true;
        changeQuindleAction(kPlain);
        isMirror = true;
        becomeQuindle(child("quindle1"), "normal");
        sequence.after(kThumbsUpTicks, [this] { quindleAt("thumbUpAnim"); });
    });

    // She comes here in the skeleton suit if the boo dress was drawn first, or in the devil dress
    // after the make-up. Both racks are set to frame 1, which changes nothing for the dress that
    // already hangs there.
    answerByDrop(quindle, "wantBooDress", "DbooDressMc", "quindle2", [this] {
        for (const char* rack : {"devilDressMc", "skeletonDressMc"})
            child(rack).gotoAndStop(1).pressableAsWhole();
        changeQuindleAction(kBoo);
        quindleAt("laughBooDress");
        playEffects("laugh");
        loopCntH = 0;
        afterHappyPause([this] {
            stopLaughs();
            quindle.mood.rest();
            quindleAt("normal");
            corwy.pose("ExpNormalNail");
            corwy.ask("wantMask");
        });
    });

    // This tap only sends him to the stand; the mask itself is asked for as wantMask1 in
    // lookAtMaskDone. loopCntL starts from 0 because the look at the mask is counted on it, two
    // passes long.
    onTap(corwy, "wantMask", "corwy1", [this] {
        // Corwy goes on waiting as he did: he is not done until he has the mask.
        const bool waiting = corwy.mood.impatient();
        rightAct(corwy);
        corwy.mood.setWaiting(waiting);
        loopCntL = 0;
        playEffects("appearSound");
        corwy.pose("goNearMask");
    });

    onTap(corwy, "wantMask1", "hitMaskPlace", [this] {
        child("maskMc").gotoAndStop(2);
        takeThrough("hitMaskPlace", "DmaskMc");
    });
    // Two drawings start together. His ends on frame 9 and leaves him standing in the mask, hers
    // on frame 42, and it is hers that sends him back to scare her.
    answerByDrop(corwy, "wantMask1", "DmaskMc", "corwy2", [this] {
        corwy.pose("wearingMask");
        isMirror = true;
        becomeQuindle(child("quindle1"), "booDressAnim");
    });

    // The dropped mask goes back to its stand, not onto a figure, and the steps of a right answer
    // are written out here. His bubble was mirrored and shifted in quindleTalkDone, so it is set
    // over his pose again.
    onDrop(
        "Dmask1", "hitMaskPlace", [this] { return corwy.asks("wantFloorMask"); },
        [this] {
            child("hitMaskPlace").setInput(false);
            rightAct(corwy);
            child("maskMc").gotoAndStop(1);
            corwy.pose("ExpNormalNail");
            bubbleOver(corwy, *corwy.mood.pose);
            quindle.ask("wantDevilDress1");
        });

    // The prank ends here on both routes. If the devil dress came first, thirdActivity is false,
    // the make-up is done, and wantTable1 leads straight to the head mask. If the boo dress came
    // first, she wears the devil dress for the first time and goes on through the mirror and
    // wantTable to the make-up.
    answerByDrop(quindle, "wantDevilDress1", "DdevilDressMc", "quindle2", [this] {
        wornDevil = true;
        changeQuindleAction(kPlain);
        if (!thirdActivity) {
            child("booDressMc").gotoAndStop(1).pressableAsWhole();
            quindleAt("normal");
            return quindle.ask("wantTable1");
        }
        for (const char* rack : {"skeletonDressMc", "booDressMc"})
            child(rack).gotoAndStop(1).pressableAsWhole();
        isMirror = true;
        becomeQuindle(child("quindle1"), "normal");
        sequence.after(kThumbsUpTicks, [this] { quindleAt("thumbUpAnim"); });
    });

    // To the make-up table and back, both together.
    for (const char* wish : {"wantTable", "wantTable1"}) {
        // The two wishes share zones and drawings and part only on arrival: wantTable starts the
        // make-up, wantTable1 asks for the head mask. The wish is compared as a string_view so
        // that its text counts and not its address.
        onTap(quindle, wish, "hitMirrorBaby", [this] {
            child("hitMirrorBaby").setInput(false);
            liftPair(2, "hitBaby3Place", "baby3Lbl");
        });
        answerByDrop(quindle, wish, "Djodi", "hitBaby3Place", [this, wish] {
            child("hitBaby3Place").setInput(false);
            loopCntH = 0;
            becomeQuindle(child("quindle3"), "normal");
            become(corwy, child("corwy3"), "ExpNormalNail");
            quindle.mood.rest();
            if (std::string_view(wish) == "wantTable") return randomOrder2();
            quindle.ask("wantHeadMask");
        });
    }
    onTap(quindle, "backToPlace1", "hitBaby3Place", [this] {
        child("hitBaby3Place").setInput(false);
        liftPair(2, "hitMirrorBaby", "byMirrorLbl");
    });
    // randomOrder2 asks this only while thirdActivity is false, so the boo dress is still to come
    // when they are back at the mirror.
    answerByDrop(quindle, "backToPlace1", "Djodi", "hitMirrorBaby", [this] {
        child("hitMirrorBaby").setInput(false);
        loopCntH = 0;
        becomeQuindle(child("quindle2"), "normal");
        become(corwy, child("corwy1"), "thinkFrGostMsk");
        quindle.ask("wantBooDress");
    });
}

// Runs on frame 5 of the door. Both figures then play their inner clip from frame 2 to 8, but only
// hers calls doorConeInDone; his just stops there.
void Step9_Grimspire::newDoorDone() {
    child("newDoorMc").hide();
    for (const char* pose : {"quindle5", "corwy4"})
        child(pose).gotoAndStop("doorComeIn").child("mc").gotoAndPlay(2);
}

// The teacher and the two others have stood on blank since the constructor and appear now that the
// pair is inside.
void Step9_Grimspire::doorConeInDone() {
    sendAll({"teacher", "dorrin", "pirell"}, "normal");
    quindleAt("normal");
    corwy.pose("normal");
    quindle.ask("wantFrontPlace");
}

void Step9_Grimspire::lookAtDressDone() {
    quindleAt("normal");
    quindle.ask("wantAngelDevil");
}

void Step9_Grimspire::smileinAglDevilDone() {
    quindleAt("devilExp");
    playEffects("tease");
}

void Step9_Grimspire::devilExpDone() {
    quindleAt("normal");
    quindle.mood.rest();
    corwy.ask("wantCorwyDorrin");
}

// Reached from Corwy's thumb. The laugh runs through the happy pause, and his look at his
// fingernails starts the chain to wantFingernails: three passes of looking, three of thinking.
void Step9_Grimspire::thumUpDone() {
    quindleAt("laughTumbsUp");
    playEffects("laugh");
    corwy.pose("normal");
    afterHappyPause([this] {
        stopLaughs();
        quindle.mood.rest();
        quindleAt("normal");
        corwy.pose("lookFingernails");
    });
}

void Step9_Grimspire::lookFingernailsDone() {
    corwy.pose("thinkNail");
}

void Step9_Grimspire::thinkNailDone() {
    corwy.pose("normal");
    corwy.ask("wantFingernails");
}

// The nails are a trait on his three room poses and on both bubbles, so they stay on when he
// changes pose. They are set before lookHisNails so that he has them to look at.
void Step9_Grimspire::wearingNailsDone() {
    dressCorwy("gloves", "gs-claw-nails");
    corwy.pose("lookHisNails");
    quindle.ask("wantSkeltonDress");
}

// The skeleton claps twice: she puts on its hood and laughs, and then the next dress is drawn.
void Step9_Grimspire::skelScrryCorwyDone() {
    // The drawing calls this on its second pass and would call it on later ones too, so the call
    // counts only while she is still in that scare.
    if (!quindle.mood.pose || !quindle.mood.pose->at("skelScrryCorwy")) return;
    // The clip is moved directly. quindleAt would dress her again from the room's costume, which
    // is still the angel-devil one, and she would lose the suit in the middle of the scene.
    child("quindle2").gotoAndStop("clapAfterSkel");
    corwy.pose("clapAfterSkel");
    playEffects("clap");
    loopCntH = 0;
    afterHappyPause([this] {
        stopLaughs();
        quindle.mood.rest();
        corwy.pose("laughNails1");
        // From here the suit is the room's costume. The wing is cleared by hand because no
        // CostumeSet carries one.
        costume.wing = "fr_blank";
        changeQuindleAction(kSkeleton);
        quindleAt("laugh");
        playAll({"laugh", "laughL"});
        loopCntH = 0;
        afterHappyPause([this] {
            stopLaughs();
            quindle.mood.rest();
            corwy.pose("ExpNormalNail");
            quindleAt("normal");
            randomOrder3();
        });
    });
}

void Step9_Grimspire::thumbUpAnimDone() {
    quindleAt("lookAtTable");
}

void Step9_Grimspire::lookAtTableDone() {
    quindleAt("normal");
    quindle.ask("wantTable");
}

void Step9_Grimspire::goNearMaskDone() {
    become(corwy, child("corwy2"), "lookAtMask");
}

void Step9_Grimspire::lookAtMaskDone() {
    corwy.pose("ExpNormalNail");
    corwy.ask("wantMask1");
}

void Step9_Grimspire::wearingMaskDone() {
    corwy.pose("ExpNormalMask");
}

// He has been waiting in the mask since wearingMaskDone; the end of her turn before the mirror
// brings him back.
void Step9_Grimspire::booDressAnimDone() {
    changeQuindleAction(kBoo);
    quindleAt("normal");
    corwy.pose("backWithMask");
    playEffects("appearSound");
}

// She leaves the mirror in the same step as he jumps out, so isMirror goes off before she changes
// to quindle2.
void Step9_Grimspire::backWithMaskDone() {
    become(corwy, child("corwy1"), "scraeWithMask");
    playEffects("scaringQuindle");
    isMirror = false;
    becomeQuindle(child("quindle2"), "hitMaskAnim");
    playEffects("QuindleScareSound");
}

void Step9_Grimspire::scraeWithMaskDone() {
    corwy.pose("maskDown");
}

// The mask now lies on the floor and can be picked up at once, but its drop counts only when Corwy
// asks for it. loopCnt is cleared because onMove counts the strokes of her face on it from here.
void Step9_Grimspire::maskDownDone() {
    child("mask1").show().pressableAsWhole();
    quindleAt("sobbing");
    playEffects("sob");
    corwy.pose("ExpTenseNail");
    playEffects("tenseL");
    loopCnt = 0;
    child("hitFacePlace").show();
    quindle.ask("wantMoveHand");
}

// Ties frames of the drawings to the methods above. A drawing that stops on its first frame waits
// for gotoAndPlay(2), as the door does: it rests on 1 and plays to 5. The frame numbers belong to
// the drawings and must move with them.
void Step9_Grimspire::addDressingScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    using Self = Step9_Grimspire;
    clip("dooranime_1063").at(1, stop).at(5, stop, call(&Self::newDoorDone));
    clip("quindleentarinroom_994").at(1, stop).at(8, call(&Self::doorConeInDone));
    clip("corwyentarinroom_995").at(1, stop).at(8, stop);
    clip("baby_lookatdressstand__950").at(18, call(&Self::lookAtDressDone));
    clip("baby_sideL_angleexpration__1077").at(19, call(&Self::smileinAglDevilDone));
    // The tease is silenced one frame before the handover, so it does not run on into Corwy's
    // wish.
    clip("baby_sideL_devilexpration__1075").at(24, silence(SOUND_TEASE1)).at(25, call(&Self::devilExpDone));
    // The frame is passed on each loop and counted on loopCntH: the first pass makes it 1 and goes
    // on, the second makes it 2 and calls the method.
    clip("baby_sideL_devilexpration_scaredcorwa_1076")
        .at(1, effect("quindleSkeleton"))
        .at(27, [](Clip& drawing) {
            auto* room = drawing.ancestor<Self>();
            if (room && ++room->loopCntH > 1) room->skelScrryCorwyDone();
        });
    clip("baby_sideL_boodressanime__1080")
        .at(5, effect("tease"))
        .at(17, silence(SOUND_TEASE1))
        .at(28, effect("kiss"))
        .at(42, stop, call(&Self::booDressAnimDone));
    clip("baby_sideL_thumanime_st9_1082").at(19, stop, call(&Self::thumbUpAnimDone));
    clip("baby_lookmackuptable_dressall_01_1083").at(19, stop, call(&Self::lookAtTableDone));
    clip("baby_sideL_dressall_sayok_01_1078")
        .at(25, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(29, stop, call(&Self::quindleTalkDone));

    clip("Corwy_lookatquindle_thumbanime_1005").at(22, stop, call(&Self::thumUpDone));
    clip("Corwy_normal_lookdorrin_1007")
        .at(11, countTo(&Self::loopCntL, 3, call(&Self::lookFingernailsDone)));
    clip("Corwy_normal_think_st9copy_1056").at(12, countTo(&Self::loopCntL, 3, call(&Self::thinkNailDone)));
    clip("Corwy_dressup_wearnails__1008").at(12, stop, call(&Self::wearingNailsDone));
    clip("corwygoneatmaskstand__1018").at(6, stop, call(&Self::goNearMaskDone));
    clip("Corwy_withnails_lookatmask_normal__1026")
        .at(12, countTo(&Self::loopCntL, 2, call(&Self::lookAtMaskDone)));
    clip("Corwy_waremask_step1__1028").at(9, stop, call(&Self::wearingMaskDone));
    clip("corwygoneatquindalwithmask_copy_1030").at(6, stop, call(&Self::backWithMaskDone));
    clip("Corwy_scarquindalwithmaskstep1__1031")
        .at(9, countTo(&Self::loopCntL, 2, call(&Self::scraeWithMaskDone)));
    clip("Corwy_scarquindalwithmaskdropdown__1032").at(17, stop, call(&Self::maskDownDone));
    // The sound of the apology depends on the code being spoken, since Corwy has another line,
    // fr_notGood, that must not say sorry.
    clip("Corwy_saysorry_withnails__1033")
        .at(20,
            [](Clip& drawing) {
                auto* room = drawing.ancestor<Self>();
                if (room && room->corwyTalk.code == "fr_sryToQuindle") room->playEffects("sorryCorvSound");
            })
        .at(35, talkPass(&Self::loopCntL, &Self::corwyTalk, "corwyBox"))
        .at(39, stop, call(&Self::corwyTalkDone));
}

}  // namespace merrimix::grimspire
