// Brindo's gift and his new shoes, a candy for everybody, and the family's last laugh.

#include "games/snowvale/family/step4.h"

namespace merrimix::snowvale {

using namespace cue;

// Registers the last scenes: Santa's gift reaches Brindo, Quindle opens it, the shoes are put on,
// and four candies are handed out. The frames of hand1 continue the series, with 9 for the gift,
// 15 for the shoes and 16 to 19 for the candies.
void SVStep4::treats() {
    answerByTap(santa, "fr_bag", "santa2", [this] {
        santa.pose("removeGift");
        playEffects("click");
    });
    onTap(santa, "fr_gift", "hitPlacePickGift", [this] {
        // The same zone served the parents' gifts earlier; the asker and the request, here Santa
        // and fr_gift, keep the handlers apart.
        carrying.take(child("DbrindoGift"));
        playEffects("click");
        child("hitPlacePickGift").setInput(false);
        hand1.gotoAndStop(9);
        santa2.gotoAndStop("normal");
        cart2.setInput(false);
    });
    answerByDrop(santa, "fr_gift", "DbrindoGift", "straller", 9, [this] {
        // The ride has left loopCnt at 3 or more and loopCnt1 at 2 or more. Without this reset the
        // tests for exactly 3 and exactly 2 in treatsScripts would not match, and Brindo would go
        // on struggling with the gift.
        loopCnt = loopCnt1 = 0;
        brindoClip().gotoAndStop("openGift");
        playEffects("brindoTry");
    });

    // He cannot open it, so Quindle does.
    onTap(quindle, "fr_mGift2", "hitPlacePickBrindoGift", [this] {
        carrying.take(child("DbrindoGift"));
        playAll({"stopBrindoTry", "click"});
        park(child("hitPlacePickBrindoGift"));
        quindle.mood.rest();
        brindoClip().gotoAndStop("normal");
    });
    // Besides the request, this checks that Quindle's asker is acting through quindle2, the figure
    // on which the gift is dropped.
    const auto forQuindle = [this] { return quindle.asks("fr_mGift2") && quindle.mood.pose == &quindle2; };
    onDrop("DbrindoGift", "quindle2", forQuindle, [this] {
        rightAct(quindle);
        quindle2.gotoAndStop("takeBrindoGift");
    });

    onTap(quindle, "fr_brindoShoes", "hitPlacePickShoes", [this] {
        carrying.take(child("Dshoes"));
        playEffects("click");
        park(child("hitPlacePickShoes"));
        quindle2.gotoAndStop("normal");
        hand1.gotoAndStop(15);
    });
    answerByDrop(quindle, "fr_brindoShoes", "Dshoes", "straller", 15, [this] {
        // Brindo's struggle has pushed loopCnt to 3 or more. Left there, the eating script, which
        // waits for 2, would end on its first pass.
        loopCnt = loopCnt1 = 0;
        brindoClip().gotoAndStop("ExpLaughShoes");
        // The frame is "laugh2" because laughReaction takes "laugh" on quindle2 for the laugh
        // after the greetings and would call randomOrder1. This laugh is recognised by Brindo's
        // "ExpLaughShoes" instead.
        quindle2.gotoAndStop("laugh2");
        for (Clip* who : {&momClip, &dadClip, &santa2}) who->gotoAndStop("laugh55");
        done = true;
        allLaughsStart();
    });

    // A candy for Quindle, her dad and Santa, in the order that mom says, and the last for mom.
    const auto candy = [this](const char* request, int frame) {
        // Builds the condition for one candy: mom must be asking for it, and hand1 must be on the
        // frame that carryChanged sets for it. Request and frame are copied, as the condition is
        // used long after treats has returned.
        return [this, request, frame] { return mom.asks(request) && hand1.currentFrame() == frame; };
    };
    // Shared by the first three candies. Mom's answered request is settled by rightAct before
    // randomOrder2 raises her next one. The handlers copy this lambda, since the local one is gone
    // once treats returns.
    const auto eats = [this](Clip& who) {
        plate.setInput(false);
        momClip.gotoAndStop("normal");
        rightAct(mom);
        who.gotoAndStop("eatCandy");
        randomOrder2();
    };
    onDrop("Dcandie", "quindle2", candy("fr_candie1", 16), [this, eats] { eats(quindle2); });
    onDrop("Dcandie", "dad", candy("fr_candie2", 17), [this, eats] { eats(dadClip); });
    onDrop("Dcandie", "santa2", candy("fr_candie3", 18), [this, eats] { eats(santa2); });
    onDrop("Dcandie", "mom", candy("fr_candie4", 19), [this] {
        // Nothing more can be picked up after mom's own candy, and no further request follows.
        // From here the scripts lead on alone, through "candyDisappear" and allLaugh to the end of
        // the level.
        canPick = false;
        plate.setInput(false);
        rightAct(mom);
        momClip.gotoAndStop("eatCandy");
    });
}

void SVStep4::santaAskToTakeGift() {
    santa2.gotoAndStop("ExpNormalBrindoGift");
    santa.ask("fr_gift");
    child("hitPlacePickGift").pressableAsWhole();
}

void SVStep4::quindleAskForBrindoGift() {
    quindle2.gotoAndStop("normal");
    quindle.ask("fr_mGift2");
    child("hitPlacePickBrindoGift").pressableAsWhole();
}

void SVStep4::quindleAskForShoes() {
    quindle2.gotoAndStop("ExpNormalShoes");
    quindle.ask("fr_brindoShoes");
    child("hitPlacePickShoes").pressableAsWhole();
}

// Called once after the laugh over the shoes and once after each of the first three candies. A run
// could be fr_candie2, fr_candie1, fr_candie3; the fourth draw comes back empty and becomes
// fr_candie4, so mom's candy is the last.
void SVStep4::randomOrder2() {
    const std::string next = drawWithoutRepeat(activityArray2, stage().random());
    mom.ask(next.empty() ? "fr_candie4" : next);
    showPlateInBubble();
}

// "laugh3" on quindle2 is the mark by which laughReaction knows the final laugh and calls
// addStep1.
void SVStep4::allLaugh() {
    momClip.gotoAndStop("candyLaugh");
    dadClip.gotoAndStop("candyLaugh");
    quindle2.gotoAndStop("laugh3");
    santa2.gotoAndStop("candyLaugh");
    brindoClip().gotoAndStop("endLaugh");
    allLaughsStart();
    loopCnt = 0;
}

// The results are written to sv before startGame1 is called, so that the next part finds them
// there. The start is skipped if the level is no longer on stage.
void SVStep4::addStep1() {
    sv.step4Time = clock.levelTime();
    sv.step4Score = gameScore;
    sv.step4Happiness = bar.frame();
    sv.step4Finished = true;
    game.showPointer();
    statics.currentLevel = 11;
    sound.stopAllSoundEffects();
    if (onStage()) snowvale.startGame1();
}

void SVStep4::treatsScripts(Scripts& clip) {
    using cue::stop;
    clip("MC_Santa_Wid_remove_gift_Brund_1139").at(20, stop, call(&Self::santaAskToTakeGift));
    // On the third failed try Quindle starts to think. Brindo's animation keeps running and
    // counting beside hers, which is why her own passes are counted in loopCnt1.
    clip("brindo_try_to_open_gift_1160").at(9, call([](Self& level) {
                                                if (++level.loopCnt == 3) level.quindle2.gotoAndStop("think");
                                            }));
    clip("bodyBaby_thinking_1096").at(13, call([](Self& level) {
                                          if (++level.loopCnt1 == 2) level.quindleAskForBrindoGift();
                                      }));
    clip("bodyBaby_Open_Gift_1098").at(17, stop, call(&Self::quindleAskForShoes));
    // Written as a plain lambda because it needs the clip itself, to stop it on one pass and let
    // it run on another. Pass 1 returns early; pass 2 stops the eating and sends all four to
    // "candyDisappear".
    clip("mom_Eating_candy_1078").at(21, [](Clip& eating) {
        auto* level = eating.ancestor<Self>();
        if (!level || ++level->loopCnt < 2) return;
        eating.stop();
        for (Clip* who : {&level->santa2, &level->quindle2, &level->dadClip, &level->momClip})
            who->gotoAndStop("candyDisappear");
    });
    // Of the scripts that finish off a candy here, only dad's goes on to allLaugh, so the final
    // laugh has a single starting point.
    clip("dad_eating_candy_dwn_1126").at(7, stop, call(&Self::allLaugh));
    // Quindle's candy is eaten in her "eatCandy", so that nothing sends her back once she laughs.
    clip("bodyBaby_Eating_candy_Disapper_1109").at(7, stop, send("quindle2", "normal"));
    clip("mom_Eating_candy_Drop_1079").at(8, stop, send("mom", "normal"));
}

}  // namespace merrimix::snowvale
