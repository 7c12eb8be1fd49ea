// On the snow: the penguin balloons are covered in snow and come out as ice penguins, the snow house is
// heaped and shaped, a real penguin comes and is fed, and the last snowball is thrown up for the new year.

#include "games/confettix/level4/step4.h"

namespace merrimix::confettix {

using namespace cue;

namespace {
constexpr int kCheerBeforeTheFish = 40;
}

// Called from the constructor, this just registers answers; no request opens here. The story moves
// on because a callback either opens the next request itself or sends a figure to an animation,
// whose clip calls a matching Done method on a set frame. A request that is renamed must change
// here, where it is opened, and in the hint tables.
void Step4_Confettix::theSnowHouse() {
    liftTo(quindle, "wantSnowPlace", "hitBaby3Both", Djodi, 2, {&baby3, &suvette3}, part("hitBaby4Place"),
           "baby4BothLbl", [this] {
               // One copy, Djodi, stood for both figures while liftTo had baby3 and suvette3
               // blank, so both askers need a new pose here. become also turns on the input of
               // baby4 and suvette4, which the constructor had switched off.
               become(quindle, baby4, "ExpNormalHSnow");
               become(suvette, suvette4, "ExpNormalKSnow");
               child("snowPatch").show();
               child("spotPeg").show();
               bubbleOver(quindle, baby4);
               open(quindle, "wantShpdBalloon");
           });
    pickAt(
        quindle, "wantShpdBalloon", part("hitSpdBallonPlace"), "DbothBallon", 1, "bothPegLbl",
        [this] {
            // These two leave the place as the carried copy takes over. The drop zone, off since
            // init, is turned on only now that there is something to drop on it.
            child("pegFull").hide();
            child("peg1Full").hide();
            child("hitBothOnSnow").pressableAsWhole();
        },
        "hitBothOnSnow",
        [this] {
            // The zone goes off again so that it is no live target during the requests that
            // follow.
            child("hitBothOnSnow").setInput(false);
            child("spotPeg").hide();
            baby4.gotoAndStop("ExpNormalHSnow");
            for (const char* figure : {"pegH", "pegK"}) child(figure).show().gotoAndStop("normal");
            bubbleOver(suvette, suvette4);
            open(suvette, "wantTrowel");
        });
    // Both figures start together. Suvette's clip calls trowelingAnimDone on frame 28, and that
    // one call moves both of them on.
    answerByDrop(suvette, "wantTrowel", "DtrowelMc", "suvette4", [this] {
        loopCnt = 0;
        suvette4.gotoAndStop("trowelingAnim");
        baby4.gotoAndStop("snowDropOnPeg");
    });
    answerByDrop(quindle, "wantBlowercap", "DpumpH", "baby4", [this] {
        loopCnt = 0;
        baby4.gotoAndStop("waterSplashAnim");
    });
    // The two pegs go blank while both figures clear the ice, and come back as normal in
    // removeIceHAnimDone. That single call, made by Quindle's clip, also ends Suvette's part.
    answerByTap(quindle, "clkMeFrRemoveice", "baby4", [this] {
        child("pegH").gotoAndStop("blank");
        child("pegK").gotoAndStop("blank");
        baby4.gotoAndStop("removeIceHAnim");
        suvette4.gotoAndStop("removeIceKAnim");
    });
    // pegK is out of sight just for the animation: removeBlackPatchDone shows it again as allIce,
    // together with pegH1 and not with the pegH that was carried.
    answerByDrop(quindle, "wantPeguinFull", "DpegH", "hitbabyPegPlace", [this] {
        child("pegK").hide();
        baby4.gotoAndStop("removeBlackPatch");
        suvette4.gotoAndStop("removeKBlackPatch");
    });
    // DbothBallon serves a second time, now on frame 2 instead of the frame 1 used for
    // wantShpdBalloon. It stands for the pegH1 and pegK that removeBlackPatchDone put out, so
    // those two are hidden on the pick.
    pickAt(
        quindle, "wantBothFrBackSide", part("hitbabyPegPlace"), "DbothBallon", 2, "backSideLbl",
        [this] {
            child("pegH1").hide();
            child("pegK").hide();
            child("hitBackSidePlace").pressableAsWhole();
        },
        "hitBackSidePlace",
        [this] {
            child("hitBackSidePlace").setInput(false);
            // For this request suvetteTalkDone had shifted the bubble by -10 and mirrored it.
            // Placing it over baby4 again undoes both before Quindle asks next.
            bubbleOver(quindle, baby4);
            baby4.gotoAndStop("ExpNormalHSnow");
            for (const char* figure : {"pegFloor", "peg1Floor"}) child(figure).show().gotoAndStop("allIce");
            open(suvette, "wantTrowel1");
        });
    answerByDrop(suvette, "wantTrowel1", "DtrowelMc1", "suvette4", [this] {
        child("trowelMc1").setInput(false);
        // The second digging clip picks the pile's frame from loopCntK, so it must start at 0.
        // Were it left at 1, the first round would already show frame 2 and the heap would be
        // finished a round early.
        loopCnt = loopCntK = 0;
        suvette4.gotoAndStop("trowelingAnim1");
    });
    answerByTap(quindle, "wantCreateHome", "baby4", [this] { baby4.gotoAndStop("makeHome"); });
    // This request and the next are the pair queued by makeHomeDone and may come in either order,
    // so neither callback may rely on the other having run. The null hint takes the hand away
    // while the thing is carried.
    pickAt(
        quindle, "quindleTablePeg", part("hitTbaleFishPeg"), "DFishPeg", 1, nullptr,
        [this] { child("FishPeg").hide(); }, "baby4", [this] { baby4.gotoAndStop("fishPigDropAnim"); });
    pickAt(
        suvette, "suvetteTablePeg", part("hitPegSuvetteTble"), "DKTablePeg", 1, nullptr,
        [this] { child("KTablePeg").hide(); }, "suvette4",
        [this] { suvette4.gotoAndStop("tablePigDropAnim"); });
    // hitBackSidePlace was the drop target of wantBothFrBackSide; here it is the place to pick
    // from. It was switched off after that drop, and the row for wantBackSidePeg in actHintH makes
    // it pressable again.
    pickAt(
        quindle, "wantBackSidePeg", part("hitBackSidePlace"), "DbackSidePeg", 1, "baby4AloneLbl",
        [this] {
            child("pegFloor").hide();
            child("peg1Floor").hide();
        },
        "baby4",
        [this] {
            suvette4.gotoAndStop("dropIcePeg");
            baby4.gotoAndStop("dropIcePeg");
        });
}

// Registers the answers of the last part. The two lifts are queued as a pair by wowAnimSayDone, so
// they too may come in either order; wantSnowBall is opened by newDanceAnimDone once the fish is
// eaten.
void Step4_Confettix::thePenguin() {
    liftTo(quindle, "pickFrPeg", "baby4", Dbaby, 1, {&baby4}, part("hitBaby5Place"), "baby5Lbl", [this] {
        become(quindle, baby5, "danceAnim");
        // If Suvette has not been moved yet, this draws her request; if she has, the queue is
        // empty and the pair is done.
        randomPickOrder();
    });
    liftTo(suvette, "pickFrPegK", "suvette4", Dsuvette, 1, {&suvette4}, part("hitsuvette5Place"),
           "suvette5Lbl", [this] {
               become(suvette, suvette5, "danceAnim");
               randomPickOrder();
           });
    // The empty callback leaves the bowl as it is when a fish is taken. After the throw the chain
    // runs without the player, through throwFishAnimDone, eatingAnimDone and newDanceAnimDone.
    pickAt(
        quindle, "wantFish", part("fishBowl"), "Dfish", 1, "baby5Lbl", [] {}, "baby5",
        [this] {
            penguin.gotoAndStop("pickFishAnim");
            baby5.gotoAndStop("throwFishAnim");
        });
    answerByDrop(quindle, "wantSnowBall", "DiceBallMc", "baby5", [this] {
        child("iceBallMc").setInput(false);
        // The handlers from withSnowDone to hurrayEndDone open no further request, so picking is
        // shut off for the closing scene.
        canPick = false;
        // This exchanges the stacking places of baby5 and the bar man before she plays the throw.
        // It is a swap, so doing it twice would put them back.
        swapDepths(baby5, barMan);
        baby5.gotoAndStop("withSnow");
        suvette5.gotoAndStop("withSnow");
    });
}

// The two digging clips set withIce on frames 17 and 19, but they run separately; setting both
// pegs here settles their state before the talk. The story goes on in suvetteTalkDone under the
// code fr_waitFrIce.
void Step4_Confettix::trowelingAnimDone() {
    baby4.gotoAndStop("lookSuvetteN");
    child("pegK").gotoAndStop("withIce");
    child("pegH").gotoAndStop("withIce");
    suvette4.gotoAndStop("talkWait");
    talk(suvetteTalk, suvette4, "fr_waitFrIce", 2);
}

// Both begin to wait, but Quindle's clips measure it: three passes of waitingHAnim, then three of
// waitingHAnim1, lead to the request for the pump. These methods leave Suvette in waitingKAnim;
// the splash clip sends her to shockAnim on its frame 11.
void Step4_Confettix::waitingHOkDone() {
    suvette4.gotoAndStop("waitingKAnim");
    baby4.gotoAndStop("waitingHAnim");
}

void Step4_Confettix::waitingHAnimDone() {
    baby4.gotoAndStop("waitingHAnim1");
}

void Step4_Confettix::waitingHAnim1Done() {
    baby4.gotoAndStop("ExpNormalHSnow");
    open(quindle, "wantBlowercap");
}

void Step4_Confettix::waterSplashAnimDone() {
    // The pump comes back into view without input, so it cannot be picked up again after its one
    // use.
    child("pumpH").show().setInput(false);
    baby4.gotoAndStop("laughSplash");
    suvette4.gotoAndStop("laughSit");
    playAll({"laugh", "suvetteLaugh"});
    // The poses are reset inside the callback and not before it, so that the laughing frames stay
    // up until the laugh is over.
    laughThen(quindle, [this] {
        baby4.gotoAndStop("ExpNormalHSnow");
        suvette4.gotoAndStop("ExpNormalKSnow");
        open(quindle, "clkMeFrRemoveice");
    });
}

void Step4_Confettix::removeIceHAnimDone() {
    child("pegH").gotoAndStop("normal");
    child("pegK").gotoAndStop("normal");
    baby4.gotoAndStop("ExpNormalHSnow");
    suvette4.gotoAndStop("ExpNormalKSnow");
    open(quindle, "wantPeguinFull");
}

void Step4_Confettix::removeBlackPatchDone() {
    for (const char* figure : {"pegK", "pegH1"}) child(figure).show().setInput(false).gotoAndStop("allIce");
    baby4.gotoAndStop("clapBlackIce");
    suvette4.gotoAndStop("clapHm");
    playAll({"clap", "suvetteClapSound"});
    laughThen(quindle, kTheirClapStops, [this] {
        // No request opens here. The clip for talkAboutHome calls talkAboutHomeDone on frame 50,
        // Suvette answers with fr_KOk, and suvetteTalkDone then opens wantBothFrBackSide.
        baby4.gotoAndStop("talkAboutHome");
        suvette4.gotoAndStop("ExpNormalKSnow");
    });
}

void Step4_Confettix::talkAboutHomeDone() {
    baby4.gotoAndStop("ExpNormalHSnow");
    suvette4.gotoAndStop("okSaykTalk");
    talk(suvetteTalk, suvette4, "fr_KOk", 2);
}

// Reverses the swap made on frame 25 of the first digging clip: trowelMc1 goes and trowelMc
// returns, now without input because its request is over.
void Step4_Confettix::trowelingAnim1Done() {
    child("trowelMc1").hide();
    child("snowStuffMc").gotoAndStop(3);
    child("trowelMc").show().setInput(false);
    suvette4.gotoAndStop("ExpNormalKSnow");
    open(quindle, "wantCreateHome");
}

void Step4_Confettix::makeHomeDone() {
    child("pegHome").show().gotoAndStop("normal");
    suvette4.gotoAndStop("clapHm");
    baby4.gotoAndStop("clapHome");
    playAll({"clap", "suvetteClapSound"});
    laughThen(quindle, kTheirClapStops, [this] {
        baby4.gotoAndStop("ExpNormalHSnow");
        suvette4.gotoAndStop("ExpNormalKSnow");
        // The draw decides which of the two is asked first. The animation after either drop has to
        // lead back to randomPickOrder, or the second request would never open.
        pair({"quindleTablePeg", "suvetteTablePeg"});
    });
}

void Step4_Confettix::fishPigDropAnimDone() {
    suvette4.gotoAndStop("clapFishPeg");
    baby4.gotoAndStop("clapFishPeg");
    playAll({"clap", "suvetteClapSound"});
    laughThen(quindle, kTheirClapStops, [this] {
        baby4.gotoAndStop("ExpNormalHSnow");
        suvette4.gotoAndStop("ExpNormalKSnow");
        randomPickOrder();
    });
}

// Unlike fishPigDropAnimDone, this does not go on to the next draw: Quindle's thumb animation
// comes first, and wellDoneThumbDone draws when it ends.
void Step4_Confettix::tablePigDropAnimDone() {
    suvette4.gotoAndStop("ExpNormalKSnow");
    baby4.gotoAndStop("wellDoneThumb");
}

void Step4_Confettix::wellDoneThumbDone() {
    suvette4.gotoAndStop("ExpNormalKSnow");
    baby4.gotoAndStop("ExpNormalHSnow");
    randomPickOrder();
}

void Step4_Confettix::hurrayAnimDone() {
    baby4.gotoAndStop("ExpNormalHSnow");
    suvette4.gotoAndStop("ExpNormalKSnow");
    open(quindle, "wantBackSidePeg");
}

// The cheer has kept the happy wait counting, so this laugh ends on the next tick.
void Step4_Confettix::dropIcePegDone() {
    // pegH2 and pegK1 take over from pegFloor and peg1Floor, which were hidden on the pick.
    // Without input they are scenery and catch no presses.
    for (const char* figure : {"pegH2", "pegK1"}) child(figure).show().setInput(false).gotoAndStop("allIce");
    baby4.gotoAndStop("laughIcePeg");
    suvette4.gotoAndStop("laughIcePeg");
    playAll({"laugh", "suvetteLaugh"});
    laughThen(
        quindle, {},
        [this] {
            baby4.gotoAndStop("ExpNormalHSnow");
            suvette4.gotoAndStop("ExpNormalKSnow");
            // The penguin has been blank since the constructor. Its entry starts a chain through
            // comeInPegDone and wowAnimSayDone, which queues the two lifts.
            penguin.show().gotoAndStop("comeInPeg");
        },
        1);
}

void Step4_Confettix::comeInPegDone() {
    penguin.gotoAndStop("dancing");
    suvette4.gotoAndStop("lookOnlyPeg");
    baby4.gotoAndStop("wowAnimSay");
    playEffects("wowSayBaby");
}

void Step4_Confettix::wowAnimSayDone() {
    dad1.gotoAndStop("laugh");
    uncle.gotoAndStop("laugh");
    baby4.gotoAndStop("lookPegLaugh");
    suvette4.gotoAndStop("lookPegLaugh");
    playAll({"laugh", "suvetteLaugh", "laughDad", "laughSanta"});
    laughThen(quindle, [this] {
        // The men were sent to laugh along with the two askers, so they have to be sent back to
        // talkLoop here as well.
        dad1.gotoAndStop("talkLoop");
        uncle.gotoAndStop("talkLoop");
        baby4.gotoAndStop("ExpNormalHSnow");
        suvette4.gotoAndStop("ExpNormalKSnow");
        pair({"pickFrPeg", "pickFrPegK"});
    });
}

void Step4_Confettix::throwFishAnimDone() {
    baby5.gotoAndStop("normal");
    penguin.gotoAndStop("eatingAnim");
}

void Step4_Confettix::eatingAnimDone() {
    penguin.gotoAndStop("newDanceAnim");
    // Frame 39 of the dance clip stops this sound, just before the jump on 40. A dance cut short
    // before that frame would leave the sound without its stop.
    playEffects("pegLoopSound");
    baby5.gotoAndStop("lookDadUncle");
    suvette5.gotoAndStop("lookDadUncle");
}

void Step4_Confettix::newDanceAnimDone() {
    penguin.gotoAndStop("dancing");
    baby5.gotoAndStop("clapFish");
    suvette5.gotoAndStop("clapFish");
    playEffects("clap");
    laughThen(quindle, [this] {
        baby5.gotoAndStop("normal");
        suvette5.gotoAndStop("normal");
        open(quindle, "wantSnowBall");
    });
}

void Step4_Confettix::withSnowDone() {
    playEffects("blastSound");
    baby5.gotoAndStop("trowUpSnowAnim");
    suvette5.gotoAndStop("trowUpSnowAnim");
}

void Step4_Confettix::trowUpSnowAnimDOne() {
    // Both clips were sent to blank in the constructor. The snow has to keep moving, so it is
    // started with gotoAndPlay, while newYrMc is held on one frame.
    child("snowFallMc").gotoAndPlay("normal");
    child("newYrMc").gotoAndStop("normal");
    playEffects("blastSound");
    baby5.gotoAndStop("hurrayEnd");
    suvette5.gotoAndStop("hurrayEnd");
    playEffects("hurraySound");
}

void Step4_Confettix::hurrayEndDone() {
    baby5.gotoAndStop("endLaugh");
    playAll({"laugh", "suvetteLaugh"});
    suvette5.gotoAndStop("laughSnAtt");
    endWithLaugh(quindle);
}

// Ties the animations to the methods above by clip name and frame number. Both must match the
// artwork: a Done call on a frame that its clip does not reach would leave the chain waiting and
// the next request unopened.
void Step4_Confettix::snowHouseScripts(Scripts& clip) {
    using cue::stop;
    clip("SUVETTE_Setting_drop_snow__864")
        .at(3, effect("digSound"))
        .at(17, call([](Self& level) { level.child("pegK").gotoAndStop("withIce"); }))
        .at(25, call([](Self& level) {
                // The first trowel is exchanged for trowelMc1 while Suvette is still moving. It
                // becomes pressable here, which is why the row for wantTrowel1 in actHintK names
                // no clip to press.
                level.child("trowelMc").hide().setInput(false);
                level.child("trowelMc1").show().pressableAsWhole();
            }))
        .at(28, call(&Self::trowelingAnimDone));
    clip("SUVETTE_Putsnowincenter_883").at(7, effect("digSound")).at(18, call([](Self& level) {
                                                                         Clip& pile =
                                                                             level.child("snowStuffMc");
                                                                         // Counts the times frame 18 comes round. Counts 1
                                                                         // and 2 show the pile on frames 1 and 2; the third
                                                                         // is above 2, so the pile goes to frame 3, the count
                                                                         // is cleared and the story moves on.
                                                                         if (++level.loopCntK > 2) {
                                                                             pile.gotoAndStop(level.loopCntK);
                                                                             level.loopCntK = 0;
                                                                             level.trowelingAnim1Done();
                                                                             return;
                                                                         }
                                                                         // show() matters on the first round, because the
                                                                         // constructor hid the pile.
                                                                         pile.show().gotoAndStop(
                                                                             level.loopCntK);
                                                                     }));
    clip("SUVETTE_Drop_toy_home_884")
        .at(6, call([](Self& level) { level.child("pegInHomeMc").show(); }))
        .at(17, call(&Self::tablePigDropAnimDone));
    // This clip stops itself on frame 26 and calls no Done method, because Suvette's clip reports
    // the end of the digging for both.
    clip("Babystnd3_4_step4_Shovel_978")
        .at(3, effect("digSound"))
        .at(19, call([](Self& level) { level.child("pegH").gotoAndStop("withIce"); }))
        .at(26, stop);
    clip("Babystnd3_4_step4_laughhfghy_980").at(6, effect("okBabySound")).at(19, call(&Self::waitingHOkDone));
    clip("Babystnd3_4_step4_wating_onlyfrloop_953").at(11, passes(3, &Self::waitingHAnimDone));
    clip("Babystnd3_4_step4_wating_posey_954").at(13, passes(3, &Self::waitingHAnim1Done));
    clip("Babystnd3_4_step4_Setting_put_water_on_suvette_958")
        .at(9, effect("waterGunSound"))
        .at(11, call([](Self& level) { level.suvette4.gotoAndStop("shockAnim"); }))
        .at(28, call(&Self::waterSplashAnimDone));
    clip("Babystnd3_4_step4_Setting_Remove_Snow_959").at(27, call(&Self::removeIceHAnimDone));
    clip("Babystnd3_4_step4_Penguin_shaped_balloon_961").at(29, call(&Self::removeBlackPatchDone));
    // The talk sound started on frame 3 has to be stopped on 45, before frame 50 hands over to
    // Suvette's answer.
    clip("Babystnd3_4_step4_say_Pengu_Home_962")
        .at(3, effect("talk"))
        .at(45, effect("stopTalk"))
        .at(50, call(&Self::talkAboutHomeDone));
    // The loose heap goes on frame 4, and pegHome appears on 18 through makeHomeDone; in between,
    // this clip's own drawing has to carry the picture.
    clip("Babystnd3_4_step4_snowhouse_963")
        .at(4, call([](Self& level) { level.child("snowStuffMc").hide(); }))
        .at(18, call(&Self::makeHomeDone));
    clip("Babystnd3_4_step4_drop_pengu_wid_ice_967")
        .at(6, call([](Self& level) { level.child("fishToyHomeMc").show(); }))
        .at(13, call(&Self::fishPigDropAnimDone));
    clip("Babystnd3_4_step4_thumb_ani_966").at(16, call(&Self::wellDoneThumbDone));
    clip("Babystnd3_4_hurry_sit_dwn_982").at(14, passes(1, &Self::hurrayAnimDone));
    clip("Babystnd3_4_step4_Drop_near_home_968").at(11, call(&Self::dropIcePegDone));
    clip("Babystnd3_4_step4_Look_at_Peng_n_wow_ani_985").at(23, call(&Self::wowAnimSayDone));
    clip("Babystnd3_4_step4_Fish_Give_to_Pengu_971").at(16, call(&Self::throwFishAnimDone));
    clip("Babystnd3_4_step4_Happy_New_year_993")
        .at(3, effect("babyHappyNewYr"))
        .at(21, call(&Self::withSnowDone));
    clip("Babystnd3_4_step4_snow_01_991").at(18, call(&Self::trowUpSnowAnimDOne));
    clip("Babystnd3_4_hurry_upcxcvcv_992").at(13, passes(1, &Self::hurrayEndDone));
    clip("fghgh_907")
        .at(2, effect("pegCumSound"))
        .at(5, effect("pegSingleSound"))
        .at(8, call(&Self::comeInPegDone));
    clip("mc_penguine_Eat_Fish01_911").at(10, call(&Self::eatingAnimDone));
    clip("mc_penguine_dancingdfg_914")
        .at(39, effect("pegLoopSoundStop"))
        .at(40, effect("penguinJump"))
        .at(46, call(&Self::newDanceAnimDone));
}

}  // namespace merrimix::confettix
