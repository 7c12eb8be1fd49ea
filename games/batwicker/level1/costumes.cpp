// Lorvie comes in, and the two friends make their costumes: Quindle's T-shirt with a paper pumpkin,
// Lorvie's skirt with spiders, and a black card, which at last go up on the costume stand.

#include "games/batwicker/level1/step1.h"

namespace merrimix::batwicker {

using namespace cue;

namespace {

// Lorvie's bubble is one clip that this code moves about: to the door in lorvieAskForQuindle, to
// kBubbleBeside when the orange paper lands and again when she returns with the dress, and to the
// cupboard once she is put there. A move has to come before the next askA, or the request would
// show at her last place.
constexpr Point kBubbleAtDoor{676, 104}, kBubbleBeside{545.75, 225.1}, kBubbleAtCupboard{570.45, 180.55};
constexpr double kInFrontOfQuindle = 273.1, kByTheWindow = 66.6;

}  // namespace

// Moving Lorvie takes two handlers, a tap that lifts her and a drop that sets her down. Only the
// drop calls rightAct, so the request stays open while she is carried. The requests here run
// fr_quindle, fr_oPaper, fr_openCupboard, fr_cupboard, and then pass to Quindle with fr_blackPen3.
void BWStep1::lorvieComes() {
    ringWhileAsked({{lorvie, "fr_quindle", "ringLorvieMat"},
                    {lorvie, "fr_cupboard", "ringCupboard"},
                    {lorvie, "fr_quindle2", "ringLorvieMat"}});
    onTap(lorvie, "fr_quindle", "lorvie", [this] {
        // The frame of the pointing hand doubles as the state of the story. actHintA sets this
        // frame when Lorvie's bubble asks for fr_quindle, so a tap that comes earlier does
        // nothing.
        if (!handAt(kAtLorvieAtDoor)) return;
        playEffects("click");
        // Frame 1 is set explicitly because the same Dlorvie clip goes to frame 2 when she walks
        // back with the dress.
        carryTo(lorvie, child("Dlorvie").gotoAndStop(1), child("hitPlaceKeepLorvie"), kAtLorvieSeat);
        lorvieAtDoor.show().gotoAndStop("blank");
    });
    onDrop(
        "Dlorvie", "hitPlaceKeepLorvie", [this] { return handAt(kAtLorvieSeat); },
        [this] {
            rightAct(lorvie);
            lorvie.appearAs(lorvieBeside, "whatHappend");
        });

    answerByDrop(quindle, "fr_oPaper", "DoMC", "hitPlaceInFrontQuindle", kAtQuindlesTable, [this] {
        baby.gotoAndStop("normal");
        child("threeMC").show();
        bubbleA.moveTo(kBubbleBeside);
        askA("fr_openCupboard");
    });
    answerByTap(lorvie, "fr_openCupboard", "hitPlaceCupboard", [this] {
        lorvieBeside.gotoAndStop("normal");
        // This step forward is undone by the prevFrame in the fr_quindle2 tap. Neither names a
        // frame, so the two have to stay paired.
        cupboard.nextFrame();
        playEffects("doorOpen");
        askA("fr_cupboard");
    });
    onTap(lorvie, "fr_cupboard", "lorvie2", [this] {
        if (!handAt(kAtLorvie)) return;
        playEffects("click");
        carryTo(lorvie, child("Dlorvie").gotoAndStop(1), child("hitPlaceKeepLorvieNearCupboard"),
                kAtLorvieByCupboard);
        lorvieBeside.show().gotoAndStop("blank").setInput(false);
        lorvieBeside.hide();
    });
    onDrop(
        "Dlorvie", "hitPlaceKeepLorvieNearCupboard", [this] { return handAt(kAtLorvieByCupboard); },
        [this] {
            rightAct(lorvie);
            bubbleA.moveTo(kBubbleAtCupboard);
            lorvie.appearAs(lorvieAtCupboard, "searching");
            askH("fr_blackPen3");
        });
}

void BWStep1::lorvieAskForQuindle() {
    // Steps back the door that phoneDone stepped forward.
    door.prevFrame();
    lorvieAtDoor.gotoAndStop("normal").setInput(true);
    bubbleA.moveTo(kBubbleAtDoor);
    lorvie.appearAs(lorvieAtDoor, "normal");
    askA("fr_quindle");
}

void BWStep1::quindleAskForOrangePaper() {
    baby.gotoAndStop("normal");
    lorvieBeside.gotoAndStop("normal");
    askH("fr_oPaper");
}

// From the drawn pumpkin to the finished shirt. Each handler answers one request, and the next
// request comes either from the handler itself or from the end of the animation it starts, by way
// of costumeScripts. The order of registration therefore doesn't set the order of play; the open
// request does.
void BWStep1::pumpkinAndTshirt() {
    answerByDrop(quindle, "fr_blackPen3", "Dpen1", "quindle.hitMC", [this] {
        drawing("drawPumpkin", {&quindleTable, &child("threeMC")});
    });
    answerByDrop(quindle, "fr_scissor2", "Dscissor", "quindle.hitMC", [this] {
        drawing("cutPumpkin", {&quindleTable, &child("threeMC")});
        // The scissors stay without input until actHintH turns it on again for a request that
        // needs them.
        scissor.setInput(false);
    });
    onTap(lorvie, "fr_quindle2", "lorvie3", [this] {
        if (!handAt(kAtLorvieAtCupboard)) return;
        playEffects("click");
        lift(lorvie, child("Dlorvie").gotoAndStop(2));  // with the dress that she found
        // The first drop target for Lorvie is used again at a new place. Both drop handlers listen
        // for Dlorvie on hitPlaceKeepLorvie, and only the hand's frame tells them apart:
        // kAtLorvieSeat for the first arrival, kAtLorvieSeatAgain for this return. With one shared
        // frame, both conditions would hold at once.
        child("hitPlaceKeepLorvie").moveTo({438, 324.75});
        pointAt(child("hitPlaceKeepLorvie"), kAtLorvieSeatAgain);
        lorvieAtCupboard.show().gotoAndStop("blank").setInput(false);
        lorvieAtCupboard.hide();
        cupboard.prevFrame();
        playEffects("doorClose");
    });
    onDrop(
        "Dlorvie", "hitPlaceKeepLorvie", [this] { return handAt(kAtLorvieSeatAgain); },
        [this] {
            rightAct(lorvie);
            bubbleA.moveTo(kBubbleBeside);
            lorvie.appearAs(lorvieBeside, "normal");
            child("bMC").show().setInput(true);
            skirt.show();
            quindle.expect("fr_keepPumpkin");  // no bubble: the hand shows the cut pumpkin
            quindle.mood.setWaiting(false);
            // The hint is set here because this request has no bubble whose script would call
            // actHintH. The tap on oneMC checks for this very frame.
            pointAt(child("oneMC"), kAtCutPumpkin);
        });
    // The tap is half of the answer: it swaps the flat oneMC for the carried Dpumpkin and moves
    // the hint on. The drop below checks the new frame, so the two halves can only happen in this
    // order.
    onTap(quindle, "fr_keepPumpkin", "oneMC", [this] {
        if (!handAt(kAtCutPumpkin)) return;
        playEffects("click");
        child("oneMC").hide().setInput(false);
        carrying.take(child("Dpumpkin"));
        pointAt(child("hitPlaceKeepPumpkin"), kAtPumpkinPlace);
    });
    onDrop(
        "Dpumpkin", "hitPlaceKeepPumpkin", [this] { return handAt(kAtPumpkinPlace); },
        [this] {
            rightAct(quindle);
            child("pumpkin2").show();
            lorvieBeside.gotoAndStop("canYouStick");
        });

    answerByDrop(quindle, "fr_tshirt", "DbMC", "hitPlaceInFrontQuindle", kAtTableForShirt, [this] {
        baby.gotoAndStop("normal");
        twoMC.show();
        askH("fr_glue");
    });
    answerByDrop(quindle, "fr_glue", "Dglue", "quindle.hitMC", [this] {
        drawing("useGlue", {&quindleTable, &twoMC});
        lorvieBeside.gotoAndStop("thinking");
    });
    // Quindle's animation goes on while Lorvie is already asking, so the two friends work side by
    // side from here until glueDone.
    answerByDrop(quindle, "fr_pumpkin2", "Dpumpkin2", "quindle.hitMC", [this] {
        drawing("stickStickerP", {&quindleTable, &twoMC});
        askA("fr_glue");
    });
    // The code fr_glue is used by both friends. The handlers are told apart by the asker and by
    // the drop target, quindle.hitMC or lorvie2.hitMC.
    answerByDrop(lorvie, "fr_glue", "Dglue", "lorvie2.hitMC", [this] {
        // The phone's ring has been counting in loopCnt, and nothing has cleared it since. After
        // six rings it would stand at 6, the first gluing pass would make it 7, and the test for
        // fewer than 4 would fail at once, ending the gluing after one pass.
        loopCnt = 0;
        lorvieBeside.gotoAndStop("usingGlue");
        lorvieTable.hide();
        skirt.hide();
    });
    answerByDrop(quindle, "fr_finalTshirt", "DtwoMC", "hitPlaceFinal", kAtDressForShirt, [this] {
        dress.show();
        baby.gotoAndStop("hurray2");
        lorvieBeside.gotoAndStop("laugh");
        sound.playSound(SOUND_LORVIELAUGH);
        afterHappyPause([this] { shirtDone(); });
    });
}

void BWStep1::afterDrawingPumpkin() {
    baby.gotoAndStop("normal");
    // The black pen left the stand on frame 2, so one step back gives frame 1, the stand with
    // nothing taken. The white pen leaves frame 3, which is why afterWriting names frame 1
    // instead.
    stand.prevFrame();
    quindleTable.show();
    // drawing hid threeMC for the animation; it comes back one frame on, as the pumpkin after the
    // pen.
    child("threeMC").show().nextFrame();
    askH("fr_scissor2");
}

void BWStep1::afterCuttingPumpkin() {
    baby.gotoAndStop("normal");
    scissor.show().setInput(false);
    quindleTable.show();
    child("oneMC").show();
    playEffects("stopScissor");
    askA("fr_quindle2");
}

void BWStep1::quindleAskForTshirt() {
    baby.gotoAndStop("normal");
    lorvieBeside.gotoAndStop("normal");
    child("bMC").setInput(true);
    // Only x changes, and it is not set back: the later drops of the shirt, the card and the punch
    // use the target at this place.
    child("hitPlaceInFrontQuindle").x = kInFrontOfQuindle;
    askH("fr_tshirt");
}

void BWStep1::wantToStickPumpkin() {
    baby.gotoAndStop("normal");
    lorvieBeside.gotoAndStop("normal");
    quindleTable.show();
    twoMC.show().gotoAndStop(1);
    glue.show();
    askH("fr_pumpkin2");
}

// Runs on the fourth pass of Lorvie's gluing animation. It brings back what both drawing and the
// fr_glue handlers hid, and only after the happy pause gives twoMC input, so the shirt can't be
// dragged off during the clapping.
void BWStep1::glueDone() {
    baby.gotoAndStop("clap");
    lorvieBeside.gotoAndStop("laugh");
    sound.playSound(SOUND_CLAP);
    sound.playSound(SOUND_LORVIELAUGH);
    for (Clip* shown : {&glue, &quindleTable, &lorvieTable, &skirt}) shown->show();
    twoMC.show().gotoAndStop(2);
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        sound.stopSound(SOUND_LORVIELAUGH);
        baby.gotoAndStop("normal");
        lorvieBeside.gotoAndStop("normal");
        twoMC.setInput(true);
        loopCnt = 0;
        askH("fr_finalTshirt");
    });
}

void BWStep1::shirtDone() {
    sound.stopSound(SOUND_LORVIELAUGH);
    lorvieBeside.gotoAndStop("normal");
    // The spider animation asks for the ghosts only on the pass where loopCnt becomes exactly 1.
    // Left at 1, the counter would go to 2 and on upwards, the request would never come, and the
    // story would stand still.
    loopCnt = 0;
    lorvieAskForSpider();
}

void BWStep1::lorvieAskForSpider() {
    baby.gotoAndStop("normal");
    lorvieBeside.setInput(true);
    askA("fr_spider");
}

// The two friends' loops release each other. Lorvie's spider loop asks for the ghosts on its first
// pass; the ghost loop sends Lorvie's stickingAni on at its second pass, which leads to fr_invert;
// and the tap on the skirt sends Quindle's ghostPlaying on to its own second part.
void BWStep1::spidersAndGhosts() {
    answerByDrop(lorvie, "fr_spider", "Dspider1", "lorvie2.hitMC", [this] {
        lorvieBeside.gotoAndStop("stickSpider");
        lorvieTable.hide();
        skirt.hide();
    });
    answerByDrop(quindle, "fr_bothGhost", "DbothGhost", "quindle.hitMC",
                 [this] { baby.gotoAndStop("crashGhost"); });
    answerByTap(lorvie, "fr_invert", "hitPlaceSkirt", [this] {
        skirt.setInput(false).nextFrame();
        lorvieBeside.gotoAndStop("normal");
        child("quindle.ghostPlaying").gotoAndPlay("secondAni");
        // The ghost loop has already counted loopCnt1 to 2 or more. The loop for fr_glue2 acts
        // only when it becomes 1, so without this reset Quindle would never start to think.
        loopCnt1 = 0;
        quindle.mood.rest();
        askA("fr_glue2");
    });
    answerByDrop(lorvie, "fr_glue2", "Dglue", "lorvie2.hitMC", [this] {
        lorvieBeside.gotoAndStop("usingGlue2");
        lorvieTable.hide();
        skirt.hide();
    });
}

void BWStep1::quindleAskForGhost() {
    baby.gotoAndStop("normal");
    bothGhost.setInput(true);
    quindleTable.show();
    lorvieTable.hide();
    // The skirt is still hidden from the fr_spider drop, so the change of frame is not seen until
    // lorvieAskToInvert shows it.
    skirt.nextFrame();
    askH("fr_bothGhost");
}

void BWStep1::lorvieAskToInvert() {
    lorvieBeside.gotoAndStop("normal");
    lorvieTable.show();
    skirt.show();
    askA("fr_invert");
}

void BWStep1::quindleAskForBlackCard() {
    baby.gotoAndStop("normal");
    lorvieBeside.gotoAndStop("normal");
    child("bCard").setInput(true);
    for (Clip* shown : {&quindleTable, &lorvieTable, &skirt, &glue}) shown->show();
    askH("fr_bCard");
}

// The requests run fr_bCard, fr_whitePen, fr_spider2, fr_glueAgain, fr_allPunch, fr_redPunch and
// fr_hang. The first and fifth open the next request in the handler; the others wait for an
// animation to end or to pass a given frame.
void BWStep1::theCard() {
    answerByDrop(quindle, "fr_bCard", "DbCard", "hitPlaceInFrontQuindle", kAtTableForCard, [this] {
        blackCard.show();
        baby.gotoAndStop("normal");
        askH("fr_whitePen");
    });
    answerByDrop(quindle, "fr_whitePen", "Dpen2", "quindle.hitMC", [this] {
        drawing("writing", {&quindleTable, &blackCard});
    });
    answerByDrop(lorvie, "fr_spider2", "Dspider2", "lorvie2.hitMC", [this] {
        lorvieBeside.gotoAndStop("stickSpider2");
        lorvieTable.hide();
        skirt.hide();
    });
    answerByDrop(quindle, "fr_glueAgain", "Dglue", "quindle.hitMC", [this] {
        // twoMC is hidden too and glueDone2 doesn't show it again, since the shirt has been on the
        // stand since fr_finalTshirt.
        drawing("useGlue2", {&quindleTable, &blackCard, &twoMC});
    });
    onDrop(
        "DallPunch", "hitPlaceInFrontQuindle", [this] { return quindle.asks("fr_allPunch"); },
        [this] {
            rightAct(quindle);
            baby.gotoAndStop("normal");
            // The second step of the card: afterWriting made the first, and stickingDone then goes
            // straight to frame 4.
            blackCard.nextFrame();
            askH("fr_redPunch");
        });
    answerByDrop(quindle, "fr_redPunch", "DrHand", "quindle.hitMC", [this] {
        drawing("stickRedPunch", {&quindleTable, &blackCard});
    });
    onDrop(
        "Dskirt", "hitPlaceFinal", [this] { return lorvie.asks("fr_hang"); },
        [this] {
            // The skirt is the last thing carried in this level, so picking is switched off before
            // the closing talk begins.
            canPick = false;
            rightAct(lorvie);
            lorvieBeside.gotoAndStop("dressReady");
            dress.nextFrame();
        });
}

void BWStep1::afterWriting() {
    lorvieBeside.gotoAndStop("laugh4");
    baby.gotoAndStop("clap4");
    sound.playSound(SOUND_CLAP);
    sound.playSound(SOUND_LORVIELAUGH);
    stand.gotoAndStop(1);
    quindleTable.show();
    lorvieTable.show();
    blackCard.nextFrame().show();
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        sound.stopSound(SOUND_LORVIELAUGH);
        baby.gotoAndStop("normal");
        lorvieBeside.gotoAndStop("normal");
        // Both counters have been used by the spider, ghost and glue loops and are needed again.
        // With loopCnt left at 1, the red punch would be stuck in one pass instead of two; with
        // loopCnt1 above 0, Lorvie's second spider would never lead to fr_glueAgain.
        loopCnt = loopCnt1 = 0;
        quindle.mood.rest();
        askA("fr_spider2");
    });
}

void BWStep1::quindleAskForGlueAgain() {
    quindleTable.show();
    askH("fr_glueAgain");
}

void BWStep1::glueDone2() {
    baby.gotoAndStop("normal");
    for (Clip* shown : {&glue, &quindleTable, &blackCard}) shown->show();
    // An absolute frame, unlike the nextFrame steps before it, so the skirt ends up right whatever
    // frame it was on.
    skirt.gotoAndStop(4);
    askH("fr_allPunch");
}

void BWStep1::stickingDone() {
    baby.gotoAndStop("clap");
    lorvieBeside.gotoAndStop("normal");
    sound.playSound(SOUND_CLAP);
    blackCard.gotoAndStop(4).show();
    quindleTable.show();
    lorvieTable.show();
    skirt.show().gotoAndStop(4);
    afterHappyPause([this] { spiderStuck(); });
}

void BWStep1::spiderStuck() {
    sound.stopSound(SOUND_CLAP);
    baby.gotoAndStop("normal");
    lorvieBeside.gotoAndStop("tomorrow");
}

void BWStep1::hangSkirt() {
    baby.gotoAndStop("normal");
    skirt.setInput(true);
    askA("fr_hang");
}

// Ties frames of the animations to the story. In the conversations, the speaker's clip turns the
// listener towards her a few frames in and, on its last frame, stops and sends the listener the
// pose with the reply. A clip that ends a talk calls a method that opens the next request instead.
void BWStep1::costumeScripts(Scripts& clip) {
    using cue::stop;
    // Lorvie comes in, and they talk over what to wear.
    clip("lorviein_754").at(7, stop, call(&Self::lorvieAskForQuindle));
    clip("LorvieD1copy2_639")
        .at(5, send("quindle", "sadLookAtLorvie"))
        .at(39, stop, send("quindle", "whatToWear"), pose("normal"));
    clip("bodyBabythinkcopy_725")
        .at(4, send("lorvie2", "lookAtQuindle"))
        .at(5, effect("talk"))
        .at(44, stop, effect("stopTalk"), send("lorvie2", "thinkForCraftsA"), pose("sadLookAtLorvie"));
    clip("Lorviethink1copy_763").at(25, stop, pose("makeCostumes"));
    clip("LorvieD2copy3_640")
        .at(5, send("quindle", "lookAtLorvie"))
        .at(55, stop, send("quindle", "hurray"), pose("normal"));
    clip("bodyBabyhurray_726")
        .at(2, effect("hurray"))
        .at(13, stop, send("lorvie2", "uMakeHalloween"), pose("normal"));
    clip("LorvieD1copy_641")
        .at(4, send("quindle", "lookAtLorvie"))
        .at(51, stop, send("quindle", "ok"), pose("lookAtQuindle"));
    clip("bodyBabyok_728").at(7, effect("yes")).at(30, stop, call(&Self::quindleAskForOrangePaper));

    // The pumpkin, and the dress in the cupboard.
    clip("Lorviesearchcopy_650").at(10, stop, pose("ExpNormalDress"));
    clip("bodyBabynormalpumpkinshape_731").at(51, stop, call(&Self::afterDrawingPumpkin));
    // Lorvie finds the dress at frame 11, while the cutting goes on to frame 26. She is thus
    // already showing it when afterCuttingPumpkin asks for fr_quindle2.
    clip("bodyBabynormalpumpkinshapecut_732")
        .at(3, effect("scissor"))
        .at(11, send("lorvie3", "foundDress"))
        .at(19, effect("stopScissor"))
        .at(26, stop, call(&Self::afterCuttingPumpkin));

    // The T-shirt.
    clip("LorvieD1copy3_757")
        .at(3, send("quindle", "lookAtLorvie"))
        .at(51, stop, send("quindle", "ok2"), pose("normal"));
    clip("bodyBabyokcopy_734")
        .at(7, send("lorvie2", "lookAtQuindle"))
        .at(8, effect("yes"))
        .at(24, stop, call(&Self::quindleAskForTshirt));
    clip("bodyBabynormalt_shirt_735").at(25, stop, call(&Self::wantToStickPumpkin));
    clip("bodyBabynormalt_shirtcopy3_739").at(21, stop, playFrom("again")).at(24, stop);
    clip("Lorvienormalglue_765").at(9, [](Clip& glueing) {
        auto* level = glueing.ancestor<Self>();
        if (!level) return;
        // Passes one to three make loopCnt 1, 2 and 3 and start again from frame 1; the fourth
        // makes it 4, clears it and finishes the gluing.
        if (++level->loopCnt < 4) return playFrom(1)(glueing);
        level->loopCnt = 0;
        level->glueDone();
    });
    clip("bodyBabyhurraycopy2_741").at(2, effect("hurray")).at(10, stop, pose("normal"));

    // Spiders, ghosts and the skirt turned over.
    clip("Lorvienormalcopy3_769")
        .at(15, call([](Self& level) {
                if (++level.loopCnt == 1) level.quindleAskForGhost();
            }),
            playFrom("again"))
        .at(22, stop, call(&Self::lorvieAskToInvert));
    clip("bodyBabyghost1_742")
        .at(6, effect("peeble"))
        .at(9, stop, playFrom("again"), call([](Self& level) {
                // Testing for equality makes this happen once, although the loop keeps counting:
                // the third pass gives 3 and does nothing.
                if (++level.loopCnt1 == 2) level.child("lorvie2.stickingAni").gotoAndPlay("secondAni");
            }))
        .at(30, stop, call([](Self& level) { level.bothGhost.show().setInput(false); }),
            send("quindle", "normal"));
    clip("Lorvienormalinvertglue_772")
        .at(9, call([](Self& level) {
                if (++level.loopCnt1 == 1) level.baby.gotoAndStop("think2");
            }),
            playFrom(1));
    clip("bodyBabythinkcopy3_743").at(9, call([](Self& level) {
                                          // Counts in loopCnt2 because Lorvie's glue loop, which
                                          // has no stop of its own, is still raising loopCnt1 at
                                          // the same time.
                                          if (++level.loopCnt2 >= 2)
                                              level.baby.gotoAndStop("makeRemainingCraft");
                                      }));
    clip("bodyBabyletmefinish_744")
        .at(8, effect("talk"))
        .at(53, stop, effect("stopTalk"), call(&Self::quindleAskForBlackCard));

    // The black card, the second spider and the red hand.
    clip("bodyBabynormalhappyh_745").at(39, stop, call(&Self::afterWriting));
    clip("Lorvienormalinvert_773")
        .at(14, call([](Self& level) {
                if (++level.loopCnt1 == 1) level.quindleAskForGlueAgain();
            }),
            playFrom("again"))
        .at(21, stop);
    clip("bodyBabynormalhappyhglue_746").at(28, stop, call(&Self::glueDone2));
    clip("bodyBabynormalt_shirtcopy_740")
        .at(18, stop,
            [](Clip& sticking) {
                // The clip has stopped on frame 18, so it must be sent on explicitly. From 0, the
                // first pass gives 1 and goes back to "again"; the second gives 2 and goes to
                // frame 19, from where it runs to frame 21 and stickingDone.
                if (auto* level = sticking.ancestor<Self>())
                    playFrom(++level->loopCnt < 2 ? Frame("again") : Frame(19))(sticking);
            })
        .at(21, stop, call(&Self::stickingDone));

    // The end.
    clip("LorvieD1break_774")
        .at(4, send("quindle", "lookAtLorvie"))
        .at(50, stop, send("quindle", "ok3"), pose("normal"));
    clip("bodyBabyokcopy3_747").at(7, effect("ok")).at(22, stop, call(&Self::hangSkirt));
    clip("LorvieD1Anythingforcopy_775")
        .at(3, send("quindle", "lookAtLorvie"))
        .at(44, stop, send("quindle", "wow"), pose("normal"));
    clip("bodyBabywow_748").at(4, effect("wow")).at(20, stop, pose("thankYou"));
    clip("bodyBabyThankyousis_750")
        .at(6, send("lorvie2", "lookAtQuindle"))
        .at(8, effect("thankx"))
        .at(38, stop, send("lorvie2", "anythingForYou"), pose("normal"));
    clip("LorvieD1Anythingfor_776").at(48, stop, call(&Self::endTheLevel));
}

}  // namespace merrimix::batwicker
