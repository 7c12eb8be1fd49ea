// The photo board and the stage: a photo of the four, and one with a prop each.

#include "games/grimspire/room12/step12.h"
#include "stage/stage.h"

namespace merrimix::grimspire {

// Runs the photo part of the room as a chain of wishes: a handler registered here answers one
// wish, and the next is asked either at once or when a clip reaches a frame bound in
// addBoardScripts. The friends are dropped on the board one by one, photographed, moved together
// to the stage, given a prop each, photographed again and taken to the table. rArr1 is shared by
// two stages: it first settles when Dorrin's turn comes, and later holds the friends still without
// a prop. Registering the handlers starts nothing; startAct asks the first wish.
void Step12_Grimspire::photoBoard() {
    answerByTap(corwy, "clickCorwy", "corwy1", [this] {
        corwy.pose("talkAnim3");
        quindle.pose("fr_view1");
        pirelle.pose("fr_view2");
        dorrin.pose("fr_view1");
    });
    struct Place {
        const char* who;
        const char* board;
        const char* hole;  // its ring
        int hint;
    };
    // Static, because the tap handlers below keep a reference to their row and run long after this
    // function has returned. The row for "prl" gives the wish "pickMe" on "prl1", the dragged
    // "Dprl" and the target "hitBoardJ".
    static constexpr Place kPlaces[] = {{"corwy", "hitBoardL", "ringHoleCorwy", kAtCorwysBoard},
                                        {"prl", "hitBoardJ", "ringHolePrl", kAtPirellesBoard},
                                        {"quindle", "hitBoardH", "ringHoleQuindle", kAtQuindlesBoard},
                                        {"dorrin", "hitBoardA", "ringHoleDorrin", kAtDorrinsBoard}};
    for (const Place& place : kPlaces) {
        Asker& who = by(place.who);
        const std::string name = place.who;
        ringWhileAsked(place.hole, {&who}, "pickMe", "D" + name);
        onTap(who, "pickMe", name + "1",
              [this, &who, &place, name] { carry(who, "D" + name, child(place.board), place.hint); });
    }
    // Corwy first, and then the draw: Dorrin now, or Quindle's look at the board first.
    onDrop(
        "Dcorwy", "hitBoardL", [this] { return corwy.asks("pickMe"); },
        [this] {
            firstAct(corwy, 7);
            // The loop counters are shared by several clips, so a count left from an earlier pose
            // would make the next counting clip end too soon.
            loopCntL = 0;
            become(corwy, child("corwy2"), "normal", false);
            corwy.mood.rest();
            // The draw picks one of two orders. With "dorrin" the turns are Corwy, Dorrin,
            // Pirelle, Quindle; otherwise Quindle's look leads to Pirelle, then Quindle, and
            // Dorrin comes last.
            if (draw(rArr1) == "dorrin") return askToBoard(dorrin);
            quindle.pose("lookAnim1");
        });
    answerByDrop(pirelle, "pickMe", "Dprl", "hitBoardJ", [this] {
        become(pirelle, child("prl2"), "normal", false);
        quindle.pose("lookAnim");
    });
    answerByDrop(quindle, "pickMe", "Dquindle", "hitBoardH", [this] {
        loopCntH = 0;
        become(quindle, child("quindle2"), "normal", false);
        // A name left in rArr1 means that Dorrin hasn't had his turn, since his name wasn't the
        // one drawn after Corwy. It is removed here, so that his own drop finds the list empty and
        // goes on to the photo.
        if (!rArr1.empty()) {
            rArr1.erase(rArr1.begin());
            return askToBoard(dorrin);
        }
        quindle.ask("takePhoto");
        hand1.gotoAndStop(kAtCamera);
    });
    answerByDrop(dorrin, "pickMe", "Ddorrin", "hitBoardA", [this] {
        become(dorrin, child("dorrin2"), "normal", false);
        // The counterpart of Quindle's check. If Dorrin was drawn early, the other name is still
        // in the list: it is dropped and Quindle's look at the board starts the remaining turns.
        // If he is last, the list is empty and the photo follows.
        if (!rArr1.empty()) {
            rArr1.erase(rArr1.begin());
            // The comma with void() discards what pose returns, so this early exit agrees with the
            // end of the lambda, which returns nothing.
            return quindle.pose("lookAnim1"), void();
        }
        quindle.ask("takePhoto");
        hand1.gotoAndStop(kAtCamera);
    });
    answerByTap(quindle, "takePhoto", "camera", [this] {
        sendAll({"prl2", "quindle2", "corwy2", "dorrin2"}, "happy");
        // Frame 1 of the flash is its resting frame and stops, so playing has to begin at 2.
        child("flashMc").gotoAndPlay(2);
    });
}

// Until now they stood at the table to watch; a tap lifts this one.
void Step12_Grimspire::askToBoard(Asker& who) {
    who.mood.pose->pressableAsWhole();
    who.ask("pickMe");
}

// Called from frame 25 of Corwy's clip, where that clip stops. His wish opens the board turns, and
// the other three wait for the drop that precedes theirs.
void Step12_Grimspire::startAct() {
    allPoses(1, "normal", false);
    corwy.ask("pickMe");
}

void Step12_Grimspire::cardboardSeen() {
    quindle.pose("thinkAnim");
    quindle.bubble.think("thinkAnim1");
}

// Reached after the thinking clip has counted three passes. The thinking is closed with answered()
// before the laugh, and Pirelle is asked for only after the pause, when the laugh is silenced and
// the normal pose is back.
void Step12_Grimspire::quindleThinkDone() {
    quindle.answered();
    quindle.pose("laugh");
    playEffects("laugh");
    afterHappyPause([this] {
        playEffects("stopLaugh");
        quindle.pose("normal");
        quindle.mood.rest();
        askToBoard(pirelle);
    });
}

// Opens a short exchange carried by the talk-done methods: Quindle's "fr_oh" brings Pirelle's
// "fr_want", that brings "fr_ok", and then Quindle can be lifted to the board.
void Step12_Grimspire::quindleUpset() {
    say(quindle, "talkAnim", "fr_oh");
}

void Step12_Grimspire::photoTaken1() {
    sendAll({"prl2", "quindle2", "corwy2", "dorrin2"}, "normal");
    // The two photos share one clip. The flash steps it on by one frame and the done handler then
    // sets the next resting frame: from 3 here, the second flash moves it to 4 and photoTaken2
    // leaves it at 5.
    child("photoMc").gotoAndStop(3);
    quindle.ask("comeAhead");
}

// Registers the way to the stage, the curtain, the props and the way to the table. "hitBoard" is
// tapped for both "comeAhead" and "wannaGo", so the wish being asked decides which handler applies
// and where the group is headed.
void Step12_Grimspire::onTheStage() {
    ringWhileAsked("spotFront", {&quindle}, "comeAhead", "Djodi1");
    ringWhileAsked("spotTable", {&quindle}, std::vector<std::string>{"wannaGo", "pickUs1"}, {"Djodi1"});
    onTap(quindle, "comeAhead", "hitBoard", [this] {
        child("hitBoard").setInput(false);
        liftGroup(child("hitBoard"), kAtFourBeforeTheBoard);
    });
    // They are set down on the board's zone, or on the ring at the front of the stage below it.
    const auto onTheStage = [this] {
        child("hitBoard").setInput(false);
        allPoses(3, "normal");
        child("curtain").pressableAsWhole();
        quindle.ask("fallCurtain");
    };
    answerByDrop(quindle, "comeAhead", "Djodi1", "hitBoard", onTheStage);
    answerByDrop(quindle, "comeAhead", "Djodi1", "spotFront", onTheStage);
    answerByTap(quindle, "fallCurtain", "hitCurtain", [this] {
        quindle.pose("normal");
        // Moves the tap zone off the stage, so the curtain can't be started again while it is
        // running.
        child("hitCurtain").x = -500;
        child("curtain").setInput(false).gotoAndPlay(2);
    });
    struct Prop {
        const char* who;
        const char* prop;
    };
    static constexpr Prop kProps[] = {
        {"dorrin", "prop1"}, {"corwy", "prop2"}, {"prl", "prop3"}, {"quindle", "prop4"}};
    for (const Prop& prop : kProps) {
        // The wish is "wantProp" for all four, but each handler is tied to its own asker and prop:
        // "Dprop2" counts on "corwy3" while Corwy is the one asking.
        Asker& who = by(prop.who);
        answerByDrop(who, "wantProp", std::string("D") + prop.prop, std::string(prop.who) + "3",
                     [this, &who] {
                         who.pose("normalProp");
                         // Draws the next friend, or asks for the photo once nobody is left, so
                         // the drops drive the whole round.
                         decideRandmProps();
                     });
    }
    answerByTap(quindle, "takePhoto1", "camera", [this] { child("flashMc").gotoAndPlay(2); });
    onTap(quindle, "wannaGo", "hitBoard", [this] {
        child("hitBoard").setInput(false);
        liftGroup(child("hitTable"), kAtTable);
    });
    answerByDrop(quindle, "wannaGo", "Djodi1", "hitTable", [this] {
        child("hitTable").setInput(false);
        allPoses(4, "wowAnim");
    });
}

// Runs when the curtain stops at frame 4. The figures from the board are blanked and parked at x
// -500, out of the way of the third set of poses that the prop round uses.
void Step12_Grimspire::curtainDone() {
    child("stand").hide();
    for (const char* who : {"prl2", "quindle2", "corwy2", "dorrin2"})
        child(who).gotoAndStop("blank").x = -500;
    // Filled afresh, as the board turns have used the list up. It must be full before
    // decideRandmProps is called, or the photo would be asked for at once.
    rArr1 = {"corwy", "quindle", "prl", "dorrin"};
    quindle.pose("laugh1");
    pirelle.pose("clap");
    corwy.pose("clap");
    dorrin.pose("laugh");
    playAll({"clap", "laugh", "laughA"});
    afterHappyPause([this] {
        playAll({"stopLaugh", "stopLaughA"});
        sound.stopSound(SOUND_CLAP);
        allPoses(3, "normal", false);
        quindle.mood.rest();
        decideRandmProps();
    });
}

// A prop for each, in random order, and then the second photo.
void Step12_Grimspire::decideRandmProps() {
    // Relies on draw taking the name out of the list: four calls give four friends their wish, and
    // the fifth finds it empty and asks for the camera.
    if (!rArr1.empty()) return by(draw(rArr1)).ask("wantProp");
    quindle.ask("takePhoto1");
    hand1.gotoAndStop(kAtCamera);
}

void Step12_Grimspire::photoTaken2() {
    for (const char* prop : {"prop1", "prop2", "prop3", "prop4"}) child(prop).show().setInput(false);
    allPoses(3, "clap", false);
    playEffects("clap");
    child("photoMc").gotoAndStop(5);
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        // Pirelle is left out because say gives her the talking pose two lines on.
        sendAll({"quindle3", "corwy3", "dorrin3"}, "fr_view1");
        quindle.mood.rest();
        say(pirelle, "talkAnim", "fr_check");
    });
}

// The end of all Quindle's sentences, told apart by the code that talkDone hands back. "fr_play"
// and "fr_eat" belong to the bow game: the first asks to go to it, the second asks to return to
// the table.
void Step12_Grimspire::quindleTalkDone() {
    const std::string said = talkDone(quindleTalk);
    if (said == "fr_oh") {
        quindle.pose("tense");
        return say(pirelle, "talkAnim", "fr_want");
    }
    if (said == "fr_ok") {
        quindle.pose("normal");
        return askToBoard(quindle);
    }
    if (said == "fr_play") {
        quindle.pose("normal");
        return quindle.ask("pickUs");
    }
    if (said == "fr_eat") {
        quindle.pose("normal");
        quindle.ask("pickUs1");
    }
}

void Step12_Grimspire::prlTalkDone() {
    const std::string said = talkDone(pavvoTalk);
    if (said == "fr_want") {
        pirelle.pose("normal");
        return say(quindle, "talkAnim", "fr_ok");
    }
    if (said == "fr_check") {
        allPoses(3, "normal", false);
        quindle.ask("wannaGo");
    }
}

void Step12_Grimspire::addBoardScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    using Self = Step12_Grimspire;
    // Two sounds sit on one talking clip, and this lets through the one that fits the sentence.
    // With "fr_ok" the "talk" cue stays silent and "ok" plays; with "fr_oh" it is the other way
    // round.
    const auto talkCue = [](const char* effect, bool whenOk) {
        return [=](Clip& clip) {
            auto* room = clip.ancestor<Self>();
            if (room && (room->quindleTalk.code == "fr_ok") == whenOk) room->playEffects(effect);
        };
    };
    clip("Corwy_normal_step1_snapgood_takesnapcopy_1806").at(25, stop, call(&Self::startAct));
    clip("baby_lookatbord__1867").at(14, stop, call(&Self::cardboardSeen));
    clip("baby_sideL_think_st12_1851").at(10, countTo(&Self::loopCntH, 3, call(&Self::quindleThinkDone)));
    clip("baby_lookatpirell__1852").at(19, stop, call(&Self::quindleUpset));
    clip("baby_D1copy2_1895")
        .at(4, effect("talk"))
        .at(18, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(19, silence(SOUND_QUINDLETALK))
        .at(21, stop, call(&Self::quindleTalkDone));
    clip("baby_sideL_talk_001_1855")
        .at(9, talkCue("talk", false))
        .at(14, talkCue("ok", true))
        .at(19, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(20, silence(SOUND_QUINDLETALK))
        .at(24, stop, call(&Self::quindleTalkDone));
    clip("baby_sideL_talksad_1853")
        .at(7, talkCue("talk", false))
        .at(13, talkCue("ok", true))
        .at(20, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(21, silence(SOUND_QUINDLETALK))
        .at(25, stop, call(&Self::quindleTalkDone));
    // Pirelle on the photo board talks in the room's own box.
    clip("J_happy_with_hat_talktoquindal_1762")
        .at(15,
            [](Clip& clip) {
                auto* room = clip.ancestor<Self>();
                if (!room) return;
                // Counts before comparing: with loops at 2 the first pass gives 1 and goes back to
                // "fr_cnt", the second gives 2 and falls through to the reset and the box.
                if (++room->loopCntJ < room->pavvoTalk.loops) return void(clip.gotoAndPlay("fr_cnt"));
                room->loopCntJ = 0;
                room->child("prlBox").play();
            })
        .at(18, stop, call(&Self::prlTalkDone));
    // And on the stage in her own.
    clip("J_stage_talk_check")
        .at(15, talkPass(&Self::loopCntJ, &Self::pavvoTalk, "prlBox"))
        .at(18, stop, call(&Self::prlTalkDone));
    // Serves both photos. The picture advances at frame 13, under the flash, and the return to
    // frame 1 at the end leaves the clip ready for the next tap.
    clip("Baby_take_flash_01_1919")
        .at(1, stop)
        .at(6, effect("camera"))
        .at(13,
            [](Clip& flash) {
                if (auto* room = flash.ancestor<Self>()) room->child("photoMc").nextFrame();
            })
        .at(19, [](Clip& flash) { flash.gotoAndStop(1); });
    clip("photoanime_01_1910").at(13, stop, call(&Self::photoTaken1));
    clip("photoanime_02_1912").at(15, stop, call(&Self::photoTaken2));
    clip("whitecloth_1891")
        .at(1, stop, inParts)
        .at(4, stop, call(&Self::curtainDone))
        .at(7, stop, call(&Self::curtainUpDone));
}

}  // namespace merrimix::grimspire
