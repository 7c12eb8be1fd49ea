// The morning at home: cars, the television, the phone call, and mum going out.

#include "games/maizefield/level1/step1.h"
#include "stage/library/library.h"
#include "stage/stage.h"

namespace merrimix::maizefield {

using namespace merrimix::cue;

// Two requests share the prop DcarH and the target baby1, and two share Dremote and mom1, so the
// request name alone tells the first round from the second. h_DcarH leads by way of Brindo's car
// to n_Dremote; h_DcarH1, asked after the phone call, leads by way of mum's laugh to n_Dremote1.
void Step1_Maizefield::toysAndTv() {
    // These taps are tied to no request, so a toy can be lifted on screen1 at any time until the
    // craft is done. The lambda copies the pointer, which keeps each handler on its own toy after
    // the loop has ended.
    for (Clip* toy : {&carH, &carM, &remote, &mobile})
        onTap(toy->name, [this, toy] {
            if (onHome() && !isCraftDone) pickUp(*toy);
        });

    answerByDrop(quindle, "h_DcarH", "DcarH", "baby1", [this] {
        stopQuindleMoods();
        quindle.pose("carH");
        // The place is relative to the table in the child order: with the table at index 5, she
        // goes to 6, and Brindo's own car drop below asks for 7. The index is looked up at each
        // move because other moves shift it.
        addChildAt(baby1.shared_from_this(), indexOf(table) + 1);
        // The label must be look_baby11 and not look_baby1: the clip handler in homeScripts goes
        // on to lookBabyDone for the first alone, and without that Brindo never asks for his car.
        brindo.pose("look_baby11");
    });
    answerByDrop(brindo, "m_DcarM", "DcarM", "brindo1", [this] {
        brindo.pose("carM");
        sound.stopSound(SOUND_TOYCAR);
        addChildAt(brindo1.shared_from_this(), indexOf(table) + 2);
        mom.pose("normal").ask("n_Dremote");
    });
    // Both remote drops set this same pose. Whether the set goes on or off is settled later, by
    // the tv's frame in the script of momcomeremote_1234.
    answerByDrop(mom, "n_Dremote", "Dremote", "mom1", [this] { mom.pose("remote"); });
    answerByDrop(quindle, "h_DcarH1", "DcarH", "baby1", [this] {
        stopQuindleMoods();
        quindle.pose("carH");
        addChildAt(baby1.shared_from_this(), indexOf(table) + 1);
        laughThen(mom, "laugh1", "laughMom", [this] {
            mom.pose("normal");
            sound.stopSound(SOUND_LAUGHN);
            quindle.mood.restart();
            mom.ask("n_Dremote1");
        });
    });
    answerByDrop(mom, "n_Dremote1", "Dremote", "mom1", [this] { mom.pose("remote"); });
}

// Brindo asks for his car after the laugh and not during it, since the request would otherwise
// compete with the laughing pose.
void Step1_Maizefield::lookBabyDone() {
    laughThen(brindo, "laugh", "laughBrindo", [this] {
        sound.stopSound(SOUND_LAUGHM);
        brindo.pose("normal").ask("m_DcarM");
    });
}

// The remote and carH were used up by their drops, and the second round needs both again for
// h_DcarH1 and n_Dremote1, so they are put back here.
void Step1_Maizefield::TVOn() {
    mom.pose("normal");
    remote.show();
    carH.show();
    quindle.pose("look_tv");
    // Puts her one place before the table, for example at 4 when the table is at 5. The max keeps
    // the index from becoming -1 when the table is the first child.
    addChildAt(baby1.shared_from_this(), std::max(0, indexOf(table) - 1));
}

// The look_tv clip stops at frame 7 and hands over to look_tv_loop. On the way back, b1 is sent to
// playNow so that it can run on to frame 22 and lookTV1 instead of halting at frame 7 again.
void Step1_Maizefield::TVLoopDone() {
    quindle.pose("look_tv");
    baby1.child("b1").gotoAndPlay("playNow");
}

void Step1_Maizefield::lookTV1() {
    laughThen(quindle, "laugh", "laugh", [this] {
        playEffects("stopLaugh");
        quindle.pose("normal").ask("h_baby1");
    });
}

// The second remote drop ends here and opens mum's way out with n_door1. Unlike TVOn, this leaves
// carH hidden; momGone brings it back.
void Step1_Maizefield::TVOff() {
    mom.pose("normal");
    remote.show();
    mom.ask("n_door1");
}

// Takes Quindle to the sofa and back with one carried clip, Dbaby. The request decides where it
// may land: h_baby1 on hitBaby2, h_baby2 on hitBaby1. Between the two lie the talk with mum and
// the phone call, and the return ends by asking for the second car round.
void Step1_Maizefield::thePhone() {
    onTap(quindle, "h_baby1", "baby1", [this] { liftQuindle(child("hitBaby2"), "drop_baby2"); });
    answerByDrop(quindle, "h_baby1", "Dbaby", "hitBaby2", [this] {
        sitOnTheSofa("normal");
        sequence.after(10, [this] {
            quindle.pose("shall_v_go");
            mom.pose("look_baby2");
        });
    });
    answerByDrop(quindle, "h_Dmobile", "Dmobile", "baby2", [this] {
        stopQuindleMoods();
        quindle.pose("mobile");
    });
    onTap(quindle, "h_baby2", "baby2", [this] { liftQuindle(child("hitBaby1"), "drop_baby1"); });
    answerByDrop(quindle, "h_baby2", "Dbaby", "hitBaby1", [this] {
        sitByTheTable("normal");
        mom.pose("normal");
        quindle.ask("h_DcarH1");
    });
}

// The talk on the sofa is a chain in which a pose's clip calls the next method at its last frame:
// shallVGo, dadIsBusy, okMom, then actionDone, which asks for the phone. A pose whose clip lacks
// its callback in homeScripts would leave the chain waiting there.
void Step1_Maizefield::shallVGo() {
    mom.pose("dad_busy");
    quindle.pose("look_mom1");
}

void Step1_Maizefield::dadIsBusy() {
    mom.pose("look_baby2");
    quindle.pose("ok");
}

void Step1_Maizefield::okMom() {
    sound.stopSound(SOUND_OK);
    quindle.pose("normal").mood.restart();
    sequence.after(15, [this] { quindle.pose("think1"); });
}

void Step1_Maizefield::actionDone() {
    quindle.pose("normal").ask("h_Dmobile");
}

void Step1_Maizefield::phoneTalk() {
    quindle.pose("hurray");
}

// The phone goes back to its place once the call is over. Mum's laugh has to finish before her
// next pose, i_will_go, which comes 10 later and leads through IWillPackBag and yesMom to h_baby2.
void Step1_Maizefield::hurrayDone() {
    quindle.pose("look_mom1");
    mobile.show();
    laughThen(mom, "laugh", "laughMom", [this] {
        playEffects("stopClap");
        quindle.pose("normal").mood.restart();
        mom.pose("normal");
        sound.stopSound(SOUND_LAUGHN);
        sequence.after(10, [this] { mom.pose("i_will_go"); });
    });
}

void Step1_Maizefield::IWillPackBag() {
    mom.pose("look_baby2");
    quindle.pose("yes_mom");
}

void Step1_Maizefield::yesMom() {
    sound.stopSound(SOUND_YES);
    laughThen(quindle, "laugh", "laugh", [this] {
        playEffects("stopLaugh");
        quindle.pose("normal").ask("h_baby2");
    });
}

// Mum leaves in two answers, the door and then herself, carried as Dmom to hitMom2. The door stays
// at frame 2 until momGone closes it.
void Step1_Maizefield::mumGoesOut() {
    answerByTap(mom, "n_door1", "door", [this] {
        mom.pose("normal");
        door.gotoAndStop(2);
        playEffects("doorOpen");
        mom.ask("n_mom1");
    });
    onTap(mom, "n_mom1", "mom1", [this] { carryTo(mom, Dmom, child("hitMom2"), "drop_mom2"); });
    answerByDrop(mom, "n_mom1", "Dmom", "hitMom2", [this] {
        mom.appearAs(mom2, "normal");
        sequence.after(10, [this] {
            mom2.gotoAndStop("go_out");
            // The go_out frame holds a nested clip that must be started by hand. Playing from 2
            // passes the stop that go_1227 has at frame 1; its frame 8 then calls momGone.
            mom2.child("m2").gotoAndPlay(2);
            playEffects("appear");
        });
    });
}

// Clears the house for the hat: the door shuts, mum's clip is hidden, and after 20 Quindle is back
// at the table. After a further 30 she thinks of the hat, and thinkDone2 follows from her thinking
// clip.
void Step1_Maizefield::momGone() {
    door.gotoAndStop(1);
    playEffects("doorClose");
    mom2.hide();
    mom.mood.pose = nullptr;  // she has left the house
    sequence
        .after(20,
               [this] {
                   carH.show();
                   quindle.pose("normal").mood.restart();
                   const int under = indexOf(table);
                   addChildAt(baby1.shared_from_this(), under);
                   sound.stopSound(SOUND_APPEAR);
               })
        .then(30, [this] {
            quindle.pose("think").mood.restart();
            quindle.bubble.think("think_hat");
            sound.stopSound(SOUND_APPEAR);
        });
}

// Her thought is closed before she laughs and turns to Brindo. He gets look_baby1 here, the label
// that does not lead to lookBabyDone, so m_DcarM is not asked a second time.
void Step1_Maizefield::thinkDone2() {
    quindle.bubble.close();
    laughThen(quindle, "laugh1", "laugh", [this] {
        playEffects("stopLaugh");
        quindle.pose("talk_brindo1");
        brindo.pose("look_baby1");
        carM.show();
        addChildAt(brindo1.shared_from_this(), std::max(0, indexOf(table) - 1));
        sound.stopSound(SOUND_TOYCAR);
        sound.stopSound(SOUND_BRINDO);
    });
}

// The cupboard is asked for from inside callTaskUp's callback, so h_Dshelf comes after the task
// has been called up and not along with the clapping.
void Step1_Maizefield::letsMakeCraft() {
    brindo.pose("clap1");
    quindle.pose("look_brindo1");
    playEffects("clap");
    afterHappyPause([this] {
        playEffects("stopClap");
        quindle.pose("normal").mood.restart();
        brindo.pose("normal");
        callTaskUp([this] { quindle.ask("h_Dshelf"); });
    });
}

// The cupboard's frame follows the tray: 2 when opened, 3 while takeOut has the tray in hand, 1
// once it is delivered. Asking h_Dtray comes after tray.show(), so the hint has a visible tray to
// point at.
void Step1_Maizefield::theTray() {
    answerByTap(quindle, "h_Dshelf", "shelf", [this] {
        quindle.pose("normal");
        shelf.gotoAndStop(2);
        tray.show();
        playEffects("doorOpen");
        quindle.ask("h_Dtray");
        // The tray leads to the craft table, whose drawings are then ready when the room turns.
        stage().foresee(game.library.symbol("Step1_Maizefield"), Frame("screen3"));
    });
    onTap(quindle, "h_Dtray", "tray", [this] { pickUp(tray); });
    answerByDrop(quindle, "h_Dtray", "Dtray", "hitTray2", [this] {
        canPick = false;  // busy until the craft table is ready
        shelf.gotoAndStop(1);
        tray.hide();
        playEffects("doorClose");
        tray2.show();
        quindle.pose("normal");
        sequence.after(10, [this] { enterCraft(); });
    });
}

// The last two requests come after the craft and run in order: h_Dglue from wellDone1, h_Dcap from
// glueDone. Neither can be answered before it is asked.
void Step1_Maizefield::theCap() {
    onTap(quindle, "h_Dglue", "tray3", [this] { pickUp(tray3); });
    answerByDrop(quindle, "h_Dglue", "Dtray3", "baby1", [this] {
        stopQuindleMoods();
        quindle.pose("glue");
        // Quindle moves past Brindo in the child order while she glues, and the table and cap are
        // hidden for as long. glueDone undoes all three.
        addChildAt(baby1.shared_from_this(), indexOf(brindo1) + 1);
        table.hide();
        cap.hide();
    });
    onTap(quindle, "h_Dcap", "cap", [this] {
        if (onHome()) pickUp(cap);
    });
    answerByDrop(quindle, "h_Dcap", "Dcap", "baby1", [this] {
        stopQuindleMoods();
        canPick = false;  // busy to the end
        quindle.pose("cap");
    });
}

void Step1_Maizefield::wellDone1() {
    quindle.pose("normal").ask("h_Dglue");
}

// Restores what the glue drop changed before asking for the cap, which must be visible again to be
// picked up. tray3 returns to frame 2 from the frame 3 that takeOut set.
void Step1_Maizefield::glueDone() {
    addChildAt(baby1.shared_from_this(), std::max(0, indexOf(brindo1) - 1));
    tray3.gotoAndStop(2);
    table.show();
    cap.show();
    quindle.pose("normal").ask("h_Dcap");
}

// beginFinale comes before the closing poses and sounds, and endWithLaugh last. Picking has been
// off since the cap was dropped, so no carry can cut in.
void Step1_Maizefield::capDone() {
    beginFinale();
    quindle.pose("end_laugh");
    brindo.pose("laugh_cap");
    playAll({"laugh", "laughBrindo"});
    endWithLaugh();
}

// Ties frames of the drawn clips to the level's methods. The handlers are given a clip and not the
// level, so they look for the level among its ancestors and do nothing when there is none.
void Step1_Maizefield::homeScripts(Scripts& clip) {
    using merrimix::cue::stop;
    bubbleScript(clip("hintbabyste01_1343"), 3, call(&Self::actHintH));
    bubbleScript(clip("hintmomste01_1347"), 3, call(&Self::actHintN));
    bubbleScript(clip("hintbrindoste01_1345"), 3, call(&Self::actHintM));

    clip("go_1227").at(1, stop).at(8, stop, call(&Self::momGone));
    // Frame 10 flips the set between its frames 1 and 2, and frame 19 reads the result. Starting
    // from 1, the first remote drop gives 2 and calls TVOn; the second gives 1 and calls TVOff.
    // The flip must stay ahead of the read.
    clip("momcomeremote_1234")
        .at(8, effect("remote"))
        .at(10,
            [](Clip& mom) {
                if (Clip* tv = mom.findNearby("tv")) tv->gotoAndStop(tv->currentFrame() == 1 ? 2 : 1);
            })
        .at(19, stop, [](Clip& mom) {
            auto* level = mom.ancestor<Self>();
            if (!level) return;
            level->tv.currentFrame() == 2 ? level->TVOn() : level->TVOff();
        });
    // The loopCnt test confines the sad pose to a count of zero, so that repeats from playA do not
    // set it again.
    clip("momcomenormal1_1239")
        .at(11,
            [](Clip& mom) {
                if (auto* level = mom.ancestor<Self>(); level && level->loopCnt == 0)
                    level->quindle.pose("sad");
            })
        .at(27, againFrom("playA", 2))
        .at(30, stop, call(&Self::dadIsBusy));
    clip("momcomeI_llGoandpack_1240")
        .at(4,
            [](Clip& mom) {
                if (auto* level = mom.ancestor<Self>()) level->quindle.pose("look_mom1");
            })
        .at(31, againFrom("playA", 3))
        .at(34, stop, call(&Self::IWillPackBag));
    clip("bodyBabycarani_1255").at(4, silence(SOUND_TOYCAR), effect("car")).at(18, playFrom("playA"));
    clip("tables1_1256").at(1, asWhole);
    clip("bodyBabylooktv_1260").at(7, stop, send("baby1", "look_tv_loop")).at(22, stop, call(&Self::lookTV1));
    clip("bodyBabylooktvcopy_1261").at(11, onPass(2, call(&Self::TVLoopDone)));
    clip("bodyBabythinking_1262").at(10, onPass(2, call(&Self::thinkDone2)));
    clip("bodyBabytalkbrindo_1264")
        .at(5, effect("talk"))
        .at(33, againFrom("playA", 2, {effect("stopTalk")}))
        .at(37, stop, call(&Self::letsMakeCraft));
    clip("bodyBabynormal_lookathat_step1_1267").at(11, onPass(2, send("baby1", "well_done")));
    clip("bodyBabythumbsupcopy2_1268")
        .at(7, effect("wellDone"))
        .at(20, silence(SOUND_WELLDONE))
        .at(26, stop, call(&Self::wellDone1));
    clip("bodyBabyappglue_1269").at(26, stop, call(&Self::glueDone));
    // Brindo's normal_cap label is also one of the two that brindoSounds counts, so his calls can
    // begin while Quindle is still putting on the cap.
    clip("bodyBabyfold_1272").at(19, send("brindo1", "normal_cap")).at(32, stop, call(&Self::capDone));
    clip("brindo_norma_lookbaby1_step1copy_1292").at(9, [](Clip& look) {
        auto* level = look.ancestor<Self>();
        if (level && level->brindo1.currentLabel() == "look_baby11")
            onPass(2, call(&Self::lookBabyDone))(look);
    });
    clip("bodyBaby3_4LastyearIhad_1322")
        .at(6, effect("talk"))
        .at(32, againFrom("playA", 2, {effect("stopTalk")}))
        .at(37, stop, call(&Self::shallVGo));
    clip("bodyBaby3_4think_1325").at(11, onPass(2, call(&Self::actionDone)));
    clip("bodyBaby3_4phone_1326")
        .at(7, effect("talk"))
        .at(29, againFrom("playA", 2, {effect("stopTalk")}))
        .at(50, againFrom("playB", 1))
        .at(53, stop, call(&Self::phoneTalk));
    clip("bodyBaby3_4hurray_1332")
        .at(4, effect("hurray"))
        .at(19, stop, silence(SOUND_HURRAY), call(&Self::hurrayDone));
    clip("bodyBaby3_4Yesmom_1333").at(5, effect("yes")).at(20, stop, call(&Self::yesMom));
    clip("bodyBaby3_4Yesmomcopy_1334").at(5, effect("ok")).at(21, stop, call(&Self::okMom));
}

}  // namespace merrimix::maizefield
