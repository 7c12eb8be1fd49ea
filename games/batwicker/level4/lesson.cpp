// The teacher opens the lesson, the children take their seats, and the first crafts: Corwy draws and
// cuts, Fennet brushes her box, and Quindle glues and rolls, until the teacher says ten minutes are over.

#include "games/batwicker/level4/step4.h"

namespace merrimix::batwicker {

using namespace cue;

namespace {

// Each tail ends on its own child's head, and Quindle's bubble stays clear of the teacher beside her.
constexpr Point kQuindleBubbleSeated{212, 116}, kCorwyBubbleSeated{398, 106}, kFennetBubbleSeated{580, 106};

}  // namespace

// Called when Fennet's ok clip stops, which is why her seat is the first one asked for. The bubble
// is moved before the request so that it opens beside her standing figure.
void BWStep4::fennetWannaSeat() {
    fennetFront.gotoAndStop("normal");
    moveBubble(fennet, {490, 186});
    ask(fennet, "fr_place3");
}

void BWStep4::theOpening() {
    // The tap starts the teacher's speech. Its clip sends ok to the three children at frame 26,
    // and Fennet's answer leads to the first seat request.
    answerByTap(teacher, "fr_kids", "teacher", [this] { teacherFront.gotoAndStop("youHaveThirtyMinutes"); });
    // Seats: each child is carried from the front to its table.
    struct Seat {
        Asker& who;
        const char* request;
        Clip& front;
        const char* copy;
        const char* place;
        // atChild is where the hand must be for the lifting tap to count; atPlace is where it goes
        // during the carry and where the child may be put down.
        Hint atChild, atPlace;
        Clip& seated;
        Point bubble;
    };
    // The order of the rows does not set the order of seating. Each row only registers handlers
    // for its own request, and those wait until that request is asked.
    const Seat seats[] = {
        {fennet, "fr_place3", fennetFront, "Dfennet", "hitPlaceKeepFennet", kAtFennet, kAtFennetSeat,
         fennetSeated, kFennetBubbleSeated},
        {quindle, "fr_place1", quindleFront, "Dquindle", "hitPlaceKeepQuindle", kAtQuindle, kAtQuindleSeat,
         quindleSeated, kQuindleBubbleSeated},
        {corwy, "fr_place2", corwyFront, "Dcorwy", "hitPlaceKeepCorwy", kAtCorwy, kAtCorwySeat, corwySeated,
         kCorwyBubbleSeated},
    };
    // Fennet's table is asked for again after her spider breaks (crafts.cpp), and the teacher goes back to
    // her star at the front.
    ringWhileAsked({{fennet, "fr_place3", "ringFennetDesk"},
                    {quindle, "fr_place1", "ringQuindleDesk"},
                    {corwy, "fr_place2", "ringCorwyDesk"},
                    {fennet, "fr_pick2", "ringFennetDesk"},
                    {teacher, "fr_place", "ringTeacherStar"}});
    for (const Seat& seat : seats) {
        onTap(seat.who, seat.request, seat.front.name, [this, seat] {
            if (!handAt(seat.atChild)) return;
            if (&seat.who == &fennet) child("holeBox").setInput(false);
            seat.who.lifted();
            seat.who.mood.rest();
            carry(seat.front, child(seat.copy), child(seat.place), seat.atPlace);
        });
        putDownAt(seat.who, seat.request, seat.copy, seat.place, seat.atPlace, [this, seat] {
            setDown(seat.who, seat.seated);
            moveBubble(seat.who, seat.bubble);
            // Each seated child draws the next seat request. When none is left, draw returns false
            // and the teacher turns to the begin frame instead.
            if (!draw(activityArray)) teacherFront.gotoAndStop("begin");
        });
    }
}

// Called from several places: the end of the teacher's speech, the marker and brush drops, Corwy's
// first drawing pass and the end of the box clip. Each call either draws another request or checks
// whether gluing may start.
void BWStep4::orderRandom() {
    if (draw(activityArray2)) return;
    // Both flags are needed, and they may come in either order. If lDone is set first, that call
    // finds hOrder false and returns; the call made after hOrder is set gets through.
    if (!hOrder || !lDone) return;
    // Cleared before asking, so a later call cannot ask for the glue again on the same two flags.
    hOrder = lDone = false;
    ask(quindle, "fr_glue");
}

void BWStep4::quindleGlueDone() {
    quindleSeated.gotoAndStop("normal");
    showAll({"whitePaper", "glue", "quindleTable"});
    ask(quindle, "fr_roll");
}

void BWStep4::corwyCuttingDone() {
    corwySeated.gotoAndStop("normal");
    child("newMC").gotoAndStop(2).show();
    showAll({"scissor", "corwyTable"});
}

void BWStep4::insertDone() {
    fennetSeated.gotoAndStop("normal");
    // Frame 7 here, then the fr_roll drop hides the spider and steps it on by one, which gives 8,
    // the frame that allLookAt shows.
    spider3.gotoAndStop(7).show();
    showAll({"fennetTable"});
}

void BWStep4::quindleAskForGlue2() {
    quindleSeated.gotoAndStop("normal");
    twoMC.gotoAndStop(2).show();
    showAll({"quindleTable"});
    ask(quindle, "fr_glue2");
}

// Called from inside Quindle's second gluing clip, which goes on looping while Corwy's jar is
// dealt with.
void BWStep4::corwyAskForJar() {
    corwySeated.gotoAndStop("normal");
    ask(corwy, "fr_jar");
    showAll({"corwyTable", "glue2", "scissor", "newMC"});
}

// Reached only when Corwy's jar clip has sent Quindle's gluing on to secondAni, so the pom is not
// asked for while Corwy is still busy with the jar.
void BWStep4::quindleAskForPom() {
    quindleSeated.gotoAndStop("normal");
    twoMC.gotoAndStop(2).show();
    showAll({"glue", "quindleTable"});
    ask(quindle, "fr_pom");
}

// The first of two pauses in a row: clapping here, then the laugh in laughAfterClap, whose
// callback starts the teacher's ten minute call.
void BWStep4::putPomDone() {
    quindleSeated.gotoAndStop("clap");
    sound.playSound(SOUND_CLAP);
    twoMC.gotoAndStop(4).show();
    showAll({"quindleTable"});
    quindle.mood.rest();
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        quindleSeated.gotoAndStop("laugh");
        quindle.mood.rest();
        loopCnt = 0;
        laughAfterClap();
    });
}

void BWStep4::laughAfterClap() {
    quindleSeated.gotoAndStop("laugh");
    sound.playSound(SOUND_LAUGH);
    // The teacher speaks from inside the callback, so her call cannot cut into the laugh.
    afterHappyPause([this] {
        sound.stopSound(SOUND_LAUGH);
        quindleSeated.gotoAndStop("normal");
        quindle.mood.rest();
        loopCnt = 0;
        teacherFront.gotoAndStop("10MinsOver");
        showAll({"colorPlateMC"});
    });
}

void BWStep4::allLookAt() {
    // The clips compare these counters with fixed values, such as the first pass being 1, so
    // counts left over from the crafts would make later loops end or fire at the wrong pass.
    loopCnt = loopCnt1 = loopCntQuindle = loopCntCorwy = 0;
    for (Clip* looking : {&quindleSeated, &corwySeated, &fennetSeated}) looking->gotoAndStop("lookAtTeacher");
    sound.stopSound(SOUND_BLOWSOUND);
    showAll({"fennetTable", "brush"});
    spider3.gotoAndStop(8).show();
}

void BWStep4::theFirstCrafts() {
    byDrop(corwy, "fr_whiteMarker", "DwhiteSketch", corwySeated, [this] {
        corwySeated.gotoAndStop("drawing");
        child("blackPaper").setInput(false).hide();
        hideAll({"corwyTable"});
        // Asks for the next craft straight away, without waiting for the drawing to finish, so
        // Corwy and Fennet can work side by side.
        orderRandom();
    });
    byDrop(fennet, "fr_brush", "Dbrush", fennetSeated, [this] {
        // The box is stepped on a frame while hidden, so the change is not seen.
        child("holeBox").setInput(false).hide().nextFrame();
        fennetSeated.gotoAndStop("brushing");
        child("fennet2.brushMC").gotoAndPlay(2);
        hideAll({"fennetTable"});
        child("colorPlate").hide().setInput(false);
        orderRandom();
    });
    // All three work at once.
    byDrop(quindle, "fr_glue", "Dglue", quindleSeated, [this] {
        quindleSeated.gotoAndStop("putGlue");
        child("whitePaper").hide().setInput(false);
        corwySeated.gotoAndStop("takeScissor");
        hideAll(
            {"quindleTable", "scissor", "blackPaper", "newMC", "corwyTable", "colorPlate", "fennetTable"});
        fennetSeated.gotoAndStop("insert");
        showAll({"whiteSketch", "colorPlateMC", "brush"});
    });
    // Again one drop moves all three children on, but the lesson waits for Quindle: the end of her
    // rolling clip asks for fr_glue2.
    byDrop(quindle, "fr_roll", "DoneMC", quindleSeated, [this] {
        quindleSeated.gotoAndStop("rolling");
        corwySeated.gotoAndStop("takeGlue");
        fennetSeated.gotoAndStop("putRedColor");
        child("fennet2.redMC.redMC2").gotoAndPlay(2);
        hideAll({"whitePaper", "quindleTable", "newMC", "corwyTable", "glue2", "scissor", "colorPlateMC",
                 "fennetTable", "brush"});
        showAll({"whiteSketch"});
        spider3.hide().nextFrame();
    });
    byDrop(quindle, "fr_glue2", "Dglue", quindleSeated, [this] {
        quindleSeated.gotoAndStop("putGlue2");
        hideAll({"quindleTable", "twoMC"});
    });
    // Two steps for Corwy: the jar is put in its place first, and then a tap on Corwy starts the
    // sticking. The jar is hidden again during that clip and returns at its frame 32.
    answerByDrop(corwy, "fr_jar", "Djar", "hitPlaceKeepJar", kAtJarPlace, [this] {
        showAll({"jar2"});
        corwySeated.gotoAndStop("normal");
        ask(corwy, "fr_clickCorwy");
    });
    answerByTap(corwy, "fr_clickCorwy", "corwy2", [this] {
        corwySeated.gotoAndStop("stickOnJar");
        hideAll({"jar2", "scissor", "newMC", "corwyTable"});
    });
    byDrop(quindle, "fr_pom", "Dpom", quindleSeated, [this] {
        quindleSeated.gotoAndStop("putPom");
        hideAll({"quindleTable", "twoMC"});
    });
}

void BWStep4::lessonScripts(Scripts& clip) {
    using cue::stop;
    // The teacher opens the lesson, and the children answer.
    clip("Tchr_StndYouhave30_1082")
        .at(5, send("quindle", "lookAtTeacher"), send("corwy", "lookAtTeacher"),
            send("fennet", "lookAtTeacher"))
        .at(20, Self::talkLoop(5))
        .at(26, stop, send("quindle", "ok"), send("corwy", "ok"), send("fennet", "ok"), pose("normal"));
    clip("bodyBaby3_4normal_okcopy2_1106").at(9, effect("ok")).at(19, stop, pose("normal"));
    clip("Mc_CorwynomalOKcopy3_1101").at(9, effect("corwyOk")).at(25, stop, pose("normal"));
    // Of the three ok clips, this is the one that moves the lesson on; the other two just return
    // to their normal pose.
    clip("lunetnormalokcopy7_1093").at(8, effect("fennetOk")).at(18, stop, call(&Self::fennetWannaSeat));
    clip("Tchr_StndYouhave30copy_1084")
        .at(5, send("quindle2", "lookAtT"), send("corwy2", "lookAtT"), send("fennet2", "lookAtT"))
        .at(19, Self::talkLoop(3))
        .at(23, send("quindle2", "normal"), send("corwy2", "normal"), send("fennet2", "normal"))
        .at(25, stop, call(&Self::orderRandom), pose("normal"));
    clip("bodyBabyok2_1134").at(6, effect("ok"));
    clip("lunetnormalokcopy3_1192").at(12, effect("fennetOk"));

    // Corwy draws and Fennet brushes; Quindle glues when both are under way.
    clip("Mc_Corwynomalcopy6_1166")
        .at(24, call([](Self& level) {
                // The drawing loops through this frame again and again, but only the first pass
                // raises lDone, so orderRandom is not called on every lap.
                if (++level.loopCntCorwy != 1) return;
                level.lDone = true;
                level.orderRandom();
            }),
            playFrom("again"));
    clip("brushbox_1194").at(1, stop).at(2, stop);
    clip("Hexagonboxcopy_1195").at(53, stop, call([](Self& level) {
                                       level.hOrder = true;
                                       level.orderRandom();
                                   }));
    clip("bodyBabynormalglue_1135")
        .at(19,
            [](Clip& gluing) {
                // The gluing clip looks up the level itself, and with no level above it the frame
                // does nothing and the clip plays on.
                auto* level = gluing.ancestor<Self>();
                if (!level) return;
                // From a loopCnt of 0, the first and second passes give 1 and 2 and jump back. The
                // third gives 3, resets the counter and lets the clip run on to frame 30, so the
                // gluing is seen three times.
                if (++level->loopCnt <= 2) return playFrom("again")(gluing);
                level->loopCnt = 0;
            })
        .at(30, stop, call(&Self::quindleGlueDone));
    clip("Mc_Corwynomalcutcopy_1167").at(13, stop, pose("cutting"));
    // The scissor sound is switched on and off twice, at 3 to 18 and 24 to 30, and is off before
    // the clip ends at 34.
    clip("Mc_Corwynomalcut_1168")
        .at(3, effect("scissor"))
        .at(18, effect("stopScissor"))
        .at(24, effect("scissor"))
        .at(30, effect("stopScissor"))
        .at(34, stop, call(&Self::corwyCuttingDone));
    clip("lunetnormalcopy6_1198").at(103, stop, call(&Self::insertDone));
    clip("bodyBabynormalgluecopy_1137").at(26, stop, call(&Self::quindleAskForGlue2));
    clip("Mc_Corwynomalglue_1170").at(15, stop, reveal("scissor"), pose("putGlue"));
    clip("bodyBabynormalgluecopy2_1138")
        .at(22, call([](Self& level) {
                // Only the first lap makes Corwy ask for the jar. The jump back to again keeps
                // Quindle gluing, so frame 37 is not reached until another clip sends this one
                // past the loop.
                if (++level.loopCntQuindle == 1) level.corwyAskForJar();
            }),
            playFrom("again"))
        .at(37, stop, call(&Self::quindleAskForPom));
    clip("Mc_Corwynomalcopy8_1174")
        .at(32, stop, call([](Self& level) {
                level.jar2.gotoAndStop(4);
                level.showAll({"corwyTable", "jar2", "scissor"});
                // This releases Quindle from the gluing loop. Without it her clip would keep
                // jumping back to again and the pom would never be asked for.
                level.child("quindle2.gluing").gotoAndPlay("secondAni");
            }),
            pose("blowing"));
    clip("Mc_Corwynomalblowing_1164").at(1, effect("blow"));
    clip("bodyBabynormalgluecopy3_1139").at(21, stop, call(&Self::putPomDone));

    // Ten minutes over: they all look at the teacher.
    clip("Tchr_Stnd10mins_1085").at(5, call(&Self::allLookAt)).at(36, stop, pose("normal"));
    clip("Mc_Corwylookteacher_1175").at(40, pose("normal"));
    clip("lunetnormalcopy8_1203").at(40, pose("normal"));
    // All three look up in the same call, and Quindle's clip is the longest, 46 frames against 40.
    // The next step therefore hangs on hers, when the other two are back to normal.
    clip("bodyBabynormalcopy5_1140").at(46, call(&Self::randomOrder2), pose("normal"));
}

}  // namespace merrimix::batwicker
