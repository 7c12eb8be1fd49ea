// Nobody is at the door, so there is cake and juice; then the bell rings, and it is Santa.

#include "games/tinselby/level4/step4.h"

namespace merrimix::tinselby {

using namespace cue;

// Runs from the empty doorstep to the juice. The friends and Quindle all use the request
// wantJuice; the asker tells them apart, and each answer passes the turn on.
void Step4_Tinselby::cakeAndJuice() {
    answerByTap(quindle, "openDoor", "door", [this] { openTheDoor(); });
    onTap(quindle, "pickMe", "baby", [this] {
        playEffects("click");
        carryTo(quindle, "Dbaby", "hitSofa", kAtSofa);
    });
    answerByDrop(quindle, "pickMe", "Dbaby", "hitSofa", [this] {
        seatOnSofa("normal");
        // The clock moves on with the story: fr_1 when she sits down, fr_2 when the cake is given
        // and fr_3 when it is eaten.
        clockHand.gotoAndStop("fr_1");
        quindle.ask("wantCake");
    });
    answerByDrop(quindle, "wantCake", "Dcake", "baby1", [this] {
        // The eating loop starts its sound on frame 11 and silences it on 24. Sending the friends
        // to normal in between would skip the silencing, so the sound is stopped here.
        sound.stopSound(SOUND_EAT);
        quindle.pose("cakeAnim");
        sendAll({"boy", "girl"}, "normal");
        clockHand.gotoAndStop("fr_2");
    });
    answerFriend(theBoy, "wantJuice", "Djuice", "boy", bar1, [this] {
        theBoy.pose("juiceAnim");
        // The girl asks as soon as the boy has his glass, without waiting for him to finish, and
        // Quindle does the same after the girl.
        theGirl.ask("wantJuice");
    });
    answerFriend(theGirl, "wantJuice", "Djuice", "girl", bar2, [this] {
        theGirl.pose("juiceAnim");
        quindle.ask("wantJuice");
    });
    answerByDrop(quindle, "wantJuice", "Djuice", "baby1", [this] { quindle.pose("juiceAnim"); });
}

void Step4_Tinselby::santaDone() {
    quindle.pose("normal").ask("openDoor");
    hand1.gotoAndStop(kAtDoor);
}

// The wings start from frame 2 because the wing script stops them on frame 1. They run to their
// stop on frame 8, and the door itself changes after a delay of 8.
void Step4_Tinselby::openTheDoor() {
    playEffects("doorOpen");
    quindle.pose("normal");
    door.child("door1").gotoAndPlay(2);
    door.child("door2").gotoAndPlay(2);
    sequence
        .after(8,
               [this] {
                   door.gotoAndStop(3);
                   quindle.pose("watch");
                   playEffects("watch");
               })
        .then(40, [this] { quindle.pose("notThereAnim"); });
}

void Step4_Tinselby::quindleAsked() {
    quindle.pose("normal").ask("pickMe");
}

void Step4_Tinselby::cakeDone() {
    quindle.pose("normal");
    clockHand.gotoAndStop("fr_3");
    theBoy.ask("wantJuice");
}

// Reached on the second pass of Quindle's drinking, the last of the three. The glasses are shown
// again, now empty, and the friends return to normal.
void Step4_Tinselby::juiceDone() {
    constexpr int kEmpty = 3;
    quindle.pose("whenCome");
    for (const char* glass : {"juice", "juice1", "juice2"}) child(glass).show().gotoAndStop(kEmpty);
    sendAll({"boy", "girl"}, "normal");
}

// The request takeMe is answered in santaArrives, where she is carried to hitPlace.
void Step4_Tinselby::lookAndSee() {
    quindle.pose("normal").ask("takeMe");
}

// Two answers frame the arrival. The first takes Quindle to look, and from there the scripts and
// lookDone run by themselves until Santa has to be tapped to sit down.
void Step4_Tinselby::santaArrives() {
    onTap(quindle, "takeMe", "baby1", [this] { carryTo(quindle, "Dbaby", "hitPlace", kAtChimney); });
    answerByDrop(quindle, "takeMe", "Dbaby", "hitPlace", [this] {
        sendAll({"boy", "girl"}, "normal1");
        // From here on she is baby2, which is why the later steps send "baby2" to a label along
        // with the boy and the girl.
        quindle.appearAs(baby2, "lookAnim");
        quindle.bubble.standAt("bubbleAsTheyCome");
    });
    answerByTap(quindle, "sitSanta", "santa", [this] {
        quindle.pose("normal");
        santa.gotoAndStop("fr_d3");
        bag.show();
    });
}

// A timed chain with no input from the child. The door changes first, the bell rings and is
// stopped again, Santa's greeting follows, and yeahAnim comes last, whose script brings
// finallyCame.
void Step4_Tinselby::lookDone() {
    quindle.pose("waitAnim");
    sequence.after(25, [this] { door.gotoAndStop(2); })
        .then(35,
              [this] {
                  child("bell").gotoAndStop(2);
                  playEffects("bell");
              })
        .then(48,
              [this] {
                  child("bell").gotoAndStop(1);
                  // The ringing is ended by hand, together with the bell's picture, before the
                  // greeting starts.
                  sound.stopSound(SOUND_BELL);
              })
        .then(50,
              [this] {
                  door.child("innerSanta").gotoAndStop(3);
                  playEffects("sHello");
              })
        .then(60, [this] {
            door.child("innerSanta").gotoAndStop(2);
            quindle.pose("yeahAnim");
        });
}

// The clap started here goes on until makeAllLaugh stops it, once Santa has come in.
void Step4_Tinselby::finallyCame() {
    sendAll({"baby2", "boy", "girl"}, "clap");
    playEffects("clap");
    door.gotoAndStop(3);
    santa.show().gotoAndStop("appearAnim");
}

// Santa moves through fr_d1, fr_d2 and fr_d3 in turn, and the method that follows each sends him
// on to a normal label. This is the first of them.
void Step4_Tinselby::makeAllLaugh() {
    sound.stopSound(SOUND_CLAP);
    door.gotoAndStop(4);
    sendAll({"baby2", "boy", "girl"}, "normal");
    santa.gotoAndStop("fr_d1");
}

// The wish bubble waits on frame 1, where its script stops it, so it is started from frame 2. Its
// own end calls wantGift, not the pose set here.
void Step4_Tinselby::allSay() {
    santa.gotoAndStop("normal");
    quindle.pose("fr_wish");
    child("wishBubble").gotoAndPlay(2);
}

void Step4_Tinselby::wantGift() {
    quindle.pose("normal");
    // Back to the waiting frame, since the bubble has stopped on its last scripted one.
    child("wishBubble").gotoAndStop(1);
    santa.gotoAndStop("fr_d2");
}

// The hint is set right after the request. The tap that answers it sends Santa to fr_d3 and shows
// the bag.
void Step4_Tinselby::comeSanta1() {
    santa.gotoAndStop("normal");
    quindle.ask("sitSanta");
    hand1.gotoAndStop(kAtSantaToSit);
}

// Ends the arrival: everyone is back to normal and fr_wantGift opens the giving of the gifts.
void Step4_Tinselby::comeAndTake() {
    sendAll({"baby2", "boy", "girl"}, "normal");
    santa.gotoAndStop("normal1");
    quindle.ask("fr_wantGift");
}

void Step4_Tinselby::arrivalScripts(Scripts& clip) {
    using cue::stop;
    // Each sound that is started has its counterpart here. A clip that starts talk or eat has to
    // reach hush or swallow before it hands on, or the sound would run into the next scene.
    const Action talk = effect("talk"), hush = silence(SOUND_TALK), eat = effect("eat"),
                 swallow = silence(SOUND_EAT);
    clip("door-wing").at(1, stop).at(8, stop);
    clip("bodyBaby3_4saysantacopy_744").at(20, stop, call(&Self::santaDone));
    clip("bodyBaby3_4normalnoone_742").at(7, talk).at(25, hush).at(30, stop, call(&Self::quindleAsked));
    // Loops back to frame 2 and not to 1, because the stop on frame 1 would end the eating.
    clip("Mc_boy_eating_835").at(1, stop).at(11, eat).at(24, swallow).at(30, playFrom(2));
    clip("baby3_4sitting_eatingcake_876")
        .at(8, eat)
        .at(22, swallow)
        .at(30, eat)
        .at(42, swallow)
        .at(43, stop, call(&Self::cakeDone));
    clip("baby3_4sitting_drinkjuice_877")
        .at(5, effect("drink"))
        .at(11, silence(SOUND_MILK))
        .at(21, onPass(2, call(&Self::juiceDone)));
    clip("baby3_4sitting_normalsaysantawillc____892")
        .at(8, talk)
        .at(20, hush)
        .at(25, talk)
        .at(36, hush)
        .at(39, stop, call(&Self::lookAndSee));
    clip("baby3_4sitting_lookunderchimanycopy_734")
        .at(10, talk)
        .at(28, hush)
        .at(30, stop, call(&Self::lookDone));
    clip("baby3_4sittingHappy_hurray_736").at(7, effect("yeah")).at(13, stop, call(&Self::finallyCame));
    clip("santastandingenter_779").at(5, stop, call(&Self::makeAllLaugh));
    clip("santasaymerrychrist______756")
        .at(6, effect("sWish"))
        .at(25, silence(SOUND_SWISH), stop, call(&Self::allSay));
    // The bubble rests on frame 1, and the wish is silenced on 13 before the story goes on.
    clip("Symbol53fgf_913")
        .at(1, stop)
        .at(2, effect("fWish"))
        .at(13, silence(SOUND_FWISH), stop, call(&Self::wantGift));
    clip("santasaygiftforu___784").at(17, stop, call(&Self::comeSanta1));
    clip("santaseatnormalcomeherekids_786").at(9, stop, call(&Self::comeAndTake));
}

}  // namespace merrimix::tinselby
