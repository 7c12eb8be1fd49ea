// The call to mom, the bathrobe off, lotion on the body, and the warm things from the bag one by one.

#include <cmath>

#include "games/confettix/level3/step3.h"

namespace merrimix::confettix {

using namespace cue;

namespace {
constexpr int kKissAfter = 10;
constexpr double kLegsFrom = 420;     ///< below it a cream is on her legs
constexpr double kFaceMiddle = 320;   ///< the middle of her face, between the creams on her cheeks
constexpr double kFingerBeside = 12;  ///< how far from a cream on her face the finger's tip rests
constexpr int kRubFrames = 2;         ///< how far a spot's cream rubs in at each move of the finger
}  // namespace

void Step3_Confettix::decideFirstAction() {
    bubbleBeside(baby);
    open("wantPhone");
}

void Step3_Confettix::dressing() {
    carryHer("wantPhone", baby, 1, hitBaby1Place, "baby1Lbl", [this] {
        phoneMc.hide();
        quindle.appearAs(baby1, "talkWithPhone");
        baby1.pressableAsWhole();
    });
    carryHer("wantFirstPlace", baby1, 1, hitBabyPlace, "babyLbl", [this] {
        quindle.appearAs(baby, "normal");
        baby.pressableAsWhole();
        bubbleBeside(baby);
        open("wantBagOpen");
    });
    answerByTap(quindle, "wantBagOpen", "redBag", [this] {
        redBag.setInput(false).gotoAndStop(2);
        playEffects("suitCaseSound");
        baby.gotoAndStop("normal");
        open("removeBathrob");
    });

    onTap(quindle, "removeBathrob", "baby", [this] {
        carrying.take(child("DBathDress"));
        dress("outfit", "cx-vest");
        baby.gotoAndStop("normal1");
        quindle.mood.rest();
        quindle.bubble.takeDown();
        hand1.gotoAndStop("bathDressLbl");
        hitBathDressPlace.pressableAsWhole();
    });
    setDown(quindle, "removeBathrob", "DBathDress", hitBathDressPlace, [this] {
        bathDressMc.show();
        baby.gotoAndStop("normal1");
        open(kBody.request);
    });

    lotion(kBody);
    lotion(kFace);

    fromTheBag("wantPant", "blackPant", "DblackPant", [this] {
        dress("outfit", "cx-trousers");
        baby.gotoAndStop("ExpNormalPant");
        open("wantBodyWarmer");
    });
    fromTheBag("wantBodyWarmer", "warmDress", "DwarmDress", [this] {
        dress("outfit", "cx-warmer");
        baby.gotoAndStop("ExpNormalWarm");
        sequence.after(kKissAfter, [this] { baby.gotoAndStop("warmDressAnim"); });
    });
    fromTheBag("wantBlackShirt", "blackShirt", "DblackShirt", [this] {
        dress("outfit", "cx-shirt");
        baby.gotoAndStop("lookShirtWow");
    });
    fromTheBag("wantHudJacket", "hudJacket", "DhudJacket", [this] {
        dress("outfit", "cx-jacket");
        dress("back", "cx-hood-down");
        baby.gotoAndStop("weraJacket");
    });
    fromTheBag("wantSocks", "socks", "Dsocks", [this] {
        dress("shoes", "cx-sock");
        baby.gotoAndStop("ExpNormalSocks");
        open("wantShoes");
    });
    fromTheBag("wantLipstic", "lipStic", "DlipSticks", [this] { baby.gotoAndStop("lipSticsAnim"); });
}

// A round of lotion: the bottle out of the bag, a dab on each spot, and the rubbing in.
void Step3_Confettix::lotion(const Lotion& stage) {
    onTap(quindle, stage.request, "redBag", [this, &stage] {
        hand1.gotoAndStop(kNoHint);
        redBag.setInput(false).child(stage.inBag).hide();
        carrying.take(child(stage.copy));
        quindle.mood.rest();
        quindle.bubble.takeDown();
        baby.gotoAndStop(stage.pose);
        for (int i = 0; i < stage.count; ++i) {
            child(stage.spots[i]).gotoAndStop(1);
            child(stage.zones[i]).pressableAsWhole();
        }
    });
    for (int i = 0; i < stage.count; ++i) {
        const auto spot = static_cast<std::size_t>(i);
        onDrop(
            stage.copy, stage.zones[spot],
            [this, &stage, spot] {
                return quindle.bubble.nextAction() == stage.request && baby.at(stage.pose) &&
                       child(stage.zones[spot]).takesInput && child(stage.spots[spot]).currentFrame() == 1;
            },
            [this, &stage, spot] { dab(stage, spot); });
    }
}

void Step3_Confettix::dab(const Lotion& stage, std::size_t spot) {
    ++shmpCount;
    Clip& cream = child(stage.spots[spot]);
    if (&stage == &kFace) swapDepths(cream, swapMc);
    cream.gotoAndStop(2);
    child(stage.zones[spot]).setInput(false);
    canPick = false;
    quindle.mood.rest();
    hand1.gotoAndStop(kNoHint);
    updateScoreBar();
}

void Step3_Confettix::attachObjectDone() {
    carrying.take(child(kBody.copy).moveTo(kBody.bottleAt));
}

void Step3_Confettix::attachObjectDone1() {
    carrying.take(child(kFace.copy).moveTo(kFace.bottleAt));
}

void Step3_Confettix::bodyLotionDone() {
    const Lotion& stage = isFirstShampoo ? kFace : kBody;
    shmpCount = 0;
    redBag.child(stage.inBag).show();
    game.showPointer();
    canPick = true;
    quindle.answered();
    for (int i = 0; i < stage.count; ++i) {
        child(stage.spots[i]).gotoAndStop("liq");
        child(stage.zones[i]).pressableAsWhole();
    }
    open(std::exchange(isFirstShampoo, true) ? kFace.rubbing : kBody.rubbing);
    pointRub(stage);
}

void Step3_Confettix::onMove(const PointerEvent& event) {
    Step_Confettix::onMove(event);
    if (carrying.any()) return;
    for (const Lotion* stage : {&kBody, &kFace})
        if (quindle.asks(stage->rubbing)) rub(*stage, event.name);
}

// Every move over a creamed spot rubs it in a little more; the round is done when none is left.
void Step3_Confettix::rub(const Lotion& stage, const std::string& under) {
    for (int i = 0; i < stage.count; ++i) {
        Clip& spot = child(stage.spots[i]);
        if (under != stage.zones[i] || !spot.at("liq")) continue;
        Clip& cream = spot.child("mc");
        cream.gotoAndStop(std::min(cream.currentFrame() + kRubFrames, cream.totalFrames()));
        // The bubble shows only the cream that is still to rub in, as she stands.
        if (cream.at("end")) {
            Clip& bubble = quindle.bubble.clip;
            bubble.child(std::string("hint.") + stage.spots[i] + "Dab").hide();
            // The stroke goes on down to the next cream still to rub, so that it never rubs where none is
            // left. It stays across her middle, where its two ends lie on the creams of both her sides and
            // it keeps clear of her as she is after.
            Clip* palm = bubble.find(std::string("hint.") + stage.rubbing + "Palm");
            for (int next = 0; palm && next < stage.count; ++next)
                if (const Clip* dab = bubble.find(std::string("hint.") + stage.spots[next] + "Dab");
                    dab && dab->visible) {
                    palm->y = dab->y;
                    break;
                }
        }
    }
    pointRub(stage);
    for (int i = 0; i < stage.count; ++i)
        if (!child(stage.spots[i]).child("mc").at("end")) return;
    lotionSoaked(stage);
}

// On her body the palm comes from below, or on her legs from above, not cut by the bottom edge. On her
// face it lies beside her cheek, its fingers on the cream and clear of her bubble above, so that the hand
// covers no more of her face than its fingertips.
void Step3_Confettix::pointRub(const Lotion& stage) {
    Clip& hint = child("rubHint");
    hint.hide();
    for (int i = 0; i < stage.count; ++i) {
        const Clip& spot = child(stage.spots[i]);
        if (!spot.at("liq") || spot.child("mc").at("end")) continue;
        const Point at = child(stage.zones[i]).position();
        if (&stage == &kBody) {
            hint.gotoAndStop("below").moveTo(at).show();
            hint.rotation = at.y > kLegsFrom ? 180 : 0;
            hint.scaleX = 1;
            return;
        }
        const bool fromHerLeft = at.x < kFaceMiddle - 1;  // the cream on her brow is reached from her right
        const bool onHerBrow = std::abs(at.x - kFaceMiddle) <= 1;
        hint.gotoAndStop(onHerBrow ? "besideBrow" : "beside")
            .moveTo({at.x + (fromHerLeft ? -kFingerBeside : kFingerBeside), at.y})
            .show();
        hint.rotation = 0;
        hint.scaleX = fromHerLeft ? 1 : -1;
        return;
    }
}

void Step3_Confettix::lotionSoaked(const Lotion& stage) {
    for (int i = 0; i < stage.count; ++i) {
        child(stage.zones[i]).setInput(false);
        child(stage.spots[i]).gotoAndStop("blank").setInput(false);
    }
    rightAct(quindle);
    if (&stage == &kFace) {
        baby.gotoAndStop("ExpNormalTopi");
        open("wantLipstic");
        return;
    }
    baby.gotoAndStop("clapBLotion");
    playEffects("clap");
    laughThen(quindle, [this] { baby.gotoAndStop("shiveringAnim"); });
}

void Step3_Confettix::talkWithPhoneDone() {
    phoneMc.show();
    baby1.gotoAndStop("normal");
    bubbleBeside(baby1);
    open("wantFirstPlace");
}

void Step3_Confettix::shiveringAnimDone() {
    baby.gotoAndStop("coldTextSay");
}

void Step3_Confettix::coldTextSayDone() {
    baby.gotoAndStop("normal1");
    open("wantPant");
}

void Step3_Confettix::warmDressAnimDone() {
    baby.gotoAndStop("ExpNormalWarm");
    open("wantBlackShirt");
}

void Step3_Confettix::lookShirtWowDone() {
    baby.gotoAndStop("ExpNormalBlack");
    open("wantHudJacket");
}

void Step3_Confettix::dressingScripts(Scripts& clip) {
    using cue::stop;
    clip("Babystnd3_4_step_03_Talk_to_Mom_1107")
        .at(5, effect("phonePickSound"))
        .at(17, effect("phoneDial"))
        .at(22, effect("phoneDial"))
        .at(28, effect("phoneDial"))
        .at(55, effect("babyHappyNewYr"))
        .at(78, effect("stopTalk"))
        .at(113, effect("talk"))
        .at(154, effect("stopTalk"))
        .at(201, effect("phonePickSound"))
        .at(208, call(&Self::talkWithPhoneDone));
    clip("Quindle_coldfeeling_1161")
        .at(1, effect("shiveringSound"))
        .at(18, passes(1, &Self::shiveringAnimDone));
    clip("Mc_Step_3_Quindle_Text__1164")
        .at(8, effect("talk"))
        .at(100, effect("stopTalk"))
        .at(108, stop, call(&Self::coldTextSayDone));
    clip("quindle_Givesflankkisstouser_1174")
        .at(3, effect("babyKiss"))
        .at(28, call(&Self::warmDressAnimDone));
    clip("qendnormal_lookherself_1179").at(22, effect("wowSayBaby")).at(41, call(&Self::lookShirtWowDone));
    clip("qendnormal_closethezip_1184").at(10, effect("zipUpSound")).at(18, call(&Self::weraJacketDone));
    clip("qendnormal_thinkinganimation_1187").at(12, passes(5, &Self::thinkAbtDone));
    clip("qendnormal_say_1188")
        .at(3, effect("talk"))
        .at(57, effect("stopTalk"))
        .at(59, call(&Self::chillyTextsayDone));
    clip("spry_leftcopy_1223").at(9, effect("bodyCreamSound")).at(41, stop, call([](Self& level) {
                                                                      level.shmpCount != kBody.count
                                                                          ? level.attachObjectDone()
                                                                          : level.bodyLotionDone();
                                                                  }));
    clip("Mc_Lotion_03_1227").at(9, effect("bodyCreamSound")).at(43, stop, call([](Self& level) {
                                                                     level.shmpCount != kFace.count
                                                                         ? level.attachObjectDone1()
                                                                         : level.bodyLotionDone();
                                                                 }));
}

}  // namespace merrimix::confettix
