// Two costumes are turned down and the fairy one is chosen; Mum sees the mess, and it is tidied up.

#include "games/spookfair/level1/step1.h"

namespace merrimix::spookfair {

using namespace cue;

// The first three handlers only strike a pose; what follows comes from the frame scripts in
// costumeScripts, which throw the costume down or hand it over for the stand.
void Step1_Spookfair::choosingACostume() {
    answerByDrop(quindle, "fr_dress1", "Ddress1", "baby1", [this] { quindle.pose("dress1Think"); });
    answerByDrop(quindle, "fr_dress2", "Ddress2", "baby1", [this] { quindle.pose("dress2Think"); });
    answerByDrop(quindle, "fr_dress", "Ddress", "baby1", [this] { quindle.pose("dressThink"); });

    onTap(quindle, "takeDress", "hitDress", [this] {
        quindle.pose("normal").mood.restart();
        quindle.bubble.takeDown();
        carrying.take(child("Ddress").gotoAndStop(1));
        // The hit area goes off stage once the costume is carried; takeFairyDress had switched its
        // input on just for this tap.
        hitDress.setInput(false).moveTo({-500, 0});
        hand1.gotoAndStop(kAtStand);
    });
    answerByDrop(quindle, "takeDress", "Ddress", "stand", [this] {
        // Frame 2 is what dressingUp checks before it lets the costume be lifted from the stand
        // again for giveDress.
        stand.gotoAndStop(2);
        child("Ddress").gotoAndStop(2);
        quindle.pose("laugh");
        playEffects("laugh");
        afterHappyPause([this] { momComes(); });
    });

    // Putting the costumes back.
    for (const auto& [request, lying, copy, hanging] :
         {std::tuple{"pickDress1", "dress11", "Ddress1", "dress1"},
          {"pickDress2", "dress22", "Ddress2", "dress2"}}) {
        onTap(quindle, request, lying, [this, lying, copy] {
            child(lying).hide();
            carrying.take(child(copy));
            hand1.gotoAndStop(kAtWardrobe);
            quindle.bubble.takeDown();
        });
        answerByDrop(quindle, request, copy, "hitPlace", [this, hanging] {
            child(hanging).show();
            // The task in hand has already been drawn from actArr, so this asks whether another
            // costume still lies on the floor. After the first is hung one task is left and she
            // laughs; after the second none is and she claps. The value is read once and captured,
            // so the pause ends the same sound that was started here.
            const bool more = !actArr.empty();
            quindle.pose(more ? "laugh1" : "clap1");
            playEffects(more ? "laugh" : "clap");
            afterHappyPause([this, more] {
                sound.stopSound(more ? SOUND_LAUGH : SOUND_CLAP);
                quindle.pose("normal");
                placeDress();
            });
        });
    }
    // Both doors are registered because either may be shut first. The one that finds the other
    // already at frame 1 completes the request, so makeBabyHappy runs once.
    swingDoor("closeDoor", door1, door2, 1, [this] { makeBabyHappy(); });
    swingDoor("closeDoor", door2, door1, 1, [this] { makeBabyHappy(); });
}

// The fairy costume comes last: init puts the two others in actArr, and they are drawn in random
// order. With fr_dress2 drawn first, the next call asks fr_dress1 and the third, finding the list
// empty, asks fr_dress.
void Step1_Spookfair::callNext() {
    quindle.bubble.close();
    const std::string task = drawTask();
    quindle.pose("normal").ask(task.empty() ? "fr_dress" : task);
}

void Step1_Spookfair::dress1Thrown() {
    // This is the costume on the floor that pickDress1 later has the child tap.
    child("dress11").show();
    quindle.pose("cupbordLook").mood.rest();
}

void Step1_Spookfair::dress2Thrown() {
    child("dress22").show();
    quindle.pose("cupbordLook").mood.rest();
}

void Step1_Spookfair::takeFairyDress() {
    quindle.pose("normal1").ask("takeDress");
    hitDress.setInput(true);
}

// Mum comes in, sees the costumes on the floor and says so; the pets stop their game.
void Step1_Spookfair::momComes() {
    playEffects("stopLaugh");
    quindle.pose("normal").mood.rest();
    mom.gotoAndStop(1);
    child("mom.mc").gotoAndPlay(2);
}

void Step1_Spookfair::momReached() {
    mom.gotoAndStop(2);
    child("pet").gotoAndStop(2);
    child("ball").show().gotoAndStop(2);
    child("bubble1").gotoAndPlay(2);
    quindle.pose("momShout").mood.restart();
    playEffects("shout");
}

void Step1_Spookfair::bhashanDone() {
    child("bubble1").gotoAndStop(1);
    mom.gotoAndStop(2);
    child("mom.innerMom").gotoAndStop(1);
    quindle.pose("shout1");
}

void Step1_Spookfair::momGone() {
    // No tap or drop is registered for helpMe in this file; the script of Symbol6698_819 moves the
    // story on by calling helpMeToDo at frame 60.
    quindle.bubble.expect("helpMe");
    quindle.pose("shout2").mood.restart();
}

void Step1_Spookfair::helpMeToDo() {
    quindle.pose("tense");
    playEffects("tense");
    quindle.bubble.close();
    // callNext has emptied the list by now, so it is filled again for the tidying. The names must
    // match the requests registered in choosingACostume.
    actArr = {"pickDress1", "pickDress2"};
    placeDress();
}

// Runs three times: from helpMeToDo, then after each costume is hung up. The first two calls ask
// for a costume, the third finds actArr empty and asks for the doors.
void Step1_Spookfair::placeDress() {
    const std::string task = drawTask();
    if (!task.empty()) return quindle.ask(task);
    quindle.ask("closeDoor");
    baby1.setInput(false);
    hitPlace.moveTo({-500, 0});
}

void Step1_Spookfair::makeBabyHappy() {
    quindle.pose("clap");
    playAll({"clap", "bHappy", "chappy"});
    child("pet").hide();
    child("cat").show().gotoAndStop("laugh");
    child("rabbit").show().gotoAndStop("Happy");
    // Undoes the switch-off in placeDress; wannaReady is answered by tapping baby1, so she must
    // take input again before it is asked.
    baby1.setInput(true);
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        sound.stopSound(SOUND_BHAPPY);
        quindle.pose("normal").ask("wannaReady");
        child("cat").gotoAndStop("normal");
        child("rabbit").gotoAndStop("normal");
    });
}

void Step1_Spookfair::costumeScripts(Scripts& clip) {
    using cue::stop;
    // There is no stop here, so the look repeats, and only its second pass through frame 10 calls
    // callNext.
    clip("bodyBaby3_4lookattocupboard_812").at(10, onPass(2, call(&Self::callNext)));
    clip("bodyBaby3_4wichdress_801").at(50, effect("no")).at(76, stop, pose("throwDress1"));
    clip("bodyBaby3_4pumpkindress_798").at(43, effect("no")).at(68, stop, pose("throwDress2"));
    clip("bodyBaby3_4_throw_wich_dress_805").at(9, effect("throw")).at(22, stop, call(&Self::dress1Thrown));
    clip("bodyBaby3_4_throw_pumpkin_dress_804")
        .at(8, effect("throw"))
        .at(21, stop, call(&Self::dress2Thrown));
    clip("bodyBaby3_4fairydress_802").at(46, effect("yes")).at(69, stop, call(&Self::takeFairyDress));
    clip("momcome_in_822").at(1, stop).at(5, stop, call(&Self::momReached));
    bubbleScript(clip("Hint01copymom_943"), 3, [](Clip& bubble) { bubble.child("hint").gotoAndPlay(2); });
    clip("Hintstep1copym_944").at(1, stop).at(54, stop, call(&Self::bhashanDone));
    clip("ballplay_stop_844").at(49, effect("bSob"), effect("cangry")).at(50, stop);
    clip("Symbol66_817").at(44, stop, send("mom", 3));
    clip("momgo_outcopy1hjj_832").at(5, stop, call(&Self::momGone));
    clip("Symbol6698_819").at(60, stop, call(&Self::helpMeToDo));
}

}  // namespace merrimix::spookfair
