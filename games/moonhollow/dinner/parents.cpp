// Two masked grown-ups come in: Quindle's parents. They give drinks round and wish everybody a happy
// night, and the music icon starts the dance.

#include "games/moonhollow/dinner/step4_dinner.h"

namespace merrimix::moonhollow {

using namespace cue;

namespace {

constexpr int kWishes = 40;
constexpr int kIcon = 10;  // after the wishes
constexpr int kHandOff = 10;

}  // namespace

// Registers the parents' requests. The glasses take two steps each: a tap on the parent picks the
// glass up, and a drop on a child hands it over. The thanks that follow lead from dad's glass to
// mom's, and from mom's to the wishes.
void Step4_Dinner_Moonhollow::parentsCome() {
    answerByTap(dad, "clickMe", "dad", [this] { sendParents("removeMaskAnim"); });
    onTap(dad, "wantGlass", "hitDad", [this] {
        dadMc.gotoAndStop("normal2");
        dad.mood.restart();
        carrying.take(child("Dglass"));
        playEffects("click");
        // The spot is closed once the glass is taken, so a second tap takes no second glass.
        // actHintD opens it when dad's bubble comes with the request.
        child("hitDad").setInput(false);
        pointAt(child("hitQuindle"), kAtQuindle);
    });
    answerByDrop(dad, "wantGlass", "Dglass", "hitQuindle", [this] {
        dadMc.gotoAndStop("lookQuindle2");
        momMc.gotoAndStop("lookQuindle1");
        sendAll({"dorrin", "pavvo"}, "lookQuindle");
        // One glass stands for two children: Quindle and Kestrin give thanks for dad's, Dorrin and
        // Pavvo for mom's. The end of Quindle's thanks calls quindleThanksDone, which makes mom
        // ask.
        sendAll({"quindle", "kestrin"}, "thanksAnim");
    });
    onTap(mom, "wantGlass", "hitMom", [this] {
        momMc.gotoAndStop("normal2");
        mom.mood.restart();
        carrying.take(child("Dglass1"));
        playEffects("click");
        child("hitMom").setInput(false);
        pointAt(child("hitPavvo"), kAtPavvo);
    });
    answerByDrop(mom, "wantGlass", "Dglass1", "hitPavvo", [this] {
        sendParents("lookQuindle2");
        sendAll({"quindle", "kestrin"}, "lookPavvo");
        sendAll({"dorrin", "pavvo"}, "thanksAnim");
    });
    answerByTap(quindle, "clickMusicIcon", "lightBtn", [this] {
        playEffects("click");
        // Picking is closed before the icon plays on, so a second tap cannot start the hand-off
        // twice.
        canPick = false;
        lightBtn.child("mc").gotoAndStop(1);
        // The icon's timeline goes on from where iconCame left it and reaches frame 5, where
        // iconGone is called.
        lightBtn.play();
    });
}

// From here each step sets the poses of the whole group, but one clip among them carries the
// story: its last frame calls the next step. Here that is dad's giftDiag, which leads to
// giftDiagDone.
void Step4_Dinner_Moonhollow::dadCame() {
    momMc.gotoAndStop("lookQuindle");
    dadMc.gotoAndStop("giftDiag");
    sendKids("lookDad");
}

void Step4_Dinner_Moonhollow::giftDiagDone() {
    sendAll({"dad", "dorrin", "kestrin", "pavvo"}, "lookQuindle");
    child("quindle").gotoAndStop("momDiag");
}

void Step4_Dinner_Moonhollow::momDiagDone() {
    sendParents("normal");
    sendKids("normal");
    // Dad has to be pressable before he asks, because clickMe is answered by a tap on him.
    // dadDiagDone switches this off again when the masks are off and the talk is over.
    dadMc.pressableAsWhole();
    dad.ask("clickMe");
}

void Step4_Dinner_Moonhollow::maskRemoved() {
    sendParents("lookQuindle1");
    playEffects("allScareSound");
    sendKids("surpriseAnim");
}

void Step4_Dinner_Moonhollow::surpriseDone() {
    // Quindle's answer to the surprise ends in dadDiagDone, so the other three merely look on.
    child("quindle").gotoAndStop("dadDiag");
    sendAll({"pavvo", "kestrin", "dorrin"}, "lookDad");
}

void Step4_Dinner_Moonhollow::dadDiagDone() {
    dadMc.setInput(false);
    sendAll({"dad", "mom", "dorrin", "kestrin"}, "laugh");
    sendAll({"quindle", "pavvo"}, "clap");
    playAll({"groupClapSound", "allLaughSound", "momLaugh", "dadLaugh"});
    // A shorter laugh than the usual one, which ends with Quindle clapping.
    happyPause.after(rules.happyPause - 5, [this] {
        // The group's clapping and laughter are stopped by their sounds, the laughs of the single
        // voices through the stopLaugh cue. All must be quiet before dad asks.
        sound.stopSound(SOUND_GROUPCLAP);
        sound.stopSound(SOUND_ALLLAUGH);
        playEffects("stopLaugh");
        sendKids("normal");
        sendParents("normal1");
        dad.ask("wantGlass");
    });
}

void Step4_Dinner_Moonhollow::actHintD() {
    dad.mood.wait();
    // Called from the script of dad's bubble. His spot takes a tap only while he asks for the
    // glass, so the clickMe bubble leaves it closed.
    if (dad.asks("wantGlass")) child("hitDad").setInput(true);
}

void Step4_Dinner_Moonhollow::actHintM() {
    mom.mood.wait();
    // As for dad, mom's spot opens with her bubble, after the tap on her glass or the start of the
    // scene left it shut.
    if (mom.asks("wantGlass")) child("hitMom").setInput(true);
}

void Step4_Dinner_Moonhollow::quindleThanksDone() {
    momMc.gotoAndStop("normal1");
    dadMc.gotoAndStop("normal2");
    sendAll({"quindle", "kestrin"}, "normal1");
    sendAll({"pavvo", "dorrin"}, "normal");
    // Mom asks after dad's glass has been given and thanked for, so the two requests are never
    // open together.
    mom.ask("wantGlass");
}

void Step4_Dinner_Moonhollow::pavvoThanksDone() {
    sendParents("wishAnim");
    sendKids("normal1");
}

void Step4_Dinner_Moonhollow::dadWishDone() {
    sendParents("laugh2");
    sendKids("wishAnim");
    playAll({"dadLaugh", "momLaugh", "frndsHpyHalwnSay"});
    // The wishes last 40 ticks and the icon comes 10 later, at tick 50.
    sequence
        .after(kWishes,
               [this] {
                   sendParents("normal2");
                   sendKids("normal1");
               })
        .then(kIcon, [this] {
            playEffects("iconApperSound");
            lightBtn.child("mc.mc1").gotoAndStop(3);
            // Playing from frame 1 brings the icon to frame 3, where iconCame opens picking and
            // points at it.
            lightBtn.gotoAndPlay(1);
        });
}

void Step4_Dinner_Moonhollow::iconCame() {
    canPick = true;
    // Her bubble shows the tap and what it makes, and the hand points at the icon; she is not kept
    // waiting for it.
    quindle.bubble.think("clickMusicIcon");
    quindle.bubble.expect("clickMusicIcon");
    pointAt(lightBtn, kAtIcon);
}

void Step4_Dinner_Moonhollow::iconGone() {
    // No pause can come between the icon's going and the hand-off 10 ticks later. The group's
    // score is read at that later moment and passed on to the next scene.
    btnPause.setInput(false);
    sequence.after(kHandOff, [this] { handOff(9, MUSIC_INGAME6, groupScore()); });
}

void Step4_Dinner_Moonhollow::dinnerScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("hintbubblepavvo_st4_dad_1341"), 3, call(&Self::actHintD));
    bubbleScript(clip("hintbubblepavvo_st4_1339"), 3, call(&Self::actHintM));
    bubbleScript(clip("hintbubblepavvo_st4_quindle_1466"), 3, call(&Self::actHintH));
    clip("Qdil_innew_1181").at(15, stop, call(&Self::AllComeDone));
    clip("QD_food_1430").at(6, effect("snacksLooks")).at(45, stop, call(&Self::temptingDiagDone));
    clip("kestrinnormalyes_1455").at(5, effect("allYesSay")).at(20, stop, call(&Self::allYesDone));
    clip("dadcome_1295").at(3, stop, call(&Self::dadCame));
    clip("dadlipsingcopy_1286").at(4, effect("dadKidsGift")).at(40, stop, call(&Self::giftDiagDone));
    clip("QD_Mom_1428").at(4, effect("cantAcceptGift")).at(35, stop, call(&Self::momDiagDone));
    clip("dadmskromove_1287").at(14, stop, call(&Self::maskRemoved));
    clip("QD_surprise_1419").at(20, stop, call(&Self::surpriseDone));
    clip("QD_Momcopy_1429").at(4, effect("watASuprise")).at(30, stop, call(&Self::dadDiagDone));
    clip("QD_tnx_1424").at(4, effect("allThanks")).at(20, stop, call(&Self::quindleThanksDone));
    clip("Pavvelvampirethanku_1371")
        .at(4, effect("dorrinpavvoThanks"))
        .at(20, stop, call(&Self::pavvoThanksDone));
    clip("dadlipsing_1294").at(4, effect("bothParentWish")).at(30, stop, call(&Self::dadWishDone));
    clip("music_button_3_433").at(3, call(&Self::iconCame)).at(5, call(&Self::iconGone));

    // What each child eats is what the stall gave it.
    const auto showOrder = [](const char* who) {
        return [who](Clip& eating) {
            auto* dinner = eating.ancestor<Self>();
            Clip* treat = eating.find("mc");
            if (!dinner || !treat) return;
            if (const std::string order = dinner->orderOf(who); !order.empty()) treat->gotoAndStop(order);
        };
    };
    // For each child: the clip with the candy, the clip with another dish, and the frame on which
    // the latter jumps back to "fr_cnt". Quindle's, for example, repeats from frame 41. The loop
    // runs until mealDone sends the child to another pose.
    for (const auto& [who, candyClip, eating, loop] :
         {std::tuple{"quindle", "QD_lollypop_1414", "QD_eggeat_1415", 41},
          std::tuple{"pavvo", "Pavvelvampirelollypopeat_1355", "Pavvelvampireeggeat_1358", 40},
          std::tuple{"dorrin", "Dorrin_lollypop_1394", "Dorrin_eggeat_1395", 46},
          std::tuple{"kestrin", "kestrinlollypop_1445", "kestrineggeat_1446", 44}}) {
        clip(candyClip).at(1, showOrder(who));
        clip(eating).at(1, showOrder(who)).at(loop, playFrom("fr_cnt"));
    }

    // The passers-by outside the window take turns.
    clip("muuboywalk_1092").at(45, handOverTheWalk("rajaMc", "raniMc"));
    clip("batboywalkccc_1075").at(60, handOverTheWalk("raniMc", "rajaMc"));
}

}  // namespace merrimix::moonhollow
