// The three visits to a door: the trick, the goodbye after the catch game, and the treat.

#include "games/moonhollow/door/step3_treat.h"

namespace merrimix::moonhollow {

using namespace cue;

void Step3_Treat_Moonhollow::trickOrTreat() {
    answerByTap(resident, "openDoor", "doorMc", [this] { openTheDoor(); });
    // Into the house of the one at the door, for the trick: the catch game. The two go in; the one who
    // lives there waits at the door for them.
    for (const char* request : {"pickAll", "pickAll1"}) {
        onTap(resident, request, "hitAll", [this] {
            lift(resident, child("Dall"));
            for (Clip* figure : {&quindle, &kestrin}) figure->gotoAndStop("blank");
            pointAt(child("hitDoor"), kAtDoorway);
        });
        answerByDrop(resident, request, "Dall", "hitDoor", [this] { endThisLevel(); });
    }
    // A lolly from the bowl for the children.
    for (const char* bowl : {"hitLolly", "hitLolly1"})
        onTap(resident, "giveLolly", bowl, [this] {
            carrying.take(child("Dlolly"));
            playEffects("click");
            child("hitLolly").setInput(false);
            child("hitLolly1").setInput(false);
            pointAt(child("hitKid"), kAtChildren);
            lollyCnt = 2;
            person3->gotoAndStop("normal1");
            if (Clip* bowlOfLollies = person3->find("mc.mc1")) bowlOfLollies->gotoAndStop(lollyCnt);
        });
    answerByDrop(resident, "giveLolly", "Dlolly", "hitKid", [this] {
        person3->gotoAndStop("viewAnim");
        sendChildren("thankAnim");
    });
}

void Step3_Treat_Moonhollow::treatDiagDone() {
    quindle.gotoAndStop("normal");
    // The bubble at the door shows the tap on it and the door that opens, as the hand points at it; no one
    // is kept waiting for it.
    resident.bubble.think("knockDoor");
    resident.expect("openDoor");
    pointAt(doorMc, kAtDoor);
}

void Step3_Treat_Moonhollow::person3Came() {
    quindle.gotoAndStop("lookPerson3");
    kestrin.gotoAndStop("lookPerson3");
    if (treat()) {
        child("pavvo").gotoAndStop("viewAnim");
        child("dorrin").gotoAndStop("viewAnim");
    }
    person3->gotoAndStop(treat() ? "saeTreat" : "saeTrick");
}

void Step3_Treat_Moonhollow::trickSaeDone() {
    person3->gotoAndStop("viewAnim");
    quindle.gotoAndStop("okDiag");
    kestrin.gotoAndStop("okDiag");
}

void Step3_Treat_Moonhollow::quindleOkDone() {
    for (Clip* figure : {person3, &quindle, &kestrin}) figure->gotoAndStop("normal");
    // On her, the one to pick up of those who go in, with the two lit as one.
    pointAtGroup(child("hitAll"), kAtQuindle, {&quindle, &kestrin});
    resident.ask(witch() ? "pickAll" : "pickAll1");
}

void Step3_Treat_Moonhollow::treatSaeDone() {
    person3->gotoAndStop("normal1");
    sendChildren("laugh");
    playEffects("allLaughSound");
    happyPause.after(rules.happyPause, [this] {
        sound.stopSound(SOUND_ALLLAUGH);
        sendChildren("normal");
        child(witch() ? "hitLolly" : "hitLolly1").pressableAsWhole();
        resident.ask("giveLolly");
    });
}

void Step3_Treat_Moonhollow::thanksDone() {
    loopCnt = 0;
    sendChildren("lollyAnim");
}

void Step3_Treat_Moonhollow::lollyDone() {
    sendChildren("wishAnim");
}

void Step3_Treat_Moonhollow::quindleWishDone() {
    quindle.gotoAndStop("lookPerson3");
    kestrin.gotoAndStop("lookPerson3");
    child("pavvo").gotoAndStop("viewAnim");
    child("dorrin").gotoAndStop("viewAnim");
    person3->gotoAndStop("wishAnim");
}

void Step3_Treat_Moonhollow::allWishDone() {
    insideFlag = true;
    person3->gotoAndStop("goInsideAnim");
    quindle.gotoAndStop("lookPerson3");
    kestrin.gotoAndStop("lookPerson3");
    child("pavvo").gotoAndStop("viewAnim");
    child("dorrin").gotoAndStop("viewAnim");
}

void Step3_Treat_Moonhollow::person3Gone() {
    person3->gotoAndStop("blank");
    doorMc.gotoAndStop(1);
    playEffects("openDoorSound");
    if (insideFlag) {
        quindle.gotoAndStop("feastDiag");
        sendAll({"kestrin", "dorrin", "pavvo"}, "lookQuindle");
        return;
    }
    // The goodbye is over: back to the street for the next house.
    quindle.gotoAndStop("normal");
    kestrin.gotoAndStop("normal");
    own.endByeFlag = false;
    btnPause.setInput(false);
    sequence.after(20, [this] { handOff(4, MUSIC_INGAME3, groupScore()); });
}

void Step3_Treat_Moonhollow::feastDiagDone() {
    bar.set(100);
    btnPause.setInput(false);
    quindle.gotoAndStop("endLaugh");
    sendAll({"kestrin", "pavvo", "dorrin"}, "laugh");
    playEffects("allLaughSound");
    happyPause.after(rules.happyPause, [this] {
        playEffects("stopLaugh");
        sound.stopSound(SOUND_ALLLAUGH);
        showLevelUp();
    });
}

void Step3_Treat_Moonhollow::wonderfulDiagDone() {
    loopCnt = 0;
    playEffects("mixBybye");
    quindle.gotoAndStop("byeAnim");
    kestrin.gotoAndStop("byeAnim");
}

void Step3_Treat_Moonhollow::quindleByeDone() {
    quindle.gotoAndStop("lookPerson3");
    kestrin.gotoAndStop("lookPerson3");
    loopCnt = 0;
    playEffects(own.randPerson1 + "Bye");
    if (person3) person3->gotoAndStop("byeAnim");
}

void Step3_Treat_Moonhollow::visitScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("hintbubblepavvo_st3_treat_965"), 4, call(&Self::actHintM));

    // Quindle knocks twice and calls out.
    clip("Babystnddoorknock_956")
        .at(3, effect("knockKnockSound"))
        .at(11,
            [](Clip& knock) {
                auto* door = knock.ancestor<Self>();
                if (!door) return;
                if (++door->loopCnt == 2)
                    door->loopCnt = 0;
                else
                    knock.gotoAndPlay("fr_cnt");
            })
        .at(14, effect("trickOrTreat"))
        .at(40, stop, call(&Self::treatDiagDone));

    // The witch comes out; the balloon man peeks out, waits, and then comes.
    clip("Wtichcome_948").at(2, effect("witchLaughSound")).at(24, stop, call(&Self::person3Came));
    clip("Wtichcomecopy_945").at(2, effect("witchLaughSound")).at(15, stop, call(&Self::person3Came));
    clip("twestercome_923").at(6, stop).at(23, stop, call(&Self::person3Came));
    clip("twestercomecopy_920").at(3, stop, effect("evilLaughSound")).at(13, stop, call(&Self::person3Came));

    // The trick.
    clip("Mc_WitchTrick_941").at(4, effect("wutchTrick")).at(25, stop, pose("comeDiag"));
    clip("ballonman_d1lookboard_918").at(5, effect("manTrick")).at(30, stop, pose("comeDiag"));
    clip("Mc_WitchTrickcopy_949").at(4, effect("witchComeInside")).at(45, stop, call(&Self::trickSaeDone));
    clip("ballonman_d1lookboardcopy_924")
        .at(4, effect("manComeInside"))
        .at(40, stop, call(&Self::trickSaeDone));
    clip("BabystndnormalWok_959").at(4, effect("okBothSay")).at(15, stop, call(&Self::quindleOkDone));

    // The treat.
    clip("Mc_Witchtreat_942").at(4, effect("witchTreat")).at(20, stop, call(&Self::treatSaeDone));
    clip("ballonman_d1copy_917").at(4, effect("manTreat")).at(20, stop, call(&Self::treatSaeDone));
    for (const char* bowl : {"Mc_Witchnormalwcandy_943", "ballonman_normalcandy_914"}) {
        const auto showTheBowl = [](Clip& pose) {
            auto* door = pose.ancestor<Self>();
            if (!door) return;
            if (Clip* lollies = pose.find("mc1")) lollies->gotoAndStop(door->lollyCnt);
        };
        clip(bowl).at(1, showTheBowl).at(8, showTheBowl).at(15, showTheBowl);
    }
    clip("Babystndlollycopy_957").at(5, effect("allThanks")).at(20, stop, call(&Self::thanksDone));
    clip("Babystndlolly_958").at(30, onPass(1, call(&Self::lollyDone)));
    clip("Babystndhappyhalloween_963")
        .at(5, effect("frndsHpyHalwnSay"))
        .at(30, stop, call(&Self::quindleWishDone));
    clip("Mc_WitchHappyhalloween_953").at(4, effect("witchWishSay")).at(29, stop, call(&Self::allWishDone));
    clip("ballonman_happyhalloween_928").at(4, effect("ManWishSay")).at(30, stop, call(&Self::allWishDone));
    clip("Wtichcomecopy2_947").at(10, stop, call(&Self::person3Gone));
    clip("twestercomecopy2_922").at(10, stop, call(&Self::person3Gone));
    clip("BabystndnormalWokletsgo_961").at(4, effect("goFrFeast")).at(40, stop, call(&Self::feastDiagDone));

    // The goodbye. The balloon man's goodbye goes in as the witch's does, so that the round goes on.
    clip("BabystndnormalWokcopy2_960")
        .at(4, effect("thankuFrTrick"))
        .at(35, stop, call(&Self::wonderfulDiagDone));
    clip("Babystndbyebye_962").at(15, onPass(1, call(&Self::quindleByeDone)));
    clip("Mc_Witchbye_951").at(15, onPass(1, pose("goInsideAnim")));
    clip("ballonman_bye_929").at(15, onPass(1, pose("goInsideAnim")));
}

}  // namespace merrimix::moonhollow
