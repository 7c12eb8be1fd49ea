// The end of the lesson: the rick-rack and Corwy's light, Quindle's owl stands on golf tees, the three
// line up at the front, the teacher calls them winners, and Quindle shares the cake pops.

#include "games/batwicker/level4/step4.h"

namespace merrimix::batwicker {

using namespace cue;

namespace {

// Used from the moment Quindle has her own cake pop, because the requests that follow, fr_toCorwy
// and fr_toFennet, are hers and she now stands at the front.
constexpr Point kQuindleBubbleFront{250, 186};

}  // namespace

void BWStep4::corwyAskForLight() {
    ask(corwy, "fr_light");
}

// Reached at frame 19 of Corwy's light clip. It brings back the table and the jar that the
// fr_light drop hid, the jar now on frame 7.
void BWStep4::corwyDone() {
    jar3.gotoAndStop(7).show();
    showAll({"corwyTable"});
    corwySeated.gotoAndStop("hurray");
}

void BWStep4::corwyHurrayDone() {
    corwySeated.gotoAndStop("laugh");
    sound.playSound(SOUND_CORWYLAUGH);
    // The laugh is ended by its own stop call once the pause is over. jar3 goes to frame 8 before
    // its inner jar is set playing from frame 2, so the animation runs inside the new frame.
    afterHappyPause([this] {
        sound.stopSound(SOUND_CORWYLAUGH);
        for (Asker* who : {&quindle, &teacher, &corwy}) who->mood.rest();
        loopCnt = 0;
        jar3.gotoAndStop(8);
        jar3.child("jar").gotoAndPlay(2);
    });
}

// The lamp goes off, and Corwy is upset, which makes Quindle laugh.
void BWStep4::diffuse() {
    // Called at frame 7 of lightani_193, on its first off cue, so the children react while the
    // lamp still has its later cues to run.
    teacherFront.gotoAndStop("lookAtLight");
    fennetSeated.gotoAndStop("lookAtLight");
    corwySeated.gotoAndStop("tense");
    playEffects("corwyTense");
    quindleSeated.gotoAndStop("laugh22");
    sound.playSound(SOUND_LAUGH);
    afterHappyPause([this] {
        sound.stopSound(SOUND_LAUGH);
        quindleSeated.gotoAndStop("normal");
        quindle.mood.rest();
        corwy.mood.rest();
        loopCnt = 0;
        ask(quindle, "fr_stand");
    });
}

void BWStep4::quindleDone() {
    showAll({"twoMC", "quindleTable"});
    quindleSeated.gotoAndStop("hurray");
}

// The teacher calls the children to the front, Quindle and Corwy in a drawn order and Fennet last.
void BWStep4::teacherWantKids() {
    // Runs after Quindle's yes and again each time she or Corwy is set down in line, so every step
    // here has to bear repeating.
    teacherFront.gotoAndStop("normal");
    teacher.mood.pose = &teacherFront;
    for (const char* put : {"blackSketch", "whiteSketch", "brush", "glue", "glue2", "glue3"})
        child(put).setInput(false);
    // Each child not yet in line has a star on the floor where they will stand, as her bubble shows it.
    const std::pair<const char*, Clip*> spots[] = {
        {"lineMark1", &quindleFront}, {"lineMark2", &corwyFront}, {"lineMark3", &fennetFront}};
    // Worked out afresh on each call. If Corwy is the first in line, corwyFront is shown, so
    // lineMark2 goes while lineMark1 and lineMark3 stay.
    for (const auto& [mark, front] : spots) child(mark).show(!front->shown());
    // As long as activityArray3 yields a request, the fallback is skipped. Once draw returns false
    // the teacher asks fr_place6, which is what keeps Fennet at the end.
    if (!draw(activityArray3)) teacher.ask("fr_place6");
}

void BWStep4::allLaugh() {
    teacherFront.gotoAndStop("normal");
    for (Clip* laughing : {&quindleFront, &corwyFront, &fennetFront}) laughing->gotoAndStop("laugh");
    playAll({"corwyLaugh", "fennetLaugh"});
    sound.playSound(SOUND_LAUGH);
    afterHappyPause([this] {
        // All three laughs were started together, two through playAll and one through playSound,
        // so all three are stopped here before the faces go back to normal.
        for (const int laugh : {SOUND_LAUGH, SOUND_CORWYLAUGH, SOUND_FENNETLAUGH}) sound.stopSound(laugh);
        for (Asker* who : {&quindle, &corwy, &fennet, &teacher}) who->mood.rest();
        for (Clip* child : {&quindleFront, &corwyFront, &fennetFront}) child->gotoAndStop("normal");
        loopCnt = 0;
        ask(teacher, "fr_cakePop");
    });
}

void BWStep4::randomOrderFinal() {
    // Taking a pop switches this input off. It has to come back on before the next request, or the
    // second friend's pop could not be picked up.
    child("hitPlacePop").setInput(true);
    // Called when Quindle gets her pop and again after each delivery. With two requests in
    // activityArray4, the first two calls return here and the third goes on to her own pop and the
    // end of the level.
    if (draw(activityArray4)) return;
    quindleFront.gotoAndStop("ownTake");
    canPick = false;
    quindle.mood.rest();
    // Her own pop: when she has eaten it, the last laugh.
    afterHappyPause([this] {
        for (Asker* who : {&quindle, &corwy, &fennet, &teacher}) who->mood.rest();
        endGameLevel();
    });
}

void BWStep4::quindleEatPop() {
    quindleFront.gotoAndStop("eatPop");
}

void BWStep4::theFinale() {
    onTap(quindle, "fr_placeRick", "quindle2", [this] {
        // A tap made while the hand is not at the seated Quindle changes nothing, and the request
        // stays open.
        if (!handAt(kAtQuindleSeated)) return;
        rightAct(quindle);
        quindleSeated.gotoAndStop("placeRick");
        child("rickMC").hide().setInput(false).gotoAndStop(12);
        hideAll({"jar2", "threeMC", "quindleTable"});
        // Corwy asks at once, while Quindle is still placing the rick-rack. Her clip ends by
        // itself at frame 40 and shows threeMC, which the fr_stand tap needs.
        corwyAskForLight();
    });
    byDrop(corwy, "fr_light", "Dlight", corwySeated, [this] {
        corwySeated.gotoAndStop("lighting");
        hideAll({"corwyTable", "jar3"});
    });
    onTap(quindle, "fr_stand", "threeMC", [this] {
        if (!handAt(kAtCraft)) return;
        rightAct(quindle);
        quindleSeated.gotoAndStop("normal");
        threeMC.setInput(false).hide();
        twoMC.gotoAndStop(13).show();
        ask(quindle, "fr_tees");
    });
    byDrop(quindle, "fr_tees", "DgolfTees", quindleSeated, [this] {
        quindleSeated.gotoAndStop("placeTees");
        hideAll({"quindleTable"});
        // Set to frame 15 while hidden, so quindleDone only has to show it again when the tees are
        // in place.
        twoMC.hide().gotoAndStop(15);
    });

    // The line-up: the teacher waits from the moment she asks until each child stands in line.
    struct InLine {
        const char* request;
        Asker& who;
        Clip& seated;
        const char* copy;
        const char* place;
        // The same value goes to carry and to putDownAt, so the place the hand is sent to matches
        // the one that takes the child.
        Hint hint;
        Clip& front;
        // Corwy arrives tense and the other two normal; allLaugh later sets all three to normal.
        const char* frame;
    };
    const InLine line[] = {
        {"fr_place4", quindle, quindleSeated, "Dquindle", "hitPlaceKeepQuindleFinal", kAtQuindleInLine,
         quindleFront, "normal"},
        {"fr_place5", corwy, corwySeated, "Dcorwy", "hitPlaceKeepCorwyFinal", kAtCorwyInLine, corwyFront,
         "tense"},
        {"fr_place6", fennet, fennetSeated, "Dfennet", "hitPlaceKeepFennetFinal", kAtFennetInLine,
         fennetFront, "normal"},
    };
    ringWhileAsked({{teacher, "fr_place4", "ringLine1"},
                    {teacher, "fr_place5", "ringLine2"},
                    {teacher, "fr_place6", "ringLine3"}});
    for (const InLine& in : line) {
        // The row is captured by value because the line array is gone once theFinale returns. Its
        // references name the level's own askers and clips, not the array, so they outlive it.
        onTap(teacher, in.request, in.seated.name, [this, in] {
            Clip& carried = child(in.copy);
            if (&in.who == &corwy) carried.nextFrame();
            teacher.bubble.takeDown();  // her mood clock runs on
            // The child leaves the seat here, so the pose must no longer point at the clip they
            // are being lifted from.
            in.who.mood.pose = nullptr;
            carry(in.seated, carried, child(in.place), in.hint);
        });
        putDownAt(teacher, in.request, in.copy, in.place, in.hint, [this, in] {
            setDown(in.who, in.front, in.frame);
            // Fennet closes the line and must return before teacherWantKids. With activityArray3
            // used up, that call would ask fr_place6 a second time.
            if (&in.who == &fennet) {
                hideAll({"lineMark1", "lineMark2", "lineMark3"});
                teacherFront.gotoAndStop("youAreWinner");
                return;
            }
            teacherFront.gotoAndStop("normal");
            teacherWantKids();
        });
    }

    // The cake pops: one for Quindle from the teacher, then Quindle takes one each for her friends.
    onDrop(
        "DcakePop", "quindle",
        [this] { return teacher.asks("fr_cakePop") && quindle.mood.pose == &quindleFront; },
        [this] {
            rightAct(teacher);
            quindleFront.gotoAndStop("ExpNormalPop");
            teacherFront.gotoAndStop("normal");
            moveBubble(quindle, kQuindleBubbleFront);
            randomOrderFinal();
        });
    onTap("hitPlacePop", [this] {
        // canTake lets one tap through to the count, and further taps leave takeCnt alone until it
        // is set again. The count then picks the frame: 1 gives ExpNormalPop2, anything else
        // ExpNormalPop3.
        if (canTake) {
            ++takeCnt;
            canTake = false;
        }
        const bool toCorwy = quindle.asks("fr_toCorwy");
        if (!toCorwy && !quindle.asks("fr_toFennet")) return;
        // Off while a pop is being carried, so a second one cannot be taken. randomOrderFinal
        // turns it on again after the delivery.
        child("hitPlacePop").setInput(false);
        carrying.take(child("Dpop"));
        playEffects("click");
        hand1.gotoAndStop(toCorwy ? kAtCorwyForPop : kAtFennetForPop);
        quindleFront.gotoAndStop(takeCnt == 1 ? "ExpNormalPop2" : "ExpNormalPop3");
    });
    for (const auto& [request, friendName, hint] : {std::tuple{"fr_toCorwy", "corwy", kAtCorwyForPop},
                                                    std::tuple{"fr_toFennet", "fennet", kAtFennetForPop}}) {
        // The name is compared through string_view because comparing two const char pointers would
        // compare addresses, not letters.
        Asker& buddy = std::string_view(friendName) == "corwy" ? corwy : fennet;
        Clip& standing = std::string_view(friendName) == "corwy" ? corwyFront : fennetFront;
        onDrop(
            "Dpop", friendName,
            [this, request, hint, &buddy, &standing] {
                // The pop is accepted by the friend Quindle is asking about, with the hand at that
                // friend and the friend standing in line. During fr_toCorwy, a drop on Fennet
                // fails the first test.
                return quindle.asks(request) && handAt(hint) && buddy.mood.pose == &standing;
            },
            [this, &standing] {
                rightAct(quindle);
                quindleFront.gotoAndStop(takeCnt == 1 ? "ExpNormalPop2" : "ExpNormalPop3");
                standing.gotoAndStop("choco");
                randomOrderFinal();
            });
    }
}

void BWStep4::finaleScripts(Scripts& clip) {
    using cue::stop;
    clip("bodyBabynormalplacerickrack_1158")
        .at(40, stop, call([](Self& level) {
                // threeMC is made pressable as one piece because the whole clip is the tap target
                // of fr_stand.
                level.threeMC.gotoAndStop(12).show().pressableAsWhole();
                level.showAll({"quindleTable"});
                level.quindleRests();
            }),
            pose("normal"));
    clip("Mc_Corwynomalledlight_1185").at(19, stop, call(&Self::corwyDone));
    clip("Mc_Corwynomalhurray_1187")
        .at(4, effect("corwyHurray"))
        .at(6, send("quindle2", "lookAtCorwy"))
        .at(16, stop, call(&Self::corwyHurrayDone));
    clip("bodyBabylookcorwy_1156").at(21, stop, effect("tense"), pose("tenseL"));
    // The cues alternate from off at frame 7 to off at frame 74, so the last one before the stop
    // at 83 leaves the lamp dark.
    clip("lightani_193")
        .at(7, effect("off"), call(&Self::diffuse))
        .at(16, effect("on"))
        .at(24, effect("off"))
        .at(34, effect("on"))
        .at(44, effect("off"))
        .at(51, effect("on"))
        .at(57, effect("off"))
        .at(66, effect("on"))
        .at(74, effect("off"))
        .at(83, stop);
    clip("bodyBabynormalgolftees_1159").at(18, stop, call(&Self::quindleDone));
    clip("bodyBabyhurraycopy3_1160").at(2, effect("hurray")).at(10, stop, pose("doneIt"));
    // The way into the line-up: the first teacherWantKids call comes from here, and the later ones
    // from the put-down handler in theFinale.
    clip("bodyBabyYes_1161").at(6, effect("yes")).at(45, stop, call(&Self::teacherWantKids), pose("normal"));
    clip("Tchr_Stndyouarethewinner_1088")
        .at(4, send("quindle", "lookAtTeacher"), send("corwy", "lookAtTeacher"),
            send("fennet", "lookAtTeacher"))
        .at(23, Self::talkLoop(4))
        .at(28, stop, call(&Self::allLaugh));
    clip("bodyBaby3_4normal_03copy17_1119")
        .at(11, call([](Self& level) { level.child("cakePop").gotoAndStop(4).show(); }))
        .at(16, call(&Self::quindleEatPop));
    clip("bodyBaby3_4lollypop_1121").at(39, playFrom("again"));
    clip("lunetlolypop_1097").at(27, playFrom("again"));
}

}  // namespace merrimix::batwicker
