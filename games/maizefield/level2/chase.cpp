// Back on the farm after the barn: Quindle tells grandpa what she found, tries to catch a turkey and
// cannot, thinks of seed, and the child feeds the turkeys and carries them home to their coop. Grandpa
// thinks of tomorrow's parade, and the day ends with a laugh.

#include "games/maizefield/level2/step2.h"

namespace merrimix::maizefield {

using namespace merrimix::cue;

// The music and the sounds of nature start in any case; the rest needs the farm frame. It rebuilds
// the yard as the first visit left it, with picked bushes, filled baskets and an open coop, and
// switches off the drop zones' input. Picking is allowed again 10 later, when Quindle begins to
// tell grandpa.
void Step2_Maizefield::goBackToB() {
    sound.playMusic(MUSIC_INGAME2);
    playEffects("nature");
    if (!onFarm()) return;
    for (const char* zone : {"hitFloor1", "hitBrindo", "hitGP2", "hitDad4", "hitGM2", "hitTurkey", "hitSeed"})
        child(zone).setInput(false);
    hideAll({"baby2", "baby3", "baby5", "mom2", "mom3", "mom4", "dad2", "dad3", "dad4", "GP1", "GM1", "GM2"});
    child("seed1").hide();
    child("seed2").hide();
    for (const char* farm :
         {"farmBack", "farmFront", "basketB", "basketP", "pumpkin1", "coop", "gate", "seed"})
        child(farm).show();
    basketB.gotoAndStop(5);
    basketP.gotoAndStop(4);
    for (const char* bush : {"berry1", "berry2", "berry3"}) child(bush).show().gotoAndStop(2);
    pumpkin1.gotoAndStop(3);
    coop.gotoAndStop(2);
    for (Clip* turkey : {&turkey3, &turkey4}) turkey->show().gotoAndStop("move_around");
    // The move_around frame holds nested runs that stop at their frame 1, so they are started from
    // 2.
    turkey3.child("t3").gotoAndPlay(2);
    turkey4.child("t4").gotoAndPlay(2);
    gp.appearAs(GP2, "normal");
    quindle.appearAs(baby4, "normal").mood.restart();
    sequence.after(10, [this] {
        canPick = true;
        quindle.pose("collected_fruits");
        gp.pose("look_baby4");
    });
}

void Step2_Maizefield::collectedFruits() {
    quindle.pose("look_gp2");
    gp.pose("yes");
}

// nextAction is set before look_turkey, because that clip's third pass calls actionDone, which
// asks whatever nextAction holds by then.
void Step2_Maizefield::yesQuindle() {
    quindle.mood.restart();
    quindle.pose("normal");
    gp.pose("look_baby4");
    nextAction = "h_Dturkey";
    sequence.after(10, [this] { quindle.pose("look_turkey"); });
}

// One ending for several poses. After look_turkey it asks h_Dturkey; after say_turkey, h_Dturkey1;
// after the seed is dropped and she looks again, h_Dturkey2. A reaction that ends here must
// therefore store its follow-up request first.
void Step2_Maizefield::actionDone() {
    quindle.mood.restart();
    quindle.pose("normal").ask(nextAction);
}

// The first two taps are on Quindle herself: she names the turkey, then tries to catch it and
// fails. That failure leads through the sad clip to sadDone and thinkSeed, which asks for the
// seed. After that the turkeys themselves are tapped, once for each request.
void Step2_Maizefield::theChase() {
    answerByTap(quindle, "h_Dturkey", "baby4", [this] {
        quindle.pose("say_turkey");
        nextAction = "h_Dturkey1";
    });
    answerByTap(quindle, "h_Dturkey1", "baby4", [this] {
        quindle.pose("catch_turkey");
        nextAction = "think_seed";
    });
    looseItems({"seed"});
    answerByDrop(quindle, "h_Dseed", "Dseed", "hitSeed", [this] {
        turkey3.gotoAndStop("eat");
        turkey4.gotoAndStop("eat");
        quindle.pose("look_turkey");
        nextAction = "h_Dturkey2";
    });
    // Two requests times two turkeys give four bindings, so either bird may go first. The tap
    // counts only while the bubble really shows the request.
    for (const char* request : {"h_Dturkey2", "h_Dturkey3"})
        for (Clip* turkey : {&turkey3, &turkey4})
            onTap(quindle, request, turkey->name, [this, turkey, request] {
                if (!quindle.bubble.shows(request)) return;
                turkey->hide().setInput(false);
                // A caught turkey3 leaves seed1 and turkey4 leaves seed2, while runEnded looks for
                // them crosswise: turkey3's run checks seed2 and turkey4's checks seed1. The bird
                // still out can thus come to eat at the pile the other one left.
                child(turkey == &turkey3 ? "seed1" : "seed2").show().gotoAndStop(1);
                carrying.take(child("Dturkey"));
                pointAt(child("hitTurkey"), "drop_turkey");
            });
    answerByDrop(quindle, "h_Dturkey2", "Dturkey", "hitTurkey", [this] {
        coop.gotoAndStop(4);  // one is home, and the door stays open for the other
        quindle.pose("normal");
        nextAction = "h_Dturkey3";
        quindle.ask(nextAction);
    });
    // The coop passes through frame 1 so that its inner clip c1 can be reset there, and then goes
    // to 3. Picking stops because the rest of the day, from the laugh to grandpa's thought of the
    // parade, needs no carrying.
    answerByDrop(quindle, "h_Dturkey3", "Dturkey", "hitTurkey", [this] {
        coop.gotoAndStop(1);
        coop.child("c1").gotoAndStop(1);
        coop.gotoAndStop(3);  // both home, and shut in
        playEffects("gateClose");
        nextAction = "think_parade";
        canPick = false;
        quindle.pose("laugh1");
        gp.pose("laugh");
        playAll({"laugh", "laughGP"});
        afterHappyPause([this] {
            playEffects("stopLaugh");
            sound.stopSound(SOUND_LAUGHGP);
            quindle.pose("normal").mood.restart();
            gp.pose("normal");
            sequence.after(10, [this] {
                gp.pose("think");
                gp.bubble.think("think_parade");
            });
        });
    });
}

void Step2_Maizefield::sadDone() {
    quindle.pose("think_seed");
    quindle.bubble.think("seed");
}

// The thought is closed before the request is asked, since both use her bubble.
void Step2_Maizefield::thinkSeed() {
    quindle.pose("normal");
    quindle.bubble.close();
    // Does not halt the turkeys at once: runEnded reads it when a run reaches its last frame, so
    // each finishes its lap first.
    isRunStop = true;
    nextAction = "h_Dseed";
    quindle.ask(nextAction);
}

void Step2_Maizefield::hurrayDone1() {
    baby4.gotoAndStop("normal");
    quindle.mood.restart();
    quindle.ask(nextAction);
}

// Leads into the last exchange: grandpa's lets_fresh clip calls letsGetFresh, Quindle answers with
// ok, and okGP decides from isHidden whether the day ends.
void Step2_Maizefield::fingerClapGP() {
    gp.bubble.close();
    quindle.pose("look_gp2");
    gp.pose("lets_fresh");
}

void Step2_Maizefield::letsGetFresh() {
    quindle.pose("ok");
    gp.pose("look_baby4");
}

// Quindle's loops count in loopCntH and grandpa's in loopCntGP, so that both can repeat at the
// same time without spoiling each other's count.
void Step2_Maizefield::chaseScripts(Scripts& clip) {
    using merrimix::cue::stop;
    clip("bodyBaby3_4collected_763")
        .at(12, effect("talk"))
        .at(38, againFrom("playA", 2, {}, &Self::loopCntH))
        .at(39, effect("stopTalk"))
        .at(43, stop, call(&Self::collectedFruits));
    clip("GPstandyesquindle_718").at(11, effect("yeahGP")).at(23, stop, call(&Self::yesQuindle));
    clip("bodyBaby3_4normal_lookatturkey_step2_764")
        .at(13, onPassOf(&Self::loopCntH, 3, call(&Self::actionDone)));
    clip("bodyBaby3_4turkey_767")
        .at(12, effect("talk"))
        .at(35, againFrom("playA", 3, {effect("stopTalk")}, &Self::loopCntH))
        .at(40, stop, call(&Self::actionDone));
    // The turkey sound is silenced just before the squeak, so the two do not overlap.
    clip("bodyBaby3_4catchturkey_768")
        .at(9, silence(SOUND_TURKEY), effect("turkey_squeak"))
        .at(19, stop, send("baby4", "sad"));
    // Counts its passes by hand in loopCnt: two go by, the third stops the clip and calls sadDone.
    // The count returns to 0 first, ready for the next user of the same counter.
    clip("bodyBaby3_4sadcopy_769").at(14, [](Clip& sad) {
        auto* level = sad.ancestor<Self>();
        if (!level) return;
        ++level->loopCnt;
        if (level->loopCnt == 2) level->nextAction = "h_Dturkey2";
        if (level->loopCnt < 3) return;
        sad.stop();
        level->loopCnt = 0;
        level->sadDone();
    });
    clip("bodyBaby3_4think_newdress_step2copy_774")
        .at(12, onPassOf(&Self::loopCntH, 3, call(&Self::thinkSeed)));
    clip("bodyBaby3_4hurraycopy_777")
        .at(4, effect("hurray"))
        .at(18, silence(SOUND_HURRAY))
        .at(20, stop, call(&Self::hurrayDone1));
    clip("GPstandnormal_fingerclap_step2_720").at(9, onPassOf(&Self::loopCntH, 3, call(&Self::fingerClapGP)));
    clip("GPstandquindleready_719")
        .at(25, againFrom("playA", 2, {}, &Self::loopCntGP))
        .at(28, stop, call(&Self::letsGetFresh));
}

}  // namespace merrimix::maizefield
