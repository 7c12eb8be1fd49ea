// Three doors. Nobody is at the first, and bats fly out; an angel fills her basket at the second,
// and her wand dresses her friends; a ghost at the third makes her drop it all and run.

#include "games/spookfair/level4/step4.h"

namespace merrimix::spookfair {

using namespace cue;

namespace {

constexpr Point kStandAtDoor2{444, 456};  // beside the door, so that the one who opens it is seen

}  // namespace

// Each step is tied to a wish, so the handlers may be registered together: pickMe, dropMe,
// wantBasket, gotoNext, gotoLast. A tap lifts her and points at the zone; the drop stands her
// there and, at a new door, calls startDoor.
void Step4_Spookfair::theDoors() {
    onTap(quindle, "pickMe", "baby", [this] {
        playEffects("click");
        carryQuindle(baby, 1, child("hitDoor1"), kAtDoor1);
    });
    answerByDrop(quindle, "pickMe", "Dbaby", "hitDoor1", [this] {
        quindle.appearAs(baby1.pressableAsWhole(), "normal");
        sound.stopSound(SOUND_GOSSIP);
        child("mBoy").gotoAndStop("goAhead");
        startDoor(1);
    });

    // Back from her hiding place to the first door, where her basket is.
    onTap(quindle, "dropMe", "hit1", [this] {
        // carryQuindle is not used here because it would hide the pose it lifts her from, whereas
        // baby1 has to appear, showing the basket she left behind. Its input is off so that it
        // takes no presses meanwhile.
        lift(quindle, Dbaby.gotoAndStop(3));
        baby1.show().gotoAndStop("onlyBasket").setInput(false);
        pointAt(child("hitDoor1"), kAtDoor1);
    });
    answerByDrop(quindle, "dropMe", "Dbaby", "hitDoor1", [this] {
        child("hit1").setInput(false);  // her hiding place lies over where she stands at the second door
        quindle.appearAs(baby1.pressableAsWhole(), "normal1").ask("wantBasket");
        quindle.bubble.standAt("bubbleAtDoor1");
    });
    answerByTap(quindle, "wantBasket", "hitBasket", [this] {
        child("hitBasket").moveTo({-500, 0});
        // The next wish is not asked here: the pick-up clip calls basketTaken on its frame 13, and
        // that asks gotoNext.
        quindle.pose("pickAnim");
    });

    onTap(quindle, "gotoNext", "baby1", [this] { carryQuindle(baby1, 1, child("hitDoor2"), kAtDoor2); });
    answerByDrop(quindle, "gotoNext", "Dbaby", "hitDoor2", [this] {
        // The same clip stands for her at the first two doors, so it is moved across before she
        // appears in it again. The third door has baby2.
        baby1.moveTo(kStandAtDoor2);
        quindle.appearAs(baby1, "normal");
        startDoor(2);
    });

    onTap(quindle, "gotoLast", "baby1", [this] {
        carryQuindle(baby1, 2, child("hitDoor3"), kAtDoor3);
        baby1.moveTo({-500, baby1.y});
    });
    answerByDrop(quindle, "gotoLast", "Dbaby", "hitDoor3", [this] {
        quindle.appearAs(baby2.pressableAsWhole(), "normal");
        baby.moveTo({-500, baby.y});
        startDoor(3);
    });
}

// She walks up, knocks, and says her rhyme; each door answers in its own way.
void Step4_Spookfair::startDoor(int door) {
    // Set before the knock, because trickSaid later chooses the door's answer by it and
    // makeUsVisible tests it.
    doorCnt = door;
    Clip& pose = door == 3 ? baby2 : baby1;
    // The lambda captures a reference to the clip that pose names, which outlives this call, so it
    // can run after the method has returned.
    sequence.after(door == 3 ? 15 : 25, [&pose] { pose.gotoAndStop("nockAnim"); });
}

// Counts knocks over the whole level: the first and second belong to baby1 at doors one and two,
// the third to baby2. It relies on one knock for each door, in that order.
void Step4_Spookfair::nockDone() {
    (++nockCnt <= 2 ? baby1 : baby2).gotoAndStop("sayTrickAnim");
}

void Step4_Spookfair::trickSaid() {
    quindle.pose("doorView");
    loopCnt = 0;
    // The cast to void drops the sequence's result so that the branch can return in one statement.
    // The pose set here leads on to finalWait, through frame 26 of its clip.
    if (doorCnt == 1) return void(sequence.after(30, [this] { quindle.pose("sayNoOneAnim"); }));
    if (doorCnt == 2)
        return void(sequence
                        .after(10,
                               [this] {
                                   // The angel stays hidden while the door opens and comes out
                                   // only in the next step.
                                   angel.hide();
                                   child("door2").gotoAndStop(2);
                                   playEffects("doorOpen");
                               })
                        .then(15, [this] { angel.show().gotoAndStop(2); }));
    sequence.after(25, [this] {
        child("door3").gotoAndStop(2);
        playEffects("doorOpen");
        ghost.show().gotoAndStop(2);
    });
}

// Nobody answers: the door flies open, wind and bats rush out, and she runs to hide.
void Step4_Spookfair::finalWait() {
    // Reached from the end of her "no one" line. The scene is one chain of timed steps: she runs,
    // the door opens on wind and bats, the friends laugh, the wind dies, the door shuts, and only
    // then does she become someone to fetch.
    quindle.pose("doorView");
    sequence
        .after(10,
               [this] {
                   quindle.pose("runAnim");
                   playEffects("scream");
               })
        .then(15,
              [this] {
                  child("door1").gotoAndStop(2);
                  playEffects("doorOpen");
                  sendAll({"airMc", "bats"}, 2);
                  playAll({"air", "bat"});
              })
        .then(25,
              [this] {
                  sound.stopSound(SOUND_GOSSIP);
                  child("boy").gotoAndStop("laugh");
                  child("girl").gotoAndStop("happy");
                  child("mBoy").gotoAndStop("happy1");
                  playAll({"laugh1", "laugh2", "laugh3"});
              })
        .then(40,
              [this] {
                  // Frame 1 is the resting frame of both clips; their sounds are stopped
                  // separately because they were started by name, not by the clips.
                  sendAll({"airMc", "bats"}, 1);
                  sound.stopSound(SOUND_AIR);
                  sound.stopSound(SOUND_BAT);
              })
        .then(50,
              [this] {
                  child("door1").gotoAndStop(1);
                  playEffects("doorClose");
              })
        .then(60, [this] {
            quindle.pose("fearToNormal");
            playAll({"stopLaugh1", "stopLaugh2", "stopLaugh3"});
            sendAll({"boy", "girl"}, "talkAnim");
            child("mBoy").gotoAndStop("talkAnim1");
            // Sets the wish ahead of the bubble, which the fear-to-normal clip opens with ask on
            // its frame 9. Her hiding place takes presses from here until she is set down at the
            // first door.
            quindle.bubble.expect("dropMe");
            child("hit1").setInput(true);
            quindle.bubble.standAt("bubbleHiding");
        });
}

void Step4_Spookfair::basketTaken() {
    quindle.pose("normal").ask("gotoNext");
    quindle.bubble.standAt("bubbleToTheNextDoor");
}

void Step4_Spookfair::takeChocolate() {
    quindle.pose("chocolateAnim");
}

// The angel's clip is stepped from several places: trickSaid sends it to 2, her chocolate pose to
// 4, the pouring clip to 5, this to 6, and angelGone hides it and sets it back to 1.
void Step4_Spookfair::byeDone() {
    angel.gotoAndStop(6);
}

void Step4_Spookfair::angelGone() {
    angel.hide().gotoAndStop(1);
    child("door2").gotoAndStop(1);
    playEffects("doorClose");
    quindle.pose("laugh4");
    afterHappyPause({"laugh"}, [this] {
        // Cleared before normal4, whose clip waits for its second pass before she takes up the
        // wand.
        loopCnt = 0;
        quindle.pose("normal4");
    });
}

// The wave of her wand: her friends vanish and come back in costume.
void Step4_Spookfair::showMagic() {
    sound.stopSound(SOUND_GOSSIP);
    quindle.pose("normal1");
    child("stick").show();
    for (const char* name : {"boy", "mBoy", "girl"}) child(name).gotoAndStop("normal").hide();
    // The wish is set while the magic still runs, so she can be lifted towards the last door
    // before makeUsVisible asks it aloud.
    quindle.bubble.expect("gotoLast");
    child("magicAnim").show().gotoAndPlay(2);
}

// Called from frame 3 of the magic clip. The costumed friends are separate clips from the plain
// ones, which are parked at -500 now that they are no longer needed.
void Step4_Spookfair::makeUsVisible() {
    child("magicAnim").hide().moveTo({-500, 0});
    for (const char* name : {"boy1", "mBoy1", "girl1"}) child(name).show().pressableAsWhole();
    for (const char* name : {"boy", "mBoy", "girl"}) child(name).moveTo({-500, 0});
    quindle.pose("clap4");
    afterHappyPause({"clap"}, [this] {
        // By then startDoor(3) has set doorCnt to 3, and asking gotoLast again would pull her out
        // of the scene at the last door.
        if (doorCnt == 3) return;  // she was taken to the last door while they clapped
        quindle.pose("normal2").ask("gotoLast");
        quindle.bubble.standAt("bubbleAtDoor2");
    });
}

void Step4_Spookfair::callQuindleFear() {
    quindle.lifted();  // she is nowhere to be asked until the ghost has gone
    baby2.hide().moveTo({-500, baby2.y});
    baby3.show().gotoAndStop("fear");
    playEffects("fear");
    // From here the basket and the chocolates lie about as things to pick up, which theDance takes
    // over through pickBasket and fr_chocolate1.
    sendAll({"chocolates", "basket1"}, 1);
    child("chocolates").show();
    basket1.show();
}

void Step4_Spookfair::ghostBhag() {
    sound.stopSound(SOUND_GHOST1);
    ghost.gotoAndStop(5);
}

// Called when the ghost has walked back. pickBasket is asked outside the pause's callback, so it
// does not wait for the laughter to end.
void Step4_Spookfair::makeDoorClose() {
    ghost.hide();
    child("door3").gotoAndStop(1);
    playEffects("doorClose");
    quindle.appearAs(baby3.pressableAsWhole(), "normal");
    quindle.bubble.standAt("bubbleAfterTheGhost");
    sound.stopSound(SOUND_AFRAID);
    playAll({"laugh1", "laugh2", "laugh3"});
    child("boy1").gotoAndStop("laugh");
    sendAll({"mBoy1", "girl1"}, "happy");
    afterHappyPause([this] {
        playAll({"stopLaugh3", "stopLaugh1", "stopLaugh2"});
        sendAll({"girl1", "boy1", "mBoy1"}, "normal");
    });
    quindle.ask("pickBasket");
}

// Joins the scenes together: a clip's last frame stops it and calls the method that begins the
// next part, so a wrong frame number here can leave the story standing still.
void Step4_Spookfair::doorScripts(Scripts& clip) {
    using cue::stop;
    clip("bodyBaby3_4near_thinkfordress_667").at(50, stop, call(&Self::decideFirstAction));
    clip("place01_652").at(4, stop, pose("talkAnim1"));
    // Three knocks, each sounding for 12 frames with 2 between: 1 to 13, 15 to 27, 29 to 41. The
    // clip for the third door leaves 3 between, so its knocks start on 1, 16 and 31.
    clip("Baby3_4redDnockwithbskt_576")
        .at(1, effect("nock"))
        .at(13, silence(SOUND_NOCK))
        .at(15, effect("nock"))
        .at(27, silence(SOUND_NOCK))
        .at(29, effect("nock"))
        .at(41, silence(SOUND_NOCK))
        .at(49, stop, call(&Self::nockDone));
    clip("Baby3_4redDnocksayT_T_577").at(4, effect("trick")).at(27, stop, call(&Self::trickSaid));
    clip("Baby3_4redDnocksaynoone_580").at(4, effect("no1")).at(26, stop, call(&Self::finalWait));
    clip("Baby3_4redDnockfear_583").at(8, stop, effect("fear"), pose("hideMc"));
    // The fear sound begun in the clip above is left running while she hides and is ended here.
    clip("Baby3_4redDnockfeartonor_587")
        .at(1, silence(SOUND_AFRAID))
        .at(9, stop, call([](Self& level) { level.quindle.bubble.ask("dropMe"); }), effect("sob"),
            pose("sobbing4"));
    clip("Baby3_4redDpickbskt_591").at(13, stop, call(&Self::basketTaken));
    clip("Mc_Angleiwalk_453").at(13, stop, call(&Self::takeChocolate));
    clip("Baby3_4redDoorchocolate_592").at(8, send("angel", 4)).at(25, stop, pose("thankAnim"));
    clip("Mc_Anglewithchocolatepouring_475").at(15, send("angel", 5));
    clip("Baby3_4redDnocksaythnku_594").at(4, effect("thank")).at(25, stop, pose("byeAnim"));
    clip("Baby3_4redDnocksaybyebye_597").at(4, effect("bye")).at(26, stop, call(&Self::byeDone));
    clip("Mc_Angleiwalkback_477").at(13, stop, call(&Self::angelGone));
    clip("Baby3_4rednorwithbasketnormalforjadu_604").at(9, onPass(2, conceal("stick"), pose("doJadu")));
    clip("Baby3_4redDwthMstick_600")
        .at(6, effect("fairy"))
        .at(18, call(&Self::showMagic))
        .at(27, stop, call([](Self& level) { level.loopCnt = 0; }), reveal("stick"), pose("normal1"));
    clip("Symbol61_693")
        .at(1, stop, [](Clip& magic) { magic.setInput(false); })
        .at(3, stop, call(&Self::makeUsVisible));
    clip("Baby3_4redDnockwithbskt3door_622")
        .at(1, effect("nock"))
        .at(13, silence(SOUND_NOCK))
        .at(16, effect("nock"))
        .at(28, silence(SOUND_NOCK))
        .at(31, effect("nock"))
        .at(43, silence(SOUND_NOCK))
        .at(52, stop, call(&Self::nockDone));
    clip("Baby3_4redDnocksayT_Tdoor3_623").at(4, effect("trick")).at(20, stop, call(&Self::trickSaid));
    clip("Mc_HorrorGghostwalk_480").at(2, send("baby2", "shockAnim")).at(9, stop, send("ghost", 3));
    clip("Baby3_4redDshout_dropbskt_626").at(19, stop, pose("afraid"));
    clip("Mc_HorrorGghost1_496").at(7, stop, effect("ghost1"), send("ghost", 4));
    // Counts the ghost's loops. On pass 3 she runs, and the equality test keeps that from being
    // repeated on passes 4 to 8; on pass 8 the count is cleared and the ghost leaves.
    clip("Mc_HorrorGghostloop_497").at(7, call([](Self& level) {
                                           if (++level.ghostCnt == 3) level.baby2.gotoAndStop("runAnim");
                                           if (level.ghostCnt < 8) return;
                                           level.ghostCnt = 0;
                                           level.ghostBhag();
                                       }));
    clip("Baby3_4redDressrun_627").at(1, effect("scream")).at(6, stop, call(&Self::callQuindleFear));
    clip("Mc_HorrorGghostwalkback_498").at(9, stop, call(&Self::makeDoorClose));
}

}  // namespace merrimix::spookfair
