// At their new places: a balloon on a string, the boxes, the decorations hung up on the wall; then the
// teacher comes in, gets Quindle's glass spider and asks each of them what they have made.

#include "games/batwicker/level3/step3.h"

namespace merrimix::batwicker {

using namespace cue;

namespace {

// Corwy stands at the left edge, so his bubble is mirrored when it is moved here; Fennet's is set
// unmirrored.
constexpr Point kFennetBubbleByTheWall{590, 196}, kCorwyBubbleByTheWall{104, 200};
constexpr Point kTeacherBubbleAtDoor{660, 145}, kTeacherBubbleWithUs{180, 150};
constexpr Point kQuindleBubbleByTheTeacher{398, 196};

}  // namespace

// The pose changes before she asks, so she already holds the balloon without its string when the
// bubble comes.
void BWStep3::quindleAskForStrng() {
    quindleByWall.gotoAndStop("ExpNormalNoStrng");
    ask(quindle, "fr_strng");
}

// Called from the script of her string animation on its second loop, not from a drop: Quindle goes
// on working while Fennet asks.
void BWStep3::fennetAskForBox() {
    fennet.bubble.clip.moveTo(kFennetBubbleByTheWall);
    fennet.bubble.mirror(false);
    ask(fennet, "fr_box");
}

// Both poses are set back first, because the quarrel over the box has left the two looking at each
// other.
void BWStep3::corwyAskForTowelTubes() {
    fennetByWall.gotoAndStop("normalWithBox");
    corwyByWall.gotoAndStop("normal");
    corwy.bubble.clip.moveTo(kCorwyBubbleByTheWall);
    corwy.bubble.mirror(true);
    ask(corwy, "fr_towelTubes");
}

// Lets the looping string animation run to its end: "secondAni" leads out of the loop, and the
// last frame gives her the pose with the string. The nested clip is reached through the pose
// "putStrng", so that pose must still be showing when this is called.
void BWStep3::quindleAskForHangBalloon() {
    child("quindle4.putStringAni").gotoAndPlay("secondAni");
    ask(quindle, "fr_hangBalloon");
}

void BWStep3::theBalloonAndTheBoxes() {
    onTap(quindle, "fr_sBalloon", "basketMC", [this] {
        // The basket answers several requests in this scene. Besides the request, the hand must be
        // pointing at it, or the tap does nothing.
        if (!handAt(kAtBasket)) return;
        fromBasket(quindle, "bMC", "DsBalloon");
        // The balloon is dropped on Quindle herself and its drop rule checks no frame of the hand,
        // so the hand can go away.
        hand1.gotoAndStop(kNoHint);
        basketMC.gotoAndStop(4);
    });
    answerByDrop(quindle, "fr_sBalloon", "DsBalloon", "quindle4", [this] {
        // The basket is shut as soon as its thing is delivered and stays so through the string and
        // box requests, which do not use it.
        basketMC.setInput(false);
        quindleAskForStrng();
    });
    answerByDrop(quindle, "fr_strng", "Dstrng", "quindle4",
                 [this] { quindleByWall.gotoAndStop("putStrng"); });
    answerByDrop(fennet, "fr_box", "DtwoMC", "fennet3", [this] {
        fennetByWall.gotoAndStop("normalWithBox");
        corwyByWall.gotoAndStop("iWantThisBox");
    });
    answerByDrop(corwy, "fr_towelTubes", "DoneMC", "corwy3",
                 [this] { corwyByWall.gotoAndStop("lookTowelTubes"); });
    // Answered by a tap on Corwy, not by a drop. Fennet is hidden and shut while he snatches the
    // box; teacherCame shows her again and opens her, so the two places have to agree.
    answerByTap(corwy, "fr_holeBox", "corwy3", [this] {
        corwyByWall.gotoAndStop("snatch");
        fennetByWall.setInput(false).hide();
        child("oneMC").show();
    });

    // The balloon is taken from where she holds it. Her pose turns to "normal" in the same step,
    // or she would still be holding what is now in the hand.
    onTap(quindle, "fr_hangBalloon", "hitPlaceTakeBalloon", [this] {
        playEffects("click");
        carrying.take(child("Dballoon2"));
        pointAt(child("hitPlaceHangBalloon"), kAtBalloonHook);
        quindle.mood.wait();
        quindleByWall.gotoAndStop("normal");
        child("hitPlaceTakeBalloon").setInput(false);
    });
    answerByDrop(quindle, "fr_hangBalloon", "Dballoon2", "hitPlaceHangBalloon", kAtBalloonHook, [this] {
        child("hitPlaceHangBalloon").moveTo(kOffStage);
        child("hang3MC").show();
        quindleByWall.gotoAndStop("clap");
        playEffects("clap");
        // Same ending as for the hung bat and ghosts, but with clapping: stop the sound, calm her,
        // clear the shared counter, then draw.
        afterHappyPause([this] {
            sound.stopSound(SOUND_CLAP);
            quindleByWall.gotoAndStop("normal");
            quindle.mood.rest();
            loopCnt = 0;
            hangRandom();
        });
    });
}

void BWStep3::hangRandom() {
    // The pose is set first because this is reached both after a pause and straight from the
    // sticker animation. When draw finds nothing left, "thumbsUp" replaces it, and that
    // animation's last frame leads to quindleAskForGlass.
    quindleByWall.gotoAndStop("normal");
    if (!draw(activityArray5)) quindleByWall.gotoAndStop("thumbsUp");
}

void BWStep3::theHanging() {
    // A hung bat or pair of ghosts makes her laugh; then the next is drawn.
    const auto laughs = [this] {
        quindleByWall.gotoAndStop("laugh");
        playEffects("laugh");
        afterHappyPause([this] {
            sound.stopSound(SOUND_LAUGH);
            quindleByWall.gotoAndStop("normal");
            quindle.mood.rest();
            loopCnt = 0;
            hangRandom();
        });
    };
    onTap(quindle, "fr_hangBat", "basketMC", [this] {
        if (!handAt(kAtBasket)) return;
        fromBasket(quindle, "batMC", "Dbat2");
        // Unlike the balloon, the bat goes to a hook on the wall, so the hand moves on to that
        // place; the drop counts only with the hand on kAtBatHook.
        pointAt(child("hitPlaceHangBat"), kAtBatHook);
        basketMC.nextFrame();
    });
    answerByDrop(quindle, "fr_hangBat", "Dbat2", "hitPlaceHangBat", kAtBatHook, [this, laughs] {
        child("hitPlaceHangBat").moveTo(kOffStage);
        child("hang1MC").show();
        laughs();
    });
    // The two ghosts standing on the table are carried as one copy. Both are hidden on the taking,
    // and the drop shows two hung clips, "hang2MC" and "hang4MC".
    onTap(quindle, "fr_hangGhost", "hitPlaceKeepGhost", [this] {
        child("hitPlaceKeepGhost").setInput(false);
        playEffects("click");
        carrying.take(child("DbothGhost"));
        child("ghost1MC").hide();
        child("ghost2MC").hide();
        pointAt(child("hitPlaceHangGhost"), kAtGhostHook);
    });
    answerByDrop(quindle, "fr_hangGhost", "DbothGhost", "hitPlaceHangGhost", kAtGhostHook, [this, laughs] {
        child("hitPlaceHangGhost").moveTo(kOffStage);
        child("hang2MC").show();
        child("hang4MC").show();
        laughs();
    });
    onTap(quindle, "fr_hString", "basketMC", [this] {
        if (!handAt(kAtBasket)) return;
        fromBasket(quindle, "stickerMC", "DhString");
        hand1.gotoAndStop(kNoHint);
        basketMC.gotoAndStop(3);
    });
    // No pause and no draw here: the sticker animation calls hangRandom itself on its frame 15,
    // after the table has changed on frame 11.
    answerByDrop(quindle, "fr_hString", "DhString", "quindle4", [this] {
        quindleByWall.gotoAndStop("stickSticker");
        basketMC.setInput(false);
    });
}

void BWStep3::quindleAskForGlass() {
    quindleByWall.gotoAndStop("normal");
    ask(quindle, "fr_orangeGlass");
}

void BWStep3::teacherCome() {
    quindleByWall.gotoAndStop("ExpNormalGlass");
    // One frame on opens the door; teacherCame1 steps it back when she is inside. Both steps are
    // relative, so each opening needs its closing.
    door.nextFrame();
    playEffects("doorOpen");
    teacher.appearAs(teacherAtDoor, "comeIn");
    playEffects("appear");
}

// Nothing is asked yet. The "no" animation repeats, and its script counts the passes in
// teacherLoopCnt; the second pass calls teacherCame, which makes the first request.
void BWStep3::teacherCame1() {
    door.prevFrame();
    playEffects("doorClose");
    teacherAtDoor.gotoAndStop("no");
    playEffects("teacherNoSound");
    quindleByWall.gotoAndStop("lookAtTeacher");
    teacher.bubble.clip.moveTo(kTeacherBubbleAtDoor);
    teacherAtDoor.setInput(true);
    teacher.mood.rest();
}

void BWStep3::teacherCame() {
    teacherAtDoor.gotoAndStop("normal");
    quindleByWall.gotoAndStop("ExpNormalGlass");
    corwyByWall.gotoAndStop("normal");
    // Undoes the hiding and the shut input from the snatching. Without the input she could not be
    // tapped later, when the teacher's question is for her.
    fennetByWall.show().gotoAndStop("normalWithBox").setInput(true);
    // Cleared so that the count of the "no" animation begins from 0 if it is played again.
    teacherLoopCnt = 0;
    ask(teacher, "fr_corwy");
    teacherAtDoor.setInput(true);
}

void BWStep3::corwyAskForJar() {
    corwyByWall.gotoAndStop("laugh");
    playEffects("corwyLaugh");
    // The jar is asked for after his laugh has been stopped, so that the request does not overlap
    // with it.
    afterHappyPause([this] {
        sound.stopSound(SOUND_CORWYLAUGH);
        corwyByWall.gotoAndStop("normal");
        loopCnt = 0;
        ask(corwy, "fr_jar");
    });
}

void BWStep3::theTeacher() {
    onTap(quindle, "fr_orangeGlass", "basketMC", [this] {
        if (!handAt(kAtBasket)) return;
        fromBasket(quindle, "glassMC", "Dglass");
        hand1.gotoAndStop(kNoHint);
    });
    // The glass goes back to her own hands first; "giveToTeacher" then plays, and the end of its
    // script lets the teacher in.
    answerByDrop(quindle, "fr_orangeGlass", "Dglass", "quindle4", [this] {
        basketMC.setInput(false);
        quindleByWall.gotoAndStop("giveToTeacher");
    });
    ringWhileAsked(
        {{teacher, "fr_corwy", "ringTeacherByCorwy"}, {quindle, "fr_material", "ringQuindleByTeacher"}});
    onTap(teacher, "fr_corwy", "teacher", [this] {
        if (!handAt(kAtTeacher)) return;
        lift(teacher, teacherAtDoor, child("Dteacher"), child("hitPlaceKeepTeacher"), kAtTeacherPlace);
    });
    // Her arrival starts a long talk without any request: Corwy wants the box, she tells him to
    // choose another, he agrees and thinks, and the last animation calls corwyAskForJar.
    putDownAt(teacher, "fr_corwy", "Dteacher", "hitPlaceKeepTeacher", kAtTeacherPlace,
              [this] { teacher.appearAs(teacherWithUs, "whatHappened"); });
    answerByDrop(corwy, "fr_jar", "DthreeMC", "corwy3", [this] {
        corwyByWall.gotoAndStop("normalWithJar");
        // The teacher is calmed because the next request is Quindle's and the story turns away
        // from her.
        teacher.mood.rest();
        ask(quindle, "fr_material");
    });
    onTap(quindle, "fr_material", "quindle4", [this] {
        if (!handAt(kAtQuindleByWall)) return;
        // Frame 5 is given outright, so the picture of the copy does not depend on how many steps
        // earlier lifts have made.
        lift(quindle, quindleByWall, child("Dquindle").gotoAndStop(5), child("hitPlaceKeepQuindle4"),
             kAtQuindleByTeacher);
    });
    putDownAt(quindle, "fr_material", "Dquindle", "hitPlaceKeepQuindle4", kAtQuindleByTeacher, [this] {
        // The bubble is moved and turned before she is set down, so that it is in place for the
        // requests she makes beside the teacher.
        quindle.bubble.clip.moveTo(kQuindleBubbleByTheTeacher);
        quindle.bubble.mirror(true);
        setDown(quindle, quindleByTeacher, "forYou");
    });
}

// Reached from the end of Quindle's talk, during which the friends were turned to look; all four
// poses are set back before the teacher asks.
void BWStep3::teacherAskForGift1() {
    quindleByTeacher.gotoAndStop("ExpNormalGlass");
    teacherWithUs.gotoAndStop("normal");
    corwyByWall.gotoAndStop("normalWithJar");
    fennetByWall.gotoAndStop("normalWithBox");
    quindle.mood.rest();
    // Her bubble was last placed at the door. It has to follow her here, as this is her first
    // request since she was set down with the children.
    teacher.bubble.clip.moveTo(kTeacherBubbleWithUs);
    ask(teacher, "fr_gift1");
}

void BWStep3::teacherAskForGift2() {
    teacherWithUs.gotoAndStop("ExpNormalGift");
    quindle.mood.rest();
    ask(teacher, "fr_gift2");
}

void BWStep3::quindleAskForObject() {
    quindleByTeacher.gotoAndStop("normal");
    corwyByWall.gotoAndStop("normalWithJar");
    fennetByWall.gotoAndStop("normalWithBox");
    ask(quindle, "fr_object");
}

void BWStep3::theGift() {
    ringWhileAsked({{teacher, "fr_gift2", "ringGiftShelf"}});
    onTap(teacher, "fr_gift1", "hitPlaceTakeGift", [this] {
        // This tap waits for the hand, whereas the taking for "fr_gift2" below depends on the
        // request alone.
        if (!handAt(kAtGift)) return;
        playEffects("click");
        carrying.take(child("Dgift"));
        child("hitPlaceTakeGift").setInput(false);
        hand1.gotoAndStop(kNoHint);
        // Quindle is calmed and the teacher begins to wait, because from now on it is the teacher
        // who is kept waiting for the gift.
        quindle.mood.rest();
        teacher.mood.wait();
        quindleByTeacher.gotoAndStop("normal");
    });
    answerByDrop(teacher, "fr_gift1", "Dgift", "teacher2", [this] { teacherWithUs.gotoAndStop("ThankYou"); });
    onTap(teacher, "fr_gift2", "hitPlaceTakeGift2", [this] {
        playEffects("click");
        // The same copy as for the first request: the gift now leaves the teacher's hands for the
        // shelf, and her pose turns to "normal" so that it is not seen twice.
        carrying.take(child("Dgift"));
        child("hitPlaceTakeGift2").setInput(false);
        pointAt(child("hitPlaceKeepGift"), kAtGiftPlace);
        quindle.mood.rest();
        teacher.mood.wait();
        teacherWithUs.gotoAndStop("normal");
    });
    answerByDrop(teacher, "fr_gift2", "Dgift", "hitPlaceKeepGift", kAtGiftPlace, [this] {
        quindle.mood.rest();
        // The place is cleared from the stage and "gMC" takes over as the gift that stays there.
        // Quindle's pose then starts the talk that leads to quindleAskForObject.
        child("hitPlaceKeepGift").moveTo(kOffStage);
        teacherWithUs.gotoAndStop("normal");
        child("gMC").show();
        quindleByTeacher.gotoAndStop("lookAtMaterial");
    });
    // "DoneMC" already served for Corwy's towel tubes; here it is dropped on "quindle5" under
    // another request, so both rules must keep naming their own request and target.
    answerByDrop(quindle, "fr_object", "DoneMC", "quindle5", [this] {
        quindleByTeacher.gotoAndStop("normalWithObject");
        teacherWithUs.gotoAndStop("goingToMake");
    });
}

// Called after the teacher's speech and again after each child's answer. The poses are set back
// every time, because those who listen have been turned towards the speaker. When no question is
// left, the teacher turns to Quindle and picking up is closed.
void BWStep3::askRandom() {
    quindleByTeacher.gotoAndStop("normalWithObject");
    corwyByWall.gotoAndStop("normalWithJar");
    fennetByWall.gotoAndStop("normalWithBox");
    if (draw(activityArray6)) return;
    teacherWithUs.gotoAndStop("askToQuindle");
    canPick = false;
}

void BWStep3::theQuestions() {
    // A row gives the request, the child to tap, the frame of the hand and the pose in which the
    // child shows the answer. It is captured by value, and its reference still leads to the
    // level's clip.
    struct Question {
        const char* request;
        Clip& child;
        Hint hint;
        const char* shows;
    };
    const Question questions[] = {
        {"fr_askToCorwy", corwyByWall, kAtCorwyToAsk, "lantern"},
        {"fr_askToFennet", fennetByWall, kAtFennetToAsk, "spider"},
    };
    for (const Question& question : questions)
        onTap(teacher, question.request, question.child.name, [this, question] {
            if (!handAt(question.hint)) return;
            // The question being answered has left the list when it was drawn. With two questions,
            // one code remains during the first and picking up stays open; during the second the
            // list is empty, and it is closed.
            if (activityArray6.empty()) canPick = false;  // the last question: nothing more is picked up
            // Each child is asked once. A shut input keeps a second tap from starting the answer
            // again.
            question.child.setInput(false);
            // onTap does no scoring of its own here, so the right act is recorded by hand, as for
            // the skulls on the table.
            rightAct(teacher);
            question.child.gotoAndStop(question.shows);
            teacherWithUs.gotoAndStop("normal");
        });
}

void BWStep3::hangingScripts(Scripts& clip) {
    using cue::stop;
    // Her string loops while the boxes change hands, until Corwy has the box.
    clip("bodyBaby3_4normal_03copy12_457")
        .at(28, stop, call([](Self& level) {
                // The test is for exactly 2, so Fennet asks once although the loop goes on: pass 1
                // gives 1, pass 2 asks, pass 3 gives 3 and does nothing. A test for 2 or more
                // would ask again on each pass.
                if (++level.loopCnt3 == 2) level.fennetAskForBox();
            }),
            playFrom("again"))
        .at(32, stop, send("quindle4", "ExpNormalStrng"));
    // The two clips pass the talk to and fro: Corwy's last frame sends Fennet her refusal, and her
    // last frame calls corwyAskForTowelTubes.
    clip("Mc_Corwynomalfennet1_403")
        .at(6, send("fennet3", "lookAtCorwy"))
        .at(41, stop, send("fennet3", "takeOtherBox"), pose("normal"));
    clip("lunetnormalnocopy_376")
        .at(7, send("corwy3", "lookAtFennet"))
        .at(63, stop, call(&Self::corwyAskForTowelTubes));
    clip("Mc_Corwynomalcopy3_406")
        .at(7, call([](Self& level) {
                level.sound.playSound(SOUND_FENNETLAUGH);
                level.fennetByWall.gotoAndStop("laughAtCorwy");
                // level is itself a reference, so capturing it by reference reaches the level
                // object and stays valid after this handler has returned.
                level.afterHappyPause([&level] {
                    level.sound.stopSound(SOUND_FENNETLAUGH);
                    level.fennetByWall.gotoAndStop("normalWithBox");
                    level.loopCnt = 0;
                    level.ask(level.corwy, "fr_holeBox");
                });
            }))
        .at(19, stop, call([](Self& level) { level.sound.playSound(SOUND_CORWYTENSE); }),
            pose("tenseWithTowelTubes"));
    // The next request is made while he goes on in "snatchLoop", so the box scene does not hold up
    // the hanging of the balloon.
    clip("Mc_Corwynomalcopy4_409").at(12, stop, call(&Self::quindleAskForHangBalloon), pose("snatchLoop"));

    // The decorations go up.
    clip("bodyBaby3_4normal_03copy3_450")
        .at(11, call([](Self& level) { level.tableMC.gotoAndStop(2); }))
        .at(15, stop, call(&Self::hangRandom));
    clip("bodyBaby3_4normal_thumbsup_464")
        .at(7, effect("cheers"))
        .at(25, stop, call(&Self::quindleAskForGlass));
    clip("bodyBaby3_4givetoteacher_471")
        .at(7, effect("talk"))
        .at(44, effect("stopTalk"))
        .at(49, stop, call(&Self::teacherCome));

    // The teacher comes in, and Corwy wants Fennet's box.
    clip("roomin1_285").at(17, stop, call(&Self::teacherCame1));
    // Second pass of the "no" animation: the count goes to 1, then 2, and teacherCame clears it.
    clip("Tchr_stndno_283").at(9, call([](Self& level) {
                                   if (++level.teacherLoopCnt == 2) level.teacherCame();
                               }));
    clip("Tchr_Stndnormalcopy_424")
        .at(4, send("quindle4", "lookAtTeacher"), send("corwy3", "lookAtTeacher"),
            send("fennet3", "lookAtTeacher"))
        .at(33, stop, send("corwy3", "wantHBox"), send("fennet3", "lookAtCorwy"), pose("normal"));
    clip("Mc_CorwynomalIwanthexagon_411").at(48, stop, send("teacher2", "chooseAnother"), pose("normal"));
    clip("Tchr_Stndnormalcopy2_425")
        .at(5, send("corwy3", "lookAtTeacher"), send("fennet3", "lookAtTeacher"))
        .at(62, stop, send("corwy3", "ok2"), pose("normal"));
    // Corwy's answer also sets the other two back to their resting poses, so that they do not stay
    // turned towards the teacher while he thinks.
    clip("Mc_CorwynomalOKcopy2_413")
        .at(6, send("fennet3", "lookAtCorwy"))
        .at(8, effect("corwyOk"))
        .at(24, stop, send("quindle4", "ExpNormalGlass"), send("fennet3", "normalWithBox"), pose("thinking"));
    // Passes are counted only while Corwy's clip is visible. The first pass leaves loopCnt at 1;
    // the second clears it and changes his pose. The counter is shared, so it has to be 0 when the
    // thinking starts, or he would think too briefly.
    clip("Mc_Corwynomalcopy22_414").at(11, call([](Self& level) {
                                           if (!level.corwyByWall.visible || ++level.loopCnt < 2) return;
                                           level.loopCnt = 0;
                                           level.corwyByWall.gotoAndStop("shouldMakeJar");
                                       }));
    clip("Mc_Corwynomalfennet1copy_416").at(57, stop, call(&Self::corwyAskForJar));

    // The gift, and what is left to make something of.
    clip("bodyBaby3_4normal_showingglassspider_357")
        .at(5, send("corwy3", "lookAtTeacher2"), send("fennet3", "lookAtTeacher"))
        .at(7, effect("talk"))
        .at(53, effect("stopTalk"))
        .at(56, stop, call(&Self::teacherAskForGift1));
    clip("Tchr_Stndthinkyou_433")
        .at(5, effect("teacherThanks"))
        .at(29, stop, call(&Self::teacherAskForGift2));
    // The flag is raised just before the tense pose, so that the next clip can tell this moment of
    // the story from a tense mood that comes from waiting.
    clip("bodyBaby3_4normal_03copy20_338")
        .at(37, stop, call([](Self& level) { level.canTense = true; }), pose("tense"));
    // Takes the clip itself and not the level, because it must stop that clip. The level is looked
    // up from it, and nothing happens when there is none above it or the flag is down. The flag is
    // lowered again so that the story moves on once.
    clip("bodyBaby3_4tense_03copy_330").at(11, [](Clip& tense) {
        auto* level = tense.ancestor<Self>();
        if (!level || !level->canTense) return;
        tense.stop();
        level->canTense = false;
        level->quindleByTeacher.gotoAndStop("thereIsNothing");
    });
    // The friends look on from frame 7, her talk ends on frame 61, and the teacher's reply is sent
    // in the same step, so there is no gap between the two.
    clip("bodyBaby3_4normal_thereisnothing_339")
        .at(7, send("corwy3", "lookAtTeacher2"), send("fennet3", "lookAtTeacher"))
        .at(10, effect("talk"))
        .at(61, stop, effect("stopTalk"), send("teacher2", "noChoice"), pose("normal"));
    clip("Tchr_Stndnormalcopy3_426").at(57, stop, send("quindle5", "ok"), pose("normal"));
    clip("bodyBaby3_4normal_ok_344").at(9, effect("ok")).at(25, stop, call(&Self::quindleAskForObject));

    // The teacher's questions, and her praise of Quindle's idea.
    clip("Tchr_Stndnormalcopy4_428")
        .at(5, send("corwy3", "lookAtTeacher2"), send("fennet3", "lookAtTeacher"),
            send("quindle5", "lookAtTeacher"))
        .at(65, stop, call(&Self::askRandom), pose("normal"));
    // Both answers end by calling askRandom, which either asks the other child or lets the teacher
    // turn to Quindle.
    clip("Mc_Corwynomaljar_o__lanterns_418")
        .at(7, send("quindle5", "lookAtCorwy"))
        .at(46, stop, call(&Self::askRandom));
    clip("lunetnormalmakeSpider_379")
        .at(8, send("quindle5", "lookAtFennet"))
        .at(53, stop, call(&Self::askRandom));
    clip("Tchr_Stndnormalcopy7_431")
        .at(6, send("corwy3", "lookAtTeacher2"), send("fennet3", "lookAtTeacher"),
            send("quindle5", "lookAtTeacher"))
        .at(64, stop, send("quindle5", "thinkWithObject"), pose("normal"));
    // Two passes of thinking before the idea comes, counted in loopCnt and cleared at once for
    // whoever counts next.
    clip("bodyBaby3_4normal_think1_350").at(11, call([](Self& level) {
                                                if (++level.loopCnt < 2) return;
                                                level.loopCnt = 0;
                                                level.quindleByTeacher.gotoAndStop("surprise");
                                            }));
    clip("bodyBaby3_4normal_okcopy_351")
        .at(13, effect("talk"))
        .at(40, effect("stopTalk"))
        .at(45, stop, send("teacher2", "creative"), pose("normalWithObject"));
    clip("Tchr_Stndnormalcopy5_432").at(69, stop, send("quindle5", "thankYou"), pose("normal"));
    // The last link of the chain: her thanks finish on frame 28, and the level ends from there
    // without another request.
    clip("bodyBaby3_4normal_thanku_352").at(10, effect("yes")).at(28, stop, call(&Self::endGameLevel));
}

}  // namespace merrimix::batwicker
