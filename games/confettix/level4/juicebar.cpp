// At the juice bar: the two come to the table, the bar man juggles the jugs and serves, the orange juice and
// the sour kiwi juice, the ice candy out of the glass, and the penguin balloons filled at the tub.

#include "games/confettix/level4/step4.h"

namespace merrimix::confettix {

using namespace cue;

namespace {
// Quindle by the table stands just below the flat ice block in the distance, Suvette at her left: her
// bubble's tail comes down to her hood from her right, clear of the block, and its cloud, turned round,
// stands over her right, clear of Suvette.
constexpr float kClearOfTheIce = -36;
}  // namespace

// Registers what answers each request at the bar. Some answers open the next request themselves,
// others start an animation whose script calls a Done method, and the paired ones hand over to
// randomPickOrder.
void Step4_Confettix::theJuiceBar() {
    // This lift and Suvette's are asked together by backToPos1Done and may be answered in either
    // order. Each arrival takes up its new pose before randomPickOrder, because pairDone tells
    // from the two poses how far the story is.
    liftTo(quindle, "pickBabyFrTable", "baby1", Dbaby, 1, {&baby1}, part("hitBaby2Place"), "baby2Lbl",
           [this] {
               become(quindle, baby2, "normal");
               randomPickOrder();
           });
    liftTo(suvette, "pickSuvetteFrTable", "suvette1", Dsuvette, 1, {&suvette1}, part("hitsuvette2Place"),
           "suvette2Lbl", [this] {
               become(suvette, suvette2, "normal");
               randomPickOrder();
           });

    // The first callback runs when the jugs are picked up, the second when they are dropped on
    // hitBarMan. The bar man's zone is awake just between the two, so that he takes a drop while
    // the jugs are in the hand.
    pickAt(
        quindle, "wantJuiceJugs", part("hitJuicejugs"), "Djugues", 1, nullptr,
        [this] {
            barMan.child("twoBottlMc").hide();
            child("hitBarMan").pressableAsWhole();
        },
        "hitBarMan",
        [this] {
            child("hitBarMan").setInput(false);
            barMan.gotoAndStop("juglingAnim");
            baby2.gotoAndStop("clapLaughShk");
            suvette2.gotoAndStop("clapLaughShk");
            playAll({"clap", "suvetteClapSound"});
            // The clapping has to finish before the laugh starts, and the laugh before the bubble
            // opens, so the steps are nested rather than written one after another.
            laughThen(quindle, kTheirClapStops, [this] {
                baby2.gotoAndStop("laughShk");
                suvette2.gotoAndStop("laughKShk");
                playAll({"laugh", "suvetteLaugh"});
                laughThen(quindle, [this] {
                    baby2.gotoAndStop("normal");
                    suvette2.gotoAndStop("normal");
                    bubbleOver(quindle, baby2, kClearOfTheIce);
                    quindle.bubble.mirror(true);
                    open(quindle, "pickMeSuvetta");
                });
            });
        });

    // Quindle alone asks, yet both girls are carried: Djodi's frame 2 stands for the pair, and
    // both their clips are given to be replaced. Both must therefore become new poses on arrival.
    liftTo(quindle, "pickMeSuvetta", "hitSuvetteBaby", Djodi, 2, {&baby2, &suvette2}, part("hitBaby3Place"),
           "baby3Lbl", [this] {
               become(quindle, baby3, "normal");
               become(suvette, suvette3, "abtJuiceTalk");
               // The bar man serves while Suvette talks. His own chain, serveAnim then
               // pickKiwiJuice, ends by opening wantOrangeJuice.
               barMan.gotoAndStop("serveAnim");
               talk(suvetteTalk, suvette3, "fr_JuiceTips", 2);
           });

    // The drop also moves the hitOrangeJuice zone by the distance between the glasses. With the
    // orange glass at x 10 and the kiwi glass at 40, the zone moves 30 to the right. The shift is
    // added to x, so a second run would carry it past the kiwi glass.
    pickAt(
        suvette, "wantOrangeJuice", part("hitOrangeJuice"), "DorangeJuice", 1, nullptr,
        [this] { barMan.child("orangeGlass").hide(); }, "suvette3",
        [this] {
            suvette3.gotoAndStop("drinkJuiceK");
            // The kiwi juice stands at the shelf's other end, and is taken there.
            child("hitOrangeJuice").x += barMan.child("kiwiGlass").x - barMan.child("orangeGlass").x;
            bubbleOver(quindle, baby3);
            // Opened while Suvette is still drinking; drinkJuiceKDone later touches just her pose
            // and the orange glass, not the request.
            open(quindle, "wantKiwiJuice");
        });
    // Uses the same zone as the orange juice, so it has to come after that request, when the zone
    // has moved.
    pickAt(
        quindle, "wantKiwiJuice", part("hitOrangeJuice"), "DkiwiJuice", 1, nullptr,
        [this] { barMan.child("kiwiGlass").hide(); }, "baby3", [this] { baby3.gotoAndStop("drinkAgain"); });
    // Taking the glass turns Quindle back to normal, since until then ExpNormalGlass shows it in
    // her hand. The next request does the same with Suvette and the candy.
    pickAt(
        suvette, "wantQuindleGlass", part("hitQuindleGlass"), "DkiwiJuice1", 1, "suvette3PLbl",
        [this] { baby3.gotoAndStop("normal"); }, "suvette3",
        [this] { suvette3.gotoAndStop("removeIceFrmBttl"); });
    pickAt(
        quindle, "wantAgainGlass", part("hitSuvetteGlass"), "Dcandy", 1, "baby03Lbl",
        [this] { suvette3.gotoAndStop("normal"); }, "baby3",
        [this] {
            loopCnt = 0;
            baby3.gotoAndStop("eatCandyAnim");
        });

    // The tub and table are hidden and two depths swapped for the length of the animation.
    // blowWaterHAnimDone undoes each of these, so a change here needs its counterpart there.
    answerByDrop(quindle, "quindlePugBlower", "DbabyBlower", "baby3", [this] {
        loopCnt = 0;
        child("waterTub").hide();
        child("outSideTable").hide();
        swapDepths(suvette3, baby);
        baby3.gotoAndStop("blowWaterHAnim");
    });
    answerByDrop(suvette, "suvettePugBlower", "DsuvetteBlower", "suvette3", [this] {
        loopCnt = 0;
        child("waterTub").hide();
        child("outSideTable").hide();
        // Swapping the same two clips again in blowWaterKAnimDone puts them back, so both calls
        // must name the same pair.
        swapDepths(baby3, baby);
        suvette3.gotoAndStop("blowWaterKAnim");
    });
}

// Where the second of a pair has been answered, the two go on together.
void Step4_Confettix::pairDone() {
    // Compares clip addresses, so both girls must have reached the same stage. When no stage
    // matches, pairDone does nothing.
    const auto at = [this](const Clip& hers, const Clip& other) {
        return quindle.mood.pose == &hers && suvette.mood.pose == &other;
    };
    if (at(baby2, suvette2)) {
        // This pose name also chooses the sound: the script of her talking clip plays
        // suvetteOrangeJuice when its parent stands at orangeJuiceTalk.
        suvette2.gotoAndStop("orangeJuiceTalk");
        talk(suvetteTalk, suvette2, "fr_Juice", 2);
    } else if (at(baby3, suvette3)) {
        baby3.gotoAndStop("clapBlow");
        suvette3.gotoAndStop("clapBlow");
        playAll({"clap", "suvetteClapSound"});
        laughThen(quindle, kTheirClapStops, [this] {
            baby3.gotoAndStop("normal");
            suvette3.gotoAndStop("normal");
            open(quindle, "wantSnowPlace");
        });
    } else if (at(baby4, suvette4) && !std::exchange(fourthSecRan, true)) {
        // Runs once. std::exchange sets fourthSecRan and returns its old value, false the first
        // time and true after that. The flag is touched only when the poses match, because &&
        // stops at a false left side.
        loopCnt = 0;
        baby4.gotoAndStop("hurrayAnim");
        suvette4.gotoAndStop("hurrayAnim");
        playEffects("hurraySound");
    } else if (at(baby5, suvette5)) {
        loopCnt = 0;
        dad1.gotoAndStop("laugh");
        uncle.gotoAndStop("laugh");
        playAll({"laughSanta", "barManLaugh"});
        sequence.after(40, [this] {
            dad1.gotoAndStop("talkLoop");
            uncle.gotoAndStop("talkLoop");
            baby5.gotoAndStop("clapFrPeg");
            suvette5.gotoAndStop("clapFrPeg");
            playAll({"clap", "suvetteClapSound"});
            laughThen(quindle, kTheirClapStops, [this] {
                baby5.gotoAndStop("normal");
                suvette5.gotoAndStop("normal");
                bubbleOver(quindle, baby5);
                open(quindle, "wantFish");
            });
        });
    }
}

void Step4_Confettix::talkJuiceDone() {
    baby2.gotoAndStop("normal");
    // The same place and turn of the bubble as when she asks for pickMeSuvetta, since she stands
    // at the same spot.
    bubbleOver(quindle, baby2, kClearOfTheIce);
    quindle.bubble.mirror(true);
    open(quindle, "wantJuiceJugs");
}

void Step4_Confettix::serveAnimDone() {
    barMan.gotoAndStop("pickKiwiJuice");
}

void Step4_Confettix::pickKiwiJuiceDone() {
    barMan.gotoAndStop("normalWithGlass");
    bubbleOver(suvette, suvette3);
    open(suvette, "wantOrangeJuice");
}

void Step4_Confettix::drinkJuiceKDone() {
    suvette3.gotoAndStop("normal");
    // Undoes the hide from when the glass was taken and shows it at frame 2 instead.
    barMan.child("orangeGlass").show().gotoAndStop(2);
}

void Step4_Confettix::drinkAgainDone() {
    baby3.gotoAndStop("ExpNormalGlass");
    suvette3.gotoAndStop("iToldUSay");
    talk(suvetteTalk, suvette3, "fr_toldYou", 2);
}

void Step4_Confettix::removeIceFrmBttlDone() {
    suvette3.gotoAndStop("ExpNormalIceC");
    baby3.gotoAndStop("clapIce");
    playEffects("clap");
    laughThen(quindle, [this] {
        baby3.gotoAndStop("normal");
        bubbleOver(quindle, baby3);
        open(quindle, "wantAgainGlass");
    });
}

void Step4_Confettix::eatCandyAnimDone() {
    barMan.gotoAndStop("laughMan");
    suvette3.gotoAndStop("laugh");
    baby3.gotoAndStop("laughCandy");
    playAll({"suvetteLaugh", "laugh", "barManLaugh"});
    laughThen(quindle, [this] {
        // Everyone is back to normal before the pair is asked, as the blowers are dropped on baby3
        // and suvette3 and start new animations there.
        for (Clip* everyone : {&barMan, &baby3, &suvette3}) everyone->gotoAndStop("normal");
        pair({"quindlePugBlower", "suvettePugBlower"});
    });
}

void Step4_Confettix::blowWaterHAnimDone() {
    swapDepths(suvette3, baby);
    child("pegFull").show();
    child("pumpH").show().setInput(false);
    child("waterTub").show();
    child("outSideTable").show();
    baby3.gotoAndStop("normal");
    // Comes last: it may lead on to the other girl's blower, which hides the tub and table again,
    // so they must be back in view first.
    randomPickOrder();
}

void Step4_Confettix::blowWaterKAnimDone() {
    swapDepths(baby3, baby);
    child("peg1Full").show();
    child("pumpK").show().setInput(false);
    child("waterTub").show();
    child("outSideTable").show();
    suvette3.gotoAndStop("normal");
    randomPickOrder();
}

void Step4_Confettix::juiceBarScripts(Scripts& clip) {
    using cue::stop;
    clip("mc_man_juice_dgdf_116").at(40, call(&Self::serveAnimDone));
    clip("mc_man_boy00_124").at(57, call(&Self::pickKiwiJuiceDone));
    clip("SUVETTE_drinkorang__850").at(24, call(&Self::drinkJuiceKDone));
    clip("SUVETTE_Remove_Icecandy_851")
        .at(18, effect("iceCandySound"))
        .at(25,
            call([](Self& level) { level.barMan.child("kiwiGlass").setInput(false).gotoAndStop(3).show(); }))
        .at(29, call(&Self::removeIceFrmBttlDone));
    clip("SUVETTE_takingwaterinballoon_855")
        .at(26, effect("airPumpSound"))
        .at(40, call(&Self::blowWaterKAnimDone));
    clip("Babystnd3_4_step4_say_hgfdy_932")
        .at(5, effect("kiwiJuiceSound"))
        .at(48, call(&Self::talkJuiceDone));
    // The loop at frame 20 comes before the stop at 22, so quindleTalkDone runs when the playhead
    // is let past the loop, at the end of her words.
    clip("Babystnd3_4_step4_okonlysay_933")
        .at(4, effect("okBabySound"))
        .at(20, talkLoop(&Self::quindleTalk, "quindleBox", "fr_cnt", true))
        .at(22, stop, call(&Self::quindleTalkDone));
    clip("Baby_drinking_try_juice_937").at(37, effect("babyShockSound")).at(50, call(&Self::drinkAgainDone));
    clip("Baby_candy_finshed_942").at(9, effect("lolyEating")).at(29, passes(1, &Self::eatCandyAnimDone));
    clip("Baby_drop_Water_943").at(17, effect("airPumpSound")).at(31, call(&Self::blowWaterHAnimDone));
}

}  // namespace merrimix::confettix
