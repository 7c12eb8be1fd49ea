// The table is decorated, Quindle comes with her basket, the three sit down and swap ghosts and a cap,
// and then go to their new places.

#include "games/batwicker/level3/step3.h"

namespace merrimix::batwicker {

using namespace cue;

namespace {

// The bubble at the door is mirrored as well as moved, so a change of that point has to be judged
// with the picture turned over.
constexpr Point kQuindleBubbleByTheWall{470, 200}, kQuindleBubbleAtDoor{662, 196};
// Over her at her mat, its tail down to her head, clear of Corwy beside her.
constexpr Point kQuindleBubbleAtHerMat{455, 160};

}  // namespace

// The table's decorations come in a random order, and then Quindle is at the door.
void BWStep3::randomOrderFirst() {
    // draw answers true when it has asked for another decoration. When it answers false the list
    // is used up, and the same call leads on to the next scene. ghostRandom, placeRandom and the
    // seats work in the same way with lists of their own.
    if (draw(activityArray)) return;
    // Opens the door by one frame; the script of "in_299" closes it with prevFrame. The two have
    // to stay in balance, or the door ends up on a wrong frame.
    door.nextFrame();
    playEffects("doorOpen");
    quindle.appearAs(quindleAtDoor, "coming");
}

// Registers the answers once. Each rule names its request, so it lies idle until that request is
// open, whatever order the draw gives.
void BWStep3::theTable() {
    ringWhileAsked({{corwy, "fr_bat", "ringBatSpot"},
                    {fennet, "fr_skull1", "ringSkullSpot"},
                    {fennet, "fr_skull2", "ringSkullSpot"}});
    answerByDrop(corwy, "fr_bat", "Dbat", "hitPlaceBat", kAtBatPlace, [this] {
        // With the bat in place its zone is moved off the stage, so it no longer lies over the
        // table to catch presses or drops.
        child("hitPlaceBat").moveTo(kOffStage);
        tableMC.child("batMC").show();
        corwyAtTable.gotoAndStop("clap");
        playEffects("clap");
        // The next request is drawn after the pause, so that it does not cut into the clapping.
        // loopCnt is cleared because several animations and steps count with it.
        afterHappyPause([this] {
            sound.stopSound(SOUND_CLAP);
            corwyAtTable.gotoAndStop("normal");
            corwy.mood.rest();
            loopCnt = 0;
            randomOrderFirst();
        });
    });
    for (const char* code : {"fr_skull1", "fr_skull2"}) {
        // Skips the three characters "fr_": "fr_skull1" gives "skull1", from which "Dskull1" and
        // "skull1MC" are built. A request without a prefix of that length would give wrong clip
        // names.
        const std::string skull = code + 3;  // "skull1" or "skull2"
        onDrop(
            "D" + skull, "hitPlaceSkull", [this, code] { return fennet.asks(code) && handAt(kAtSkullPlace); },
            [this, skull] {
                // A plain onDrop is used with a condition of its own, so the right act is recorded
                // here by hand. The zone is not moved away as the bat's is, since the other skull
                // still has to land on it.
                rightAct(fennet);  // the one place takes both skulls
                tableMC.child(skull + "MC").show();
                // The first skull leads to the next draw at once; the second lets her laugh first
                // and draws after the pause. The test is on the name, not on the order in which
                // the skulls arrive.
                if (skull == "skull1") {
                    fennetAtTable.gotoAndStop("normal");
                    return randomOrderFirst();
                }
                fennetAtTable.gotoAndStop("laugh");
                playEffects("fennetLaugh");
                afterHappyPause([this] {
                    sound.stopSound(SOUND_FENNETLAUGH);
                    fennetAtTable.gotoAndStop("normal");
                    fennet.mood.rest();
                    loopCnt = 0;
                    randomOrderFirst();
                });
            });
    }
}

void BWStep3::quindleAskForBoth() {
    corwyAtTable.gotoAndStop("normal");
    // Its tail turned towards the door, onto her, and not onto Fennet beside her.
    quindle.bubble.clip.moveTo(kQuindleBubbleAtDoor);
    quindle.bubble.mirror(true);
    ask(quindle, "fr_both");
    // The tap on her is registered in theSeats, but her clip takes presses only from here on.
    quindleAtDoor.setInput(true);
}

// Starts the seating. The result of draw can be passed over here because nextSeat checks it after
// each seat that is taken.
void BWStep3::allSeat() {
    fennetAtTable.gotoAndStop("normal");
    draw(activityArray2);
}

void BWStep3::theSeats() {
    onTap(quindle, "fr_both", "quindle", [this] {
        // A tap on her counts only once the hint hand points at her; before that it is passed over
        // without a penalty from this handler.
        if (!handAt(kAtQuindleAtDoor)) return;
        lift(quindle, quindleAtDoor, child("Dquindle").gotoAndStop(1), child("hitPlaceKeepQuindle"),
             kAtFriends);
    });
    putDownAt(quindle, "fr_both", "Dquindle", "hitPlaceKeepQuindle", kAtFriends, [this] {
        setDown(quindle, quindleWithFriends, "iHaveMade");
        // Undoes the mirroring that was set for the door, since her next bubbles belong to another
        // place.
        quindle.bubble.mirror(false);
    });

    // Each seat taken draws the next; after the last the ghosts come out of the basket.
    const auto nextSeat = [this] {
        if (!draw(activityArray2)) ghostRandom();
    };
    // The clips and the asker are held as references, so copying a Seat into a handler still
    // reaches the level's own objects, while the local array may go out of scope.
    struct Seat {
        Asker& who;
        const char* request;
        Clip& standing;
        const char* copy;
        const char* place;
        Hint atChild, atPlace;
        Clip& seated;
    };
    const Seat seats[] = {
        {quindle, "fr_seat1", quindleWithFriends, "Dquindle", "hitPlaceKeepQuindle2", kAtQuindleWithFriends,
         kAtQuindleSeat, quindleSeated},
        {corwy, "fr_seat2", corwyAtTable, "Dcorwy", "hitPlaceKeepCorwy", kAtCorwy, kAtCorwySeat, corwySeated},
        {fennet, "fr_seat3", fennetAtTable, "Dfennet", "hitPlaceKeepFennet", kAtFennet, kAtFennetSeat,
         fennetSeated},
    };
    ringWhileAsked({{quindle, "fr_both", "ringQuindleMat"},
                    {quindle, "fr_seat1", "ringQuindleMat"},
                    {quindle, "fr_keepGhost", "ringQuindleMat"},
                    {quindle, "fr_keepGhost2", "ringQuindleMat"},
                    {corwy, "fr_seat2", "ringCorwyMat"},
                    {fennet, "fr_seat3", "ringFennetMat"}});
    // The three seats differ only in their table row. Both handlers capture seat by value, and
    // nextSeat too, because they run long after theSeats has returned.
    for (const Seat& seat : seats) {
        onTap(seat.who, seat.request, seat.standing.name, [this, seat] {
            if (!handAt(seat.atChild)) return;
            Clip& copy = child(seat.copy);
            // Her copy was put on frame 1 by the "fr_both" tap, so this step brings it to frame 2.
            // The other two copies are lifted as they stand.
            if (&seat.who == &quindle) {
                copy.nextFrame();
                basketMC.show();  // she puts her basket on the table
            }
            lift(seat.who, seat.standing, copy, child(seat.place), seat.atPlace);
        });
        putDownAt(seat.who, seat.request, seat.copy, seat.place, seat.atPlace, [this, seat, nextSeat] {
            setDown(seat.who, seat.seated, "normal");
            nextSeat();
        });
    }
}

// When the list of ghosts and cap is empty, the bubble is moved over her mat before the request
// that opens the hat scene, so that it does not appear at its former place.
void BWStep3::ghostRandom() {
    if (draw(activityArray3)) return;
    quindle.bubble.clip.moveTo(kQuindleBubbleAtHerMat);
    ask(quindle, "fr_keepGhost");
}

void BWStep3::theGhostsAndTheCap() {
    // Both ghosts come out of the same basket and travel as the same copy, "Dghost". The open
    // request decides which one is taken and on whom it may be dropped.
    onTap(corwy, "fr_ghost1", "basketMC", [this] {
        fromBasket(corwy, "ghost1", "Dghost");
        stopPointing();
    });
    onTap(fennet, "fr_ghost2", "basketMC", [this] {
        fromBasket(fennet, "ghost2", "Dghost");
        stopPointing();
    });
    answerByDrop(corwy, "fr_ghost1", "Dghost", "corwy2", [this] {
        corwySeated.gotoAndStop("normalWithGhost");
        ghostRandom();
    });
    // Ghost and cap may come in either order. If the cap went first, her label is for instance
    // "ExpNormalWithoutCap"; it contains "WithoutCap", so she gets "normalWithGhost2". From
    // "normal" she gets "normalWithGhost", and taking the cap later turns that into
    // "normalWithGhost2" as well. A new bareheaded pose needs "WithoutCap" in its label for this
    // to hold.
    answerByDrop(fennet, "fr_ghost2", "Dghost", "fennet2", [this] {
        // Without her cap she holds the ghost bareheaded, whatever her mood was.
        fennetSeated.gotoAndStop(fennetSeated.currentLabel().find("WithoutCap") != std::string::npos
                                     ? "normalWithGhost2"
                                     : "normalWithGhost");
        ghostRandom();
    });
    onTap(quindle, "fr_cap", "hitPlaceTakeCap", [this] {
        playEffects("click");
        carrying.take(child("Dcap"));
        // Shut at once, so that the cap cannot be taken a second time while its copy is in the
        // hand.
        child("hitPlaceTakeCap").setInput(false);
        fennetSeated.gotoAndStop(fennetSeated.at("normalWithGhost") ? "normalWithGhost2"
                                                                    : "ExpNormalWithoutCap");
        quindle.mood.wait();
    });
    answerByDrop(quindle, "fr_cap", "Dcap", "quindle3", [this] {
        quindleSeated.gotoAndStop("ExpNormalCap");
        ghostRandom();
    });

    // Both friends are hidden while the hat animation plays. capPuttingDone has to show them
    // again, since nothing in this handler does.
    answerByTap(quindle, "fr_keepGhost", "hitPlaceKeepGhost", [this] {
        child("hitPlaceKeepGhost").setInput(false);
        quindleSeated.gotoAndStop("puttingHat");
        corwySeated.hide();
        fennetSeated.hide();
    });
    // The same tap for the second try, with another pose: its animation ends in quindleDoYeah,
    // which brings the friends back.
    answerByTap(quindle, "fr_keepGhost2", "hitPlaceKeepGhost", [this] {
        child("hitPlaceKeepGhost").setInput(false);
        quindleSeated.gotoAndStop("puttingHat2");
        corwySeated.hide();
        fennetSeated.hide();
    });
}

// The cap falls over her eyes, and her friends laugh.
void BWStep3::capPuttingDone() {
    corwySeated.show().gotoAndStop("laugh2");
    fennetSeated.show().gotoAndStop("laugh2");
    quindleSeated.gotoAndStop("ExpTenseCap");
    playAll({"corwyLaugh", "fennetLaugh", "tense"});
    // The three sounds started above are stopped here one by one, and all three children get a
    // calm pose before she asks again. Without that the laughter would run on into the next
    // request.
    afterHappyPause([this] {
        sound.stopSound(SOUND_TENSED);
        playAll({"stopCorwyLaugh", "stopFennetLaugh"});
        quindleSeated.gotoAndStop("ExpNormalCap");
        corwySeated.gotoAndStop("normalWithGhost");
        fennetSeated.gotoAndStop("normalWithGhost2");
        loopCnt = 0;
        quindle.bubble.clip.moveTo(kQuindleBubbleAtHerMat);
        ask(quindle, "fr_keepGhost2");
    });
}

// The second time the ghosts and the cap stand on the table.
void BWStep3::quindleDoYeah() {
    // The laugh and the tense sound started here are not stopped in this method; capPuttingDone2
    // stops them after its own pause. The two belong together.
    corwySeated.show().gotoAndStop("tense");
    fennetSeated.show().gotoAndStop("ExpLaughWithoutCap");
    quindleSeated.gotoAndStop("yeah");
    playAll({"fennetLaugh", "corwyTense"});
    showAll({"capMC", "ghost1MC", "ghost2MC"});
}

// Ends without a request. From "letMeFinish" on the story is carried by the animations, which hand
// over to one another until the last one calls bothAskForHerPlace.
void BWStep3::capPuttingDone2() {
    quindleSeated.gotoAndStop("laugh2");
    playEffects("laugh");
    afterHappyPause([this] {
        sound.stopSound(SOUND_LAUGH);
        playAll({"stopCorwyTense", "stopFennetLaugh"});
        quindleSeated.gotoAndStop("letMeFinish");
        quindle.mood.rest();
        showAll({"capMC", "ghost1MC", "ghost2MC"});
        corwySeated.gotoAndStop("normal");
        fennetSeated.gotoAndStop("ExpNormalWithoutCap");
        loopCnt = 0;
    });
}

void BWStep3::bothAskForHerPlace() {
    fennetSeated.gotoAndStop("ExpNormalWithoutCap");
    basketMC.gotoAndStop(2);
    showAll({"mark1", "mark2", "mark3"});
    placeRandom();
}

void BWStep3::placeRandom() {
    // Her own request is kept out of the draw and comes when the list is empty, so she is the last
    // of the three to move.
    if (draw(activityArray4)) return;
    // The place of the ghosts on her mat lies over her where she sits: it stays shut until the ghosts are
    // asked for again, so that a press on her lifts her.
    ask(quindle, "fr_place");
}

void BWStep3::theNewPlaces() {
    // Like Seat, this holds references and is copied into the handlers. The marks do not follow
    // the row order: Fennet's star is "mark3" and Quindle's is "mark2".
    struct Place {
        Asker& who;
        const char* request;
        Clip& seated;
        const char* copy;
        const char* place;
        Hint atChild, atPlace;
        Clip& standing;
        const char* mark;  ///< the star on the floor where the child goes
    };
    const Place places[] = {
        {corwy, "fr_hisPlace", corwySeated, "Dcorwy", "hitPlaceKeepCorwy2", kAtCorwySeated, kAtCorwyPlace,
         corwyByWall, "mark1"},
        {fennet, "fr_herPlace", fennetSeated, "Dfennet", "hitPlaceKeepFennet2", kAtFennetSeated,
         kAtFennetPlace, fennetByWall, "mark3"},
        {quindle, "fr_place", quindleSeated, "Dquindle", "hitPlaceKeepQuindle3", kAtQuindleSeated,
         kAtQuindlePlace, quindleByWall, "mark2"},
    };
    ringWhileAsked({{corwy, "fr_hisPlace", "ringCorwyStar"},
                    {fennet, "fr_herPlace", "ringFennetStar"},
                    {quindle, "fr_place", "ringQuindleStar"}});
    for (const Place& to : places) {
        onTap(to.who, to.request, to.seated.name, [this, to] {
            if (!handAt(to.atChild)) return;
            Clip& copy = child(to.copy);
            // Corwy's copy keeps its picture; the other two move one frame on from the one used
            // for the seats.
            if (&to.who != &corwy) copy.nextFrame();
            lift(to.who, to.seated, copy, child(to.place), to.atPlace);
        });
        putDownAt(to.who, to.request, to.copy, to.place, to.atPlace, [this, to] {
            setDown(to.who, to.standing, "normal");
            child(to.mark).hide();
            // Corwy's and Fennet's drops go back to the draw. Quindle's drop closes the scene: her
            // bubble moves to the wall and asks for the first thing of the next one.
            if (&to.who != &quindle) return placeRandom();
            quindle.bubble.clip.moveTo(kQuindleBubbleByTheWall);
            ask(quindle, "fr_sBalloon");
        });
    }
}

// Chains the talks by frame number: send puts another clip into a pose, pose changes the clip's
// own holder, and the last frame of a talk starts the next talk or calls the level.
void BWStep3::decorationScripts(Scripts& clip) {
    using cue::stop;
    // Quindle comes in, and they greet each other.
    clip("in_299").at(7, stop, call([](Self& level) { level.door.prevFrame(); }), effect("doorClose"),
                      pose("sayHi"));
    clip("bodyBabynormalhi_306")
        .at(6, effect("quindleHi"))
        .at(28, stop, send("corwy", "sayHi"), send("fennet", "sayHi"), pose("ExpNormalBasket"));
    // Both friends start greeting on the same frame of her "hi". Fennet's greeting ends on frame
    // 22 and Corwy's on 32, so the longer one calls the next request. If their lengths change, the
    // call has to move to whichever ends last.
    clip("Mc_Corwynomalhi_401").at(11, effect("corwyHi")).at(32, stop, call(&Self::quindleAskForBoth));
    clip("lunetnormalhi_547").at(6, effect("fennetHi")).at(22, stop, pose("normal"));

    // She shows what she has made, and they sit down.
    clip("bodyBabynormalfriends_308")
        .at(6, effect("talk"))
        .at(58, effect("stopTalk"))
        .at(62, stop, send("corwy", "okQuindle"), send("fennet", "ok"), pose("ExpNormalBasket"));
    clip("Mc_CorwynomalOKcopy5_402").at(11, effect("corwyOk")).at(23, stop, pose("normal"));
    // Here Fennet is the slower one, 27 frames against Corwy's 23, so the seating starts from her
    // clip.
    clip("lunetnormalok_548").at(8, effect("fennetOk")).at(27, stop, call(&Self::allSeat));

    // The cap and the ghosts on the table.
    clip("game01_494").at(10, effect("hit")).at(25, stop, call(&Self::capPuttingDone));
    clip("game01copy_499").at(10, effect("hit")).at(26, stop, call(&Self::quindleDoYeah));
    clip("bodyBabynormalYeahAnimation_502").at(7, effect("yes")).at(20, stop, call(&Self::capPuttingDone2));
    // On frame 4 both friends turn to her and on frame 44 they answer. The talking sound is
    // started and stopped by frame, so it has to end before the clip does.
    clip("bodyBabynormalLetmefinish_501")
        .at(4, send("corwy2", "lookAtQuindle"), send("fennet2", "lookAtQuindle"))
        .at(6, effect("talk"))
        .at(39, effect("stopTalk"))
        .at(44, stop, send("corwy2", "ok"), send("fennet2", "ok"), pose("normal"));
    clip("Mc_CorwynomalOKcopy_536").at(11, effect("corwyOk")).at(20, stop, pose("normal"));
    clip("lunetnormalokcopy_521")
        .at(9, effect("fennetOk"))
        .at(17, stop, send("corwy2", "tellToFennet"), pose("ExpNormalWithoutCap"));
    clip("Mc_Corwynomalfennet_537").at(49, stop, send("fennet2", "ok2"), pose("normal"));
    clip("lunetnormalokcopy6_522").at(7, effect("fennetOk")).at(21, stop, call(&Self::bothAskForHerPlace));
}

}  // namespace merrimix::batwicker
