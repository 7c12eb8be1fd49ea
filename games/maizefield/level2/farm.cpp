// The first visit to the farm: berries for the grandparents, the family at the gate, the greetings,
// Brindo for granny, everybody in but Quindle and grandpa, and two pumpkins from the patch while the
// turkeys break out of their coop. Then grandpa sends her to the barn.

#include "games/maizefield/level2/step2.h"

namespace merrimix::maizefield {

using namespace merrimix::cue;
using cue::againFrom;

namespace {

// The request's prefix names who asks, and the bush name serves both as the part to pick from and
// as the label of the pointing hand.
struct Berry {
    const char* request;
    const char* bush;
};
constexpr Berry kBerries[] = {{"gp_Dberry1", "berry1"}, {"gm_Dberry2", "berry2"}, {"gp_Dberry3", "berry3"}};

}  // namespace

// One loop binds all the berries. For gp_Dberry1 the prefix gives grandpa, for gm_Dberry2 granny.
// The asker is captured by reference to the character itself and the bush as a pointer to a string
// literal, so both outlast the loop.
void Step2_Maizefield::theBerries() {
    for (const Berry& berry : kBerries) {
        Asker& asker = std::string_view(berry.request).starts_with("gp_") ? gp : gm;
        onTap(asker, berry.request, berry.bush, [this, bush = berry.bush] {
            // A bush can be picked from at frame 1 alone, so one that has moved on gives no second
            // berry.
            if (child(bush).currentFrame() == 1) pickUp(child(bush));
        });
        answerByDrop(asker, berry.request, "Dberry", "basketB", [this, &asker] {
            asker.pose("normal");
            // The basket's frame is its berry count, one step for each drop. randomHint then
            // chooses what comes next.
            basketB.nextFrame();
            randomHint();
        });
    }
}

// Called from the bubble's script and shows the hand for the open request. With Dbaby in hand the
// gp_gp2 hint is held back, because carryTo has already been given the drop hint.
void Step2_Maizefield::actHintGP() {
    for (const Berry& berry : kBerries)
        if (gp.asks(berry.request)) pointAt(child(berry.bush), berry.bush);
    // The hand on grandpa, as on her at the pumpkins, where none showed whom of the two beside each other
    // the tap is for.
    if (gp.asks("gp_gp1")) point("GP1");
    // A press on either takes both, so the hand shows it at the hands that join them.
    if (gp.asks("gp_gp2") && !carrying.holds("Dbaby")) pointAtGroup(GP1, "pick_pair", {&GP1, &baby3});
}

void Step2_Maizefield::actHintGM() {
    for (const Berry& berry : kBerries)
        if (gm.asks(berry.request)) pointAt(child(berry.bush), berry.bush);
    if (gm.asks("gm_gate")) pointAt(gate, "open_gate");
    if (gm.asks("gm_brindo1")) pointAt(hitBrindo, "brindo");
}

// The hand on the hands that join Mum and Dad, for a press on either takes them both.
void Step2_Maizefield::actHintD() {
    if (dad.asks("d_dad3")) pointAtGroup(dad3, "pick_parents", {&dad3, &mom3});
}

// For h_Dseed there is no hand until the seed is held, and then it shows where to drop it. The
// pumpkin is looked up inside baby5, since it belongs to her drawing there.
void Step2_Maizefield::actHintH() {
    if (quindle.asks("h_baby1")) pointAt(baby4, "baby4");
    if (quindle.asks("h_baby2")) point("baby5");
    if (quindle.asks("h_Dturkey") || quindle.asks("h_Dturkey1")) pointAt(baby4, "baby4");
    if (quindle.asks("h_Dpumpkin1") || quindle.asks("h_Dpumpkin2")) {
        baby5.child("pumpkin").pressableAsWhole();
        pointAt(baby5.child("pumpkin"), "pick_pumpkin");  // hers, and not the one left on the vine
    }
    if (quindle.asks("h_Dseed") && carrying.holds("Dseed")) pointAt(child("hitSeed"), "drop_seed");
}

// The arrival clip calls this at frame 4. Quindle's call, m_here, ends in IMHere, which settles
// everyone and has granny ask for the gate.
void Step2_Maizefield::cameHome() {
    sound.stopSound(SOUND_APPEAR);
    quindle.pose("m_here");
    dad.pose("normal");
    mom.pose("normal");
    gm.pose("look_gate");
    gp.pose("look_gate");
}

void Step2_Maizefield::IMHere() {
    for (Asker* who : {&quindle, &dad, &mom, &gm, &gp}) who->pose("normal");
    gm.ask("gm_gate");
}

// Binds the yard scene from the gate to the door of the house. Where a reaction is followed by a
// greeting, the next request is asked by the callback that ends it, such as GPSaidHi for
// gm_brindo1, and not by the drop itself.
void Step2_Maizefield::theYard() {
    answerByTap(gm, "gm_gate", "gate", [this] {
        gm.pose("normal");
        gate.gotoAndStop(2);
        playEffects("gateOpen");
        nextAction = "d_dad2";
        dad.expect("d_dad2");
        sequence.after(20, [this] {
            // The hand is more than a hint here: the taps below are ignored until it stands at
            // pick_all1, so for the first 20 after the gate opens the family cannot be lifted.
            pointAtGroup(child("dad2"), "pick_all1", {&child("baby2"), &child("dad2"), &child("mom2")});
        });
    });
    for (const char* who : {"baby2", "dad2", "mom2"})
        onTap(dad, "d_dad2", who, [this] {
            if (!hand1.at("pick_all1")) return;
            // A tap on any of the three takes them all. Dad's carried clip Ddad shows the group at
            // frame 2, and Quindle and mum are marked as lifted so that they do not stay behind;
            // the pair later uses frame 3.
            quindle.lifted();
            mom.lifted();
            carryTo(dad, Ddad.gotoAndStop(2), child("hitFloor1"), "drop_all1");
        });
    // All three must appear at their new places before the greetings, which start 5 later. Of
    // their clips, Quindle's is the one that goes on to babySaidHi.
    answerByDrop(dad, "d_dad2", "Ddad", "hitFloor1", [this] {
        dad.appearAs(dad3, "normal");
        mom.appearAs(mom3, "normal_brindo");
        quindle.appearAs(baby3, "normal").mood.restart();
        gate.gotoAndStop(1);
        playEffects("gateClose");
        gm.pose("look_dad");
        gp.pose("look_dad");
        nextAction = "gm_brindo1";
        sequence.after(5, [this] {
            quindle.pose("hi");
            dad.pose("hi");
            mom.pose("hi");
        });
    });

    onTap(gm, "gm_brindo1", "hitBrindo", [this] {
        // The press area over Brindo is closed as he is taken, and mum drops to her plain pose
        // because she no longer holds him.
        hitBrindo.hide().setInput(false);
        carrying.take(Dbrindo);
        mom.pose("normal");
        hand1.gotoAndStop("give_gm");
    });
    // No request is asked here. Granny's brindo label is what missesThem looks for, and from there
    // miss_you and missedYou lead to gp_gp1.
    answerByDrop(gm, "gm_brindo1", "Dbrindo", "GM1", [this] {
        gm.pose("brindo");
        quindle.pose("look_gm");
        nextAction = "gp_gp1";
    });
    // baby3 stays hidden while grandpa's was_waiting clip plays; IWasWaiting shows her again at
    // its end.
    answerByTap(gp, "gp_gp1", "GP1", [this] {
        gp.pose("was_waiting");
        quindle.pose("look_gm");
        baby3.hide();  // in grandpa's arms
        nextAction = "d_dad3";
    });

    for (const char* who : {"mom3", "dad3"})
        onTap(dad, "d_dad3", who, [this] {
            mom.lifted();
            carryTo(dad, Ddad.gotoAndStop(3), child("hitDad4"), "drop_dad4");
        });
    answerByDrop(dad, "d_dad3", "Ddad", "hitDad4", [this] {
        dad.appearAs(dad4, "normal");
        mom.appearAs(mom4, "normal");
        gm.pose("normal_brindo");
        nextAction = "gm_gm1";
        gm.ask("gm_gm1");
    });
    onTap(gm, "gm_gm1", "GM1", [this] { carryTo(gm, DGM, child("hitGM2"), "drop_gm2"); });
    // Granny's clip and the parents' go in together, each nested one started at 2 to get past the
    // stop at frame 1. Only granny's, gmain_738, reports back, so goneInside runs once and not
    // three times.
    answerByDrop(gm, "gm_gm1", "DGM", "hitGM2", [this] {
        gm.appearAs(GM2, "normal_brindo");
        nextAction = "gp_gp2";
        sequence.after(10, [this] {
            for (Clip* who : {&GM2, &dad4, &mom4}) who->gotoAndStop("go_in");
            GM2.child("gm2").gotoAndPlay(2);
            dad4.child("d4").gotoAndPlay(2);
            mom4.child("m4").gotoAndPlay(2);
            playEffects("appear");
        });
    });
}

// The second half of the greeting: the grandparents answer while the parents look to grandpa.
// Granny's clip is the one that calls GPSaidHi, at frame 24.
void Step2_Maizefield::babySaidHi() {
    quindle.pose("look_gm");
    dad.pose("look_gp");
    mom.pose("look_gp");
    gm.pose("hi");
    gp.pose("hi");
}

void Step2_Maizefield::GPSaidHi() {
    quindle.mood.restart();
    for (Asker* who : {&quindle, &dad, &gm, &gp}) who->pose("normal");
    mom.pose("normal_brindo");
    // The press area over Brindo has to be visible before granny asks for him, or the request
    // could not be answered.
    hitBrindo.show();
    gm.ask("gm_brindo1");
}

void Step2_Maizefield::missedYou() {
    sound.stopSound(SOUND_LAUGHM);
    quindle.mood.restart();
    for (Asker* who : {&mom, &dad, &gp}) who->pose("normal");
    gm.pose("normal_brindo");
    laughThen("laugh", [this] { gp.ask("gp_gp1"); });
}

void Step2_Maizefield::IWasWaiting() {
    baby3.show();
    gp.pose("look_baby3");
    quindle.pose("thanku_gp");
}

void Step2_Maizefield::thanxGP() {
    quindle.mood.restart();
    for (Asker* who : {&quindle, &mom, &dad, &gp}) who->pose("normal");
    gm.pose("normal_brindo");
    dad.ask("d_dad3");
}

// The pose pointer is tested before it is hidden and then cleared, so no later mood can bring back
// someone who has gone in. Quindle and grandpa stay and turn to the farming.
void Step2_Maizefield::goneInside() {
    sound.stopSound(SOUND_APPEAR);
    for (Asker* who : {&mom, &dad, &gm}) {
        if (who->mood.pose) who->mood.pose->hide();
        who->mood.pose = nullptr;  // gone into the house
    }
    quindle.mood.restart();
    quindle.pose("lets_do_farming");
    gp.pose("look_baby3");
}

void Step2_Maizefield::letsFarm() {
    quindle.pose("normal");
    gp.pose("normal");
    gp.ask("gp_gp2");
}

// Carries Quindle and grandpa to the field, then has two pumpkins pulled and dropped. Each one
// takes a tap on Quindle, a pulling clip that ends in pumpkinRemoved, and a drop on basketP. The
// first drop leads to h_baby2 for the second pumpkin, the second to the way to the barn.
void Step2_Maizefield::theField() {
    for (const char* who : {"baby3", "GP1"})
        onTap(gp, "gp_gp2", who, [this] {
            quindle.lifted();
            stopQuindleMoods();
            carryTo(gp, Dbaby.gotoAndStop(2), child("hitGP2"), "drop_gp2");
        });
    answerByDrop(gp, "gp_gp2", "Dbaby", "hitGP2", [this] {
        quindle.appearAs(baby4, "normal").mood.restart();
        gp.appearAs(GP2, "normal").mood.restart();
        stopQuindleMoods();
        nextAction = "h_baby1";
        quindle.ask("h_baby1");
    });
    answerByTap(quindle, "h_baby1", "baby4", [this] {
        baby4.hide().setInput(false);
        // She has a separate clip, baby5, for the pumpkin patch, so baby4 is hidden and takes no
        // input meanwhile. The second drop changes her back.
        quindle.appearAs(baby5, "remove_pumpkin1");
        // By the pumpkins her bubble moves over her, its tail coming down from the left onto her head.
        quindle.bubble.clip.moveTo({344, 239});
        quindle.bubble.mirror(true);
        // The vine is hidden while she pulls, as her own clip shows the pumpkin, and has already
        // moved to its next frame when pumpkinRemoved shows it again.
        pumpkin1.hide().nextFrame();
        // pumpkinRemoved asks whatever nextAction holds, so this must be set before the pulling
        // clip ends.
        nextAction = "h_Dpumpkin1";
    });
    // The same tap serves both pumpkins; the two drops below differ in what they lead to, which is
    // why the requests have separate names.
    for (const char* request : {"h_Dpumpkin1", "h_Dpumpkin2"}) {
        onTap(quindle, request, "pumpkin", [this] {
            pickUp(baby5);
            pointAt(child("basketP"), "drop_pumpkin");
        });
    }
    answerByDrop(quindle, "h_Dpumpkin1", "Dpumpkin", "basketP", [this] {
        basketP.nextFrame();
        quindle.pose("clap");
        playEffects("clap");
        afterHappyPause([this] {
            playEffects("stopClap");
            sound.stopSound(SOUND_LAUGHGP);
            quindle.pose("normal").mood.restart();
            nextAction = "h_baby2";
            quindle.ask("h_baby2");
        });
    });
    answerByTap(quindle, "h_baby2", "baby5", [this] {
        quindle.pose("remove_pumpkin2");
        pumpkin1.hide().nextFrame();
        nextAction = "h_Dpumpkin2";
    });
    answerByDrop(quindle, "h_Dpumpkin2", "Dpumpkin", "basketP", [this] {
        basketP.nextFrame();
        baby5.hide().setInput(false);
        quindle.appearAs(baby4, "laugh");
        // Undoes the bubble's place and mirroring from the patch, since baby4 stands elsewhere.
        quindle.bubble.clip.moveTo({300, 236});
        quindle.bubble.mirror(false);
        // Also opens the way for theIcon, which ignores the button under any other nextAction.
        nextAction = "click_icon2";
        laughThen("laugh", [this] {
            sequence.after(10, [this] {
                gp.pose("nice");
                quindle.pose("look_gp2");
            });
        });
    });
}

// Ends both pulls. After the first, nextAction is h_Dpumpkin1 and she merely asks to have it
// taken. After the second it is h_Dpumpkin2, and the turkeys begin to break out as well, provided
// the coop is still at frame 1, where it has not been opened yet.
void Step2_Maizefield::pumpkinRemoved() {
    pumpkin1.show();
    quindle.mood.restart();
    quindle.pose("normal_pumpkin");
    gp.pose("normal");
    quindle.ask(nextAction);
    if (nextAction == "h_Dpumpkin2" && coop.currentFrame() == 1) {
        Clip& inside = coop.child("c1");
        inside.gotoAndStop(2);
        inside.child("turkey1").gotoAndPlay(2);
        inside.child("turkey2").gotoAndPlay(2);
    }
}

// The breakout clip calls this at frame 7. The coop changes to frame 2 and the free turkeys
// replace those drawn inside it; their runs then repeat by themselves through runEnded.
void Step2_Maizefield::turkeyOut() {
    coop.gotoAndStop(2);
    for (Clip* turkey : {&turkey3, &turkey4}) turkey->show().gotoAndStop("move_around");
    turkey3.child("t3").gotoAndPlay(2);
    turkey4.child("t4").gotoAndPlay(2);
}

void Step2_Maizefield::GPSaidNice() {
    quindle.pose("thanx1");
    gp.pose("look_baby4");
}

// The joint laugh must be over before grandpa speaks of the barn, so both sounds are stopped in
// the callback and his warehouse pose follows there.
void Step2_Maizefield::thanxGP1() {
    gp.pose("laugh");
    quindle.pose("laugh2");
    playAll({"laugh", "laughGP"});
    afterHappyPause([this] {
        playEffects("stopLaugh");
        sound.stopSound(SOUND_LAUGHGP);
        gp.pose("warehouse");
        quindle.pose("look_gp2");
    });
}

void Step2_Maizefield::gotoToWarehouse() {
    gp.pose("normal");
    quindle.pose("ok");
}

// Quindle's ok ends two scenes, and isHidden tells them apart. When it is set, the bar is filled
// and the level closes with the laugh. Otherwise the barn's frame is prepared in advance and, 10
// later, the button that opens it appears.
void Step2_Maizefield::okGP() {
    if (isHidden) {
        quindle.pose("end_laugh");
        gp.pose("laugh");
        playAll({"laugh", "laughGP"});
        bar.fill();
        beginFinale();
        return endWithLaugh();
    }
    gp.pose("normal");
    quindle.pose("normal");
    foreseeFrame("screenC");  // the barn, which the button that now shows opens
    sequence.after(10, [this] {
        btnChoose.show().pressableAsWhole();
        btnChoose.child("i1").gotoAndStop(2);
        btnChoose.gotoAndPlay(2);
        playEffects("highlight");
    });
}

// Three things must hold: the story has reached click_icon2, the farm is showing, and the button
// has played to endL. A press during its entrance does nothing.
void Step2_Maizefield::theIcon() {
    onTap("btnChoose", [this] {
        if (nextAction == "click_icon2" && onFarm() && btnChoose.at("endL")) openSearch();
    });
}

// Decides what a turkey does at the end of a lap. A visible pile comes first, even when isRunStop
// is set: it is eaten up and the bird goes to eat. Without a pile, isRunStop brings it to rest;
// otherwise the lap starts again from 2, past the stop at frame 1.
void Step2_Maizefield::runEnded(Clip& turkey, Clip& run, const char* pile) {
    if (Clip& seeds = child(pile); seeds.visible) {
        seeds.hide();
        turkey.gotoAndStop("eat");
    } else if (isRunStop) {
        turkey.gotoAndStop("normal");
    } else {
        run.gotoAndPlay(2);
    }
}

// Each pass cuts off the sound, and one pass in three starts it: counts 1 and 2 are silent, 3
// plays and returns to 0. Each turkey brings its own counter, so their rhythms stay independent.
void Step2_Maizefield::turkeyPass(int& count) {
    sound.stopSound(SOUND_TURKEY);
    if (++count == 3) {
        count = 0;
        playEffects("turkey");
    }
}

// Frames named here are the links between the scenes above: a clip's last frame stops it and calls
// the method that goes on. Clips that stop at frame 1 wait there until a method plays them from 2.
void Step2_Maizefield::farmScripts(Scripts& clip) {
    using merrimix::cue::stop;
    bubbleScript(clip("hintquindleste02_535"), 4, call(&Self::actHintH));
    bubbleScript(clip("hintmomste02_554"), 4);
    bubbleScript(clip("hintdadste02_547"), 4, call(&Self::actHintD));
    bubbleScript(clip("hintgmste02_798"), 4, call(&Self::actHintGM));
    bubbleScript(clip("hintgpste02_796"), 4, call(&Self::actHintGP));

    clip("com_669").at(1, stop).at(4, stop, call(&Self::cameHome));
    clip("dadin_696").at(1, stop).at(4, stop);
    clip("gfgfrr_642").at(1, stop).at(4, stop, send("mom2", "normal"));
    clip("bodyBaby3_4GrannyIamhere_670")
        .at(4, effect("talk"))
        .at(19, effect("stopTalk"))
        .at(23, stop, call(&Self::IMHere));
    clip("bodyBaby3_4hi_746")
        .at(4, effect("hi"))
        .at(19, silence(SOUND_HI))
        .at(21, stop, call(&Self::babySaidHi));
    clip("dadnormalhi_693").at(30, stop, send("dad3", "look_gp"));
    clip("momcomenormalcopy3_698").at(6, effect("hiMom")).at(17, stop, send("mom3", "normal_brindo"));
    clip("Mc_Gmhi_730").at(3, effect("hiKids")).at(24, stop, call(&Self::GPSaidHi));
    clip("GPstandnormalhi_708").at(20, stop, send("GP1", "look_dad"));
    // Granny's longing comes from a neighbour's clip: at frame 11 it looks whether she stands at
    // brindo. If so, it stops itself and sends her to miss_you; under any other label it simply
    // plays on.
    const auto missesThem = [](Clip& hug) {
        Clip* granny = hug.findNearby("GM1");
        if (granny && granny->currentLabel() == "brindo") {
            hug.stop();
            granny->gotoAndStop("miss_you");
        }
    };
    clip("Mc_Gmnormalcopy_734").at(11, missesThem);
    clip("Mc_GmOhdear_Imissyou_736").at(10, effect("laughBrindo")).at(20, stop, call(&Self::missedYou));
    clip("GPstandnormalstep03copy_710")
        .at(20, againFrom("playA", 2, {}, &Self::loopCntGP))
        .at(27, stop, call(&Self::IWasWaiting));
    clip("bodyBaby3_4Thankyou_747")
        .at(4, effect("ok"))
        .at(17, againFrom("playA", 1, {}, &Self::loopCntH))
        .at(21, stop, call(&Self::thanxGP));
    clip("gmain_738").at(1, stop).at(3, stop, call(&Self::goneInside));
    clip("bodyBaby3_4Thankyoucopy_752")
        .at(4, effect("talk"))
        .at(27, againFrom("playA", 2, {effect("stopTalk")}, &Self::loopCntH))
        .at(31, stop, call(&Self::letsFarm));
    clip("bodyBaby3_4normalLcopy_788").at(33, stop, call(&Self::pumpkinRemoved));
    clip("bodyBaby3_4removepump_794").at(34, stop, call(&Self::pumpkinRemoved));
    clip("runhereandtherecopy3_678")
        .at(1, stop)
        .at(4, effect("turkey_squeak"))
        .at(7, stop, call(&Self::turkeyOut));
    // This lap is 71 frames and the other turkey's 43, so the two soon run out of step. The pile
    // names are crossed on purpose to match those left in theChase.
    clip("runhereandtherecopy_685")
        .at(1, stop)
        .at(23,
            [](Clip& run) {
                if (auto* level = run.ancestor<Self>()) level->turkeyPass(level->cntT11);
            })
        .at(71, [](Clip& run) {
            auto* level = run.ancestor<Self>();
            if (level) level->runEnded(level->child("turkey3"), run, "seed2");
        });
    clip("runhereandtherecopy4_690")
        .at(1, stop)
        .at(19,
            [](Clip& run) {
                if (auto* level = run.ancestor<Self>()) level->turkeyPass(level->cntT1);
            })
        .at(43, [](Clip& run) {
            auto* level = run.ancestor<Self>();
            if (level) level->runEnded(level->child("turkey4"), run, "seed1");
        });
    clip("GPstandNicequindle_725").at(23, stop, call(&Self::GPSaidNice));
    clip("bodyBaby3_4Thankyou_773").at(12, effect("thanx")).at(26, stop, call(&Self::thanxGP1));
    clip("GPstandmore5pump_717")
        .at(24, againFrom("playA", 3, {}, &Self::loopCntGP))
        .at(28, stop, call(&Self::gotoToWarehouse));
    clip("bodyBaby3_4ok_762").at(13, effect("ok")).at(22, silence(SOUND_OK)).at(25, stop, call(&Self::okGP));
    clip("Symbol10i_571").at(1, stop).at(8, stop, [](Clip& icon) { icon.childrenTakeInput = false; });
}

}  // namespace merrimix::maizefield
