// The second crafts: three tasks in a drawn order, Quindle's face and black marker, Fennet's missing
// marker, Corwy's pipe, jar and green paper, and Fennet's visit to the teacher with her spider.

#include "games/batwicker/level4/step4.h"

namespace merrimix::batwicker {

using namespace cue;

namespace {

// The teacher's bubble has two spots because she asks from two places: fennetsVisit moves it
// beside Fennet before "fr_place", and putRick moves it back to the front.
constexpr Point kFennetBubbleByTeacher{620, 200}, kTeacherBubbleByFennet{690, 120},
    kTeacherBubbleFront{170, 116};  // its tail on her head, clear of Quindle beside her
constexpr Point kFennetSeat{620, 270};
// Back on Corwy's desk after his gluing, the jar with stickers stands at its left end, apart from its spot
// by his right hand, where it looked as if it were there already. The new pipe cleaners that he asks for lie
// on the floor where the first ones lay, for on his little desk every spot is at his hands, where they looked
// already given.
constexpr Point kJarAtTheDesksEnd{372, 306}, kPipeOnTheFloor{402, 420};

/// A loop that calls `then` at the end of its first pass, counted in `counter`, and repeats.
template <class Then>
Action firstPass(int BWStep4::*counter, Then then) {
    // The counter goes on rising, so `then` runs only when it reaches 1: from 0, the first pass
    // calls it and the passes that give 2, 3 and so on merely repeat. To make a loop act anew, its
    // counter has to be set to 0 before it starts. Without a level above it the clip is left
    // alone.
    return [counter, then](Clip& looping) {
        auto* level = looping.ancestor<BWStep4>();
        if (!level) return;
        if (++(level->*counter) == 1) then(*level);
        playFrom("again")(looping);
    };
}

}  // namespace

// Called from the first pass of three gluing loops, so each finished craft starts the next one
// while its own loop plays on. When the group is used up, the story goes on with Quindle's face,
// and the things that her gluing hid are shown again.
void BWStep4::randomOrder2() {
    if (draw(activityArray5)) return;
    quindleSeated.gotoAndStop("normal");
    showAll({"threeMC", "glue", "quindleTable"});
    ask(quindle, "fr_face");
}

void BWStep4::fennetGetTense() {
    // Brings back the table and the spider, both hidden since "fr_eyes" was answered, with the
    // spider now on frame 10; fennetDone later moves it to 11.
    fennetSeated.gotoAndStop("tenseLook");
    showAll({"fennetTable"});
    spider3.gotoAndStop(10).show();
}

void BWStep4::fennetAskForWhiteMarker() {
    fennetSeated.gotoAndStop("normal");
    showAll({"threeMC"});
    ask(fennet, "fr_whiteMarker");
}

void BWStep4::quindleLaughAfterSee() {
    // First of two linked pauses: laugh, then clap, then the question for the black marker. Each
    // callback stops its own sound before the next step, so the laugh does not run on under the
    // clapping.
    quindleSeated.gotoAndStop("laugh3");
    sound.playSound(SOUND_LAUGH);
    afterHappyPause([this] {
        sound.stopSound(SOUND_LAUGH);
        quindle.mood.rest();
        // Fennet's sketching loop adds to this same counter, so it holds whatever number of passes
        // she has made by now.
        loopCnt = 0;
        clapAfterLaugh();
    });
}

void BWStep4::clapAfterLaugh() {
    quindleSeated.gotoAndStop("clap3");
    sound.playSound(SOUND_CLAP);
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        quindleSeated.gotoAndStop("normal");
        quindle.mood.rest();
        loopCnt = 0;
        ask(quindle, "fr_blackSketch");
    });
}

void BWStep4::corwyAskForOPipe() {
    corwySeated.gotoAndStop("normal");
    // pipeMC has two roles. In the first task it is hidden until the drop puts it on the desk as
    // the result; here the same clip is moved to the floor and made pressable as the thing to pick
    // up.
    child("pipeMC").moveTo(kPipeOnTheFloor);
    jar2.moveTo(kJarAtTheDesksEnd);
    showAll({"pipeMC", "glue2", "corwyTable", "jar2"});
    child("pipeMC").pressableAsWhole();
    ask(corwy, "fr_oPipe");
}

void BWStep4::quindleAskForRick() {
    quindleSeated.gotoAndStop("normal");
    showAll({"blackSketch", "quindleTable"});
    threeMC.gotoAndStop(10).show();
    ask(quindle, "fr_rick");
}

void BWStep4::corwyAskForGreen() {
    corwySeated.gotoAndStop("normal");
    // Ends the blowing that began when Quindle was asked for the rickrack, together with the pose
    // that went with it.
    playEffects("stopBlow");
    ask(corwy, "fr_gPaper");
}

void BWStep4::fennetDone() {
    spider3.gotoAndStop(11).show();
    showAll({"whiteSketch", "fennetTable"});
    fennetSeated.gotoAndStop("hurray");
}

void BWStep4::fennetAskForTeacher() {
    fennetSeated.gotoAndStop("normal");
    ask(fennet, "fr_teacher");
}

void BWStep4::fennetAskForFinalPlace() {
    teacherByFennet.gotoAndStop("normal");
    fennetByTeacher.gotoAndStop("normal");
    ask(fennet, "fr_pick2");
}

void BWStep4::putRick() {
    // The three may still be in the poses they took to look on or to talk, so they are reset
    // before the next question.
    for (Clip* pose : {&quindleSeated, &corwySeated, &teacherFront}) pose->gotoAndStop("normal");
    ask(quindle, "fr_placeRick");
    teacher.bubble.clip.moveTo(kTeacherBubbleFront);
}

// Only registers handlers; the order here is not the order of play. Each one counts only while its
// code is asked, and many ask the next code themselves, as "fr_pipe" leads to "fr_glue2". Where a
// handler asks nothing, the animation it starts carries the story on through craftScripts.
void BWStep4::theSecondCrafts() {
    ringWhileAsked({{corwy, "fr_keepJar", "ringJarSpot"}, {corwy, "fr_pipe", "ringPipeSpot"}});
    answerByTap(quindle, "fr_doHorizontal", "twoMC", [this] {
        quindleSeated.gotoAndStop("normal");
        twoMC.setInput(false).hide();
        threeMC.gotoAndStop(4).show();
        ask(quindle, "fr_glue3");
    });
    // "Dglue" is also the answer to "fr_glue4" on the same pose; the asked code alone decides
    // which gluing follows.
    byDrop(quindle, "fr_glue3", "Dglue", quindleSeated, [this] {
        quindleSeated.gotoAndStop("putGlue3");
        hideAll({"quindleTable", "threeMC"});
    });
    answerByDrop(corwy, "fr_pipe", "Dpipe", "hitPlaceKeepPipe", kAtPipePlace, [this] {
        // The used zone leaves the stage, so it no longer lies over the desk.
        child("hitPlaceKeepPipe").moveTo(kOffStage);
        showAll({"pipeMC"});
        corwySeated.gotoAndStop("normal");
        ask(corwy, "fr_glue2");
    });
    byDrop(corwy, "fr_glue2", "Dglue2", corwySeated, [this] {
        corwySeated.gotoAndStop("glueOnPipe");
        hideAll({"scissor", "jar2", "corwyTable", "pipeMC"});
    });
    byDrop(fennet, "fr_glue", "Dglue3", fennetSeated, [this] {
        fennetSeated.gotoAndStop("ExpNormalGlue");
        ask(fennet, "fr_eyes");
    });
    byDrop(fennet, "fr_eyes", "Deyes", fennetSeated, [this] {
        fennetSeated.gotoAndStop("putGlue");
        hideAll({"spider3", "fennetTable"});
    });
    byDrop(quindle, "fr_face", "DfaceMC", quindleSeated, [this] {
        quindleSeated.gotoAndStop("stick");
        hideAll({"quindleTable"});
        // The frame is set while the clip is hidden, so the change is not seen; it is ready when
        // the clip is shown again.
        threeMC.hide().gotoAndStop(9);
    });
    byDrop(fennet, "fr_whiteMarker", "DwhiteSketch", fennetSeated, [this] {
        fennetSeated.gotoAndStop("sketching");
        hideAll({"spider3", "fennetTable"});
        loopCnt = 0;
        // Fennet must already be in "sketching" here, since the script of the looking clip checks
        // for that pose before it lets Quindle laugh.
        quindleSeated.gotoAndStop("lookAtM");
    });
    byDrop(quindle, "fr_blackSketch", "DblackSketch", quindleSeated, [this] {
        quindleSeated.gotoAndStop("blackSketching");
        hideAll({"quindleTable", "threeMC"});
    });
    byDrop(corwy, "fr_oPipe", "DpipeMC", corwySeated, [this] {
        corwySeated.gotoAndStop("ExpNormalPipe");
        ask(corwy, "fr_keepJar");
        // The jar becomes pressable only now, when it is asked for.
        jar2.pressableAsWhole();
    });
    answerByDrop(corwy, "fr_keepJar", "Djar2", "hitPlaceKeepJar", kAtJarPlaceAgain, [this] {
        // The start of a small sequence: jar3 waits hidden on frame 5, is shown when Corwy's clip
        // ends, is hidden again for the green paper, and then comes back one frame on, at 6.
        jar3.hide().gotoAndStop(5);
        corwySeated.gotoAndStop("putPipe");
        hideAll({"corwyTable"});
    });
    answerByDrop(quindle, "fr_rick", "Drick", "hitPlaceKeepRick", kAtRickPlace, [this] {
        child("hitPlaceKeepRick").moveTo(kOffStage);
        showAll({"rickMC"});
        quindleSeated.gotoAndStop("normal");
        ask(quindle, "fr_glue4");
    });
    byDrop(quindle, "fr_glue4", "Dglue", quindleSeated, [this] {
        quindleSeated.gotoAndStop("putGlue4");
        hideAll({"quindleTable", "rickMC", "threeMC"});
        loopCnt = loopCntQuindle = 0;
    });
    byDrop(corwy, "fr_gPaper", "DgreenPaper", corwySeated, [this] {
        corwySeated.gotoAndStop("putGreen");
        hideAll({"corwyTable", "jar3"});
    });
}

// Fennet takes the teacher to her table, goes with her to show the spider, which breaks, and comes back.
void BWStep4::fennetsVisit() {
    ringWhileAsked(
        {{fennet, "fr_teacher", "ringTeacherByFennet"}, {fennet, "fr_wantTeacher", "ringFennetByTeacher"}});
    onTap(fennet, "fr_teacher", "teacher", [this] {
        // A press counts only while the hint hand points here, so an early one does nothing.
        if (!handAt(kAtTeacher)) return;
        // She leaves this pose while carried, so her mood must not go on using it. Fennet is the
        // one who asks, which is why teacher.lifted() is not called, as it is later when the
        // teacher herself asks to be moved.
        teacher.mood.pose = nullptr;
        carry(teacherFront, child("Dteacher"), child("hitPlaceKeepTeacher"), kAtTeacherByFennet);
        child("teacherMark").show();  // where she comes back to
    });
    answerByDrop(fennet, "fr_teacher", "Dteacher", "hitPlaceKeepTeacher", kAtTeacherByFennet, [this] {
        child("hitPlaceKeepTeacher").moveTo(kOffStage);
        setDown(teacher, teacherByFennet);
        fennetSeated.gotoAndStop("normal");
        ask(fennet, "fr_wantTeacher");
    });
    onTap(fennet, "fr_wantTeacher", "fennet2", [this] {
        if (!handAt(kAtFennetSeated)) return;
        fennet.lifted();
        fennet.mood.rest();
        // Only this first journey advances the carried copy by a frame; the way back takes the
        // copy as it is.
        carry(fennetSeated, child("Dfennet").nextFrame(), child("hitPlaceKeepFennet2"), kAtFennetByTeacher);
        spider3.pressableAsWhole();
    });
    putDownAt(fennet, "fr_wantTeacher", "Dfennet", "hitPlaceKeepFennet2", kAtFennetByTeacher, [this] {
        setDown(fennet, fennetByTeacher);
        teacherByFennet.gotoAndStop("lookAtFennet");
        moveBubble(fennet, kFennetBubbleByTeacher);
        ask(fennet, "fr_spider");
    });
    onDrop(
        "Dspider3", "fennet3",
        [this] { return fennet.asks("fr_spider") && fennet.mood.pose == &fennetByTeacher; },
        [this] {
            rightAct(fennet);
            fennetByTeacher.gotoAndStop("showToTeacher");
            // The sobbing loop waits for exactly 2. From 0, its second pass brings the teacher's
            // comfort; with a count left over from the sketching, say 5, it would go on to 6 and
            // never meet 2.
            loopCnt = 0;
        });
    onTap(fennet, "fr_pick2", "fennet3", [this] {
        if (!handAt(kAtFennetWithTeacher)) return;
        fennet.lifted();
        fennet.mood.rest();
        // The zone is put at her seat before carry uses it as the target.
        child("hitPlaceKeepFennet").moveTo(kFennetSeat);
        carry(fennetByTeacher, child("Dfennet"), child("hitPlaceKeepFennet"), kAtFennetSeatAgain);
    });
    putDownAt(fennet, "fr_pick2", "Dfennet", "hitPlaceKeepFennet", kAtFennetSeatAgain, [this] {
        // Negating turns her round each time it runs, so this relies on her being put back just
        // once.
        fennetSeated.scaleX = -fennetSeated.scaleX;  // she sits facing the other way now
        setDown(fennet, fennetSeated);
        teacher.bubble.clip.moveTo(kTeacherBubbleByFennet);
        ask(teacher, "fr_place");
        quindleSeated.gotoAndStop("normal");
        corwySeated.gotoAndStop("normal");
    });
    onTap(teacher, "fr_place", "teacher2", [this] {
        if (!handAt(kAtTeacherWithFennet)) return;
        teacher.lifted();
        teacher.mood.rest();
        carry(teacherByFennet, child("Dteacher"), child("hitPlaceKeepTeacher2"), kAtTeacherFront);
    });
    putDownAt(teacher, "fr_place", "Dteacher", "hitPlaceKeepTeacher2", kAtTeacherFront, [this] {
        // The mark has served its purpose once the teacher is back. Nothing is asked here: putRick
        // goes on with the story when a clip of hers ends.
        child("teacherMark").hide();
        setDown(teacher, teacherFront, "doFast");
    });
}

// Ties frames of the clips to the steps above. The gluing loops have counters of their own,
// because one may still be repeating while the next task is played.
void BWStep4::craftScripts(Scripts& clip) {
    using cue::stop;
    clip("bodyBabynormalgluecopy4_1141").at(18, firstPass(&BWStep4::loopCnt, [](Self& level) {
                                                level.randomOrder2();
                                            }));
    clip("Mc_Corwynomalcopy9_1177").at(16, firstPass(&BWStep4::loopCntCorwy, [](Self& level) {
                                           level.randomOrder2();
                                       }));
    clip("lunetnormalglue_1208")
        .at(17, firstPass(&BWStep4::loopCnt1, [](Self& level) { level.randomOrder2(); }))
        .at(22, reveal("glue3"))
        .at(39, stop, call(&Self::fennetGetTense));
    clip("bodyBabynormalgluecopy5_1142")
        .at(67, stop, call([](Self& level) {
                // The jump that frees Fennet from her gluing loop: she plays on to the end and
                // fennetGetTense follows. The path goes through her current pose, so she must
                // still be gluing.
                level.child("fennet2.gluing").gotoAndPlay("secondAni");
                level.showAll({"threeMC", "quindleTable"});
                level.quindleRests();
            }),
            pose("normal"));

    // Fennet has no marker; Quindle shows her where it is.
    clip("lunetnormalwatchcopy5_1210").at(11, stop, pose("noMarker"));
    clip("lunetnormalokcopy4_1211").at(26, Self::talkLoop(4)).at(31, stop, pose("canYou"));
    // The two clips talk by sending poses to each other: Fennet's question ends with "takeIt" for
    // Quindle, whose answer ends with "thankYou" for Fennet, and the end of that asks for the
    // marker. Breaking one link stops the story there.
    clip("lunetnormalokcopy5_1212")
        .at(8, send("quindle2", "lookAtM"))
        .at(29, Self::talkLoop(5))
        .at(34, stop, send("quindle2", "takeIt"), pose("normal"));
    clip("bodyBabyYestakeit_1146")
        .at(4, send("fennet2", "lookAtH"))
        .at(7, effect("yes"))
        .at(34, effect("stopTalk"))
        .at(39, stop, send("fennet2", "thankYou"), pose("normal"));
    clip("lunetnormalthanku_1214").at(30, stop, call(&Self::fennetAskForWhiteMarker));
    clip("bodyBabynormallookm_1154").at(12, [](Clip& looking) {
        auto* level = looking.ancestor<Self>();
        // Quindle also looks over while Fennet is still asking for a marker; then the clip simply
        // plays on. Only when Fennet is sketching does it stop here and lead to the laugh.
        if (!level || !level->fennetSeated.at("sketching")) return;
        looking.stop();
        level->quindleLaughAfterSee();
    });
    clip("lunetnormalgluecopy2_1215").at(18, call([](Self& level) { ++level.loopCnt; }), playFrom("again"));
    clip("bodyBabynormalmakemouth_1147").at(24, firstPass(&BWStep4::loopCntQuindle3, [](Self& level) {
                                                level.corwyAskForOPipe();
                                            }));
    clip("Mc_Corwynomalcopy13_1182")
        .at(13, stop, call([](Self& level) {
                level.showAll({"jar3", "corwyTable"});
                level.quindleAskForRick();
            }),
            pose("blowing"));
    clip("bodyBabynormalglueblackrickrack_1148").at(19, firstPass(&BWStep4::loopCntQuindle2, [](Self& level) {
                                                        level.corwyAskForGreen();
                                                    }));
    clip("Mc_Corwynomalcopy14_1183")
        .at(19, stop, call([](Self& level) {
                level.jar3.nextFrame().show();
                level.showAll({"corwyTable"});
                level.fennetDone();
            }),
            pose("normal"));
    clip("lunetnormalhurray_1216")
        .at(6, effect("fennetHurray"))
        .at(13, send("quindle2", "lookAtFennet"), send("corwy2", "lookAtFennet"), call([](Self& level) {
                // Shows again what "fr_glue4" hid.
                level.showAll({"quindleTable", "rickMC", "glue", "threeMC"});
            }))
        .at(24, stop, call(&Self::fennetAskForTeacher));
    clip("bodyBabylookfennet_1153").at(20, stop, effect("tense"), pose("tense"));
    clip("Mc_Corwylookfennet_1184").at(19, stop, effect("corwyTense"), pose("tense"));

    // Her spider breaks when she shows it, and the teacher comforts her.
    clip("lunetnormalshowteacher_1096")
        .at(7, effect("break"))
        .at(18, stop, effect("fennetSob"), pose("sobbingF"));
    clip("lunetsobbingcopy5_1094").at(1, reveal("bSpider")).at(10, call([](Self& level) {
                                                                   // Tested for equality, so later passes, 3 and on, do
                                                                   // not start the teacher's clip again.
                                                                   if (++level.loopCnt == 2)
                                                                       level.teacherByFennet.gotoAndStop(
                                                                           "itHappens");
                                                               }));
    clip("Tchr_Stndnormalcopy6_1086")
        .at(5, effect("stopFennetSob"), send("fennet3", "lookAtT"))
        .at(27, Self::talkLoop(6))
        .at(32, stop, call(&Self::fennetAskForFinalPlace));
    clip("Tchr_Stndonly2mins_1087")
        .at(4, send("quindle2", "lookAtT"), send("corwy2", "lookAtT"))
        .at(17, Self::talkLoop(4))
        .at(23, stop, call(&Self::putRick));
}

}  // namespace merrimix::batwicker
