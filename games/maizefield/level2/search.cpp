// The barn: Quindle looks for five good pumpkins and five bunches of berries among green pumpkins,
// lumpy ones and odds and ends. The hand shows one wrong pick, one right pick and the hint button;
// then the child searches by herself, and the strip on the right fills as she finds.

#include "games/maizefield/level2/step2.h"
#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::maizefield {

using namespace merrimix::cue;

namespace {

const std::vector<std::string> kPraise = {"good", "thumbs_up", "flank_kiss", "wow", "love_you"};
const std::vector<std::string> kDismay = {"no", "wrong", "try_again"};
constexpr int kHints = 3;
constexpr int kRefillStep = 4;  ///< ticks a frame of the hint button's refill
// A pumpkin fills one slot and a bunch four, so 20 berry slots stand for five bunches, and ten
// finds fill the tally.
constexpr int kPumpkinSlots = 5, kBerrySlots = 20, kBerriesEach = 4;
constexpr Colour kHintGlow{0, 220, 0};

std::string numbered(const char* stem, int n) {
    return stem + std::to_string(n);
}

}  // namespace

// Binds the barn's taps, each with a condition tested at the moment of the tap. In the guided part
// it is the label the hand stands on, which need not be the clip's own name: the hand's "raw1"
// opens raw3 and its "rightB1" opens rightB2.
void Step2_Maizefield::theSearch() {
    const auto picks = [this](const std::string& name, bool right, std::function<bool()> when) {
        onTap(name, [this, name, right, when = std::move(when)] {
            if (inBarn() && when()) pick(name, right);
        });
    };
    picks("raw3", false, [this] { return hand1.at("raw1"); });
    picks("rightB2", true, [this] { return hand1.at("rightB1"); });
    picks("rightP1", true, [this] { return hand1.at("rightP1"); });
    // If randomCnt is 4 when the barn opens, the two drawn picks make it 5 and 6, the hint lesson
    // 7 and the free search 8, where it stays. Another guided step would shift this 8 and the one
    // tested for btnHint.
    const auto freely = [this] { return randomCnt == 8; };
    for (int n = 2; n <= 7; ++n) picks(numbered("rightP", n), true, freely);
    for (const int n : {1, 3, 4, 5}) picks(numbered("rightB", n), true, freely);
    for (const int n : {1, 2, 4, 5, 6, 7}) picks(numbered("raw", n), false, freely);
    for (int n = 1; n <= 8; ++n) picks(numbered("unshaped", n), false, freely);
    for (int n = 1; n <= 10; ++n)
        if (find(numbered("hit", n))) picks(numbered("hit", n), false, freely);

    // The lesson spends a real hint, 3 to 2, and moves the hand to rightP1, which opens that
    // pumpkin's tap. The flag lets the next guideNext pass on to the free search.
    onTap("hintPinkMc", [this] {
        if (!inBarn() || !hand1.at("hitHandArrw")) return;
        Clip& marker = child("hintPinkMc");
        marker.setInput(false);
        marker.hide();
        hand1.gotoAndStop("rightP1");
        playEffects("hint");
        child("btnHint.hintCnt").setText(--hintC);
        child("rightP1").glow = {kHintGlow, 12};
        isHintTutoClkd = true;
    });
    onTap("btnHint", [this] {
        if (randomCnt == 8 && !hintFlag) showHint();
    });
}

void Step2_Maizefield::openSearch() {
    stopPointing();
    updateScoreBar();
    btnChoose.hide().setInput(false);
    canPick = false;
    for (const char* farm : {"farmBack", "farmFront", "berry1", "berry2", "berry3", "basketB", "basketP",
                             "pumpkin1", "coop", "gate", "seed", "GP2", "turkey3", "turkey4"})
        child(farm).hide();
    baby4.hide();
    gotoAndStop("screenC");
    foreseeFrame("screenB");  // the farm, which the search leads back to
    for (const int id : {SOUND_NATURE, SOUND_HIGHLIGHT, SOUND_TURKEY}) sound.stopSound(id);
    sound.playMusic(MUSIC_HIDDEN);
    showScreenC();
}

void Step2_Maizefield::showScreenC() {
    quindle.appearAs(child("baby6"), "normal").mood.restart();
    quindle.mood.rest();  // she only fidgets while the child looks
    child("hintPinkMc").setInput(false);
    // rightP1 and rightB2 stay out of these lists: the guided part uses them up before the free
    // hints begin.
    pumpkinArr.clear();
    for (int n = 2; n <= 7; ++n) pumpkinArr.push_back(&child(numbered("rightP", n)));
    pumpkinArr1.clear();
    for (const int n : {1, 3, 4, 5}) pumpkinArr1.push_back(&child(numbered("rightB", n)));
    pumpkinHint.clear();
    for (int n = 1; n <= kPumpkinSlots; ++n) pumpkinHint.push_back(&child(numbered("hintrightP", n)));
    berryHint.clear();
    for (int n = 1; n <= kBerrySlots; ++n) berryHint.push_back(&child(numbered("hintrightB", n)));
    for (auto* slots : {&pumpkinHint, &berryHint})
        for (Clip* slot : *slots) {
            slot->alpha = 0.4;
            slot->setInput(false);
        }
    rightExpArr = kPraise;
    wrongExpArr = kDismay;
    for (Clip* spot : pumpkinArr) spot->hide().setInput(false);
    // Draws four of the six spots; the list shrinks from 6 to 2, so no spot comes twice. With
    // rightP1 that gives the five pumpkins the tally has room for, and pumpkinArr1 ends with eight
    // entries.
    for (int drawn = 0; drawn < 4; ++drawn) {
        const auto at = pumpkinArr.begin() + stage().random().below(static_cast<int>(pumpkinArr.size()));
        (*at)->show().pressableAsWhole();
        // Copied before the erase, which invalidates the iterator.
        pumpkinArr1.push_back(*at);
        pumpkinArr.erase(at);
    }
    sound.stopSound(SOUND_NATURE);
    sequence.after(15, [this] { randomHint(); });
}

// Picks the stage by what is left: first the names in randomArr, then the hint lesson, then the
// free search.
void Step2_Maizefield::guideNext() {
    if (!randomArr.empty()) {
        nextAction = drawWithoutRepeat(randomArr, stage().random());
        sequence.after(10, [this] {
            canPick = true;
            hand1.gotoAndStop(nextAction);
        });
        return;
    }
    if (!isHintTutoClkd) {
        hand1.gotoAndStop("hitHandArrw");
        child("hintPinkMc").show().pressableAsWhole();
        return;
    }
    // nextAction kept the last drawn name through the lesson, and that is what brought expDone
    // back here. Clearing it ends the loop, so randomCnt stops at 8.
    canPick = false;
    child("btnHint").pressableAsWhole();
    nextAction.clear();
    quindle.pose("collect_obj");
}

void Step2_Maizefield::pick(const std::string& name, bool right) {
    cObj = &child(name);
    right ? rightSelection() : wrongSelection();
}

// Handles a good find as far as the tally; the slot's clip carries on from there, calling showExp
// on its last frame. The hint button, which showHint turns off, can be pressed again from here, so
// each further hint needs a right pick first.
void Step2_Maizefield::rightSelection() {
    canPick = false;
    hand1.gotoAndStop(1);
    playEffects("right_select");
    updateScoreBar();
    // Must come before the erase, as clearGlows reaches only what is still in pumpkinArr1. rightP1
    // was never in it, so its glow from the lesson goes through cObj below.
    clearGlows();
    std::erase_if(pumpkinArr1, [this](Clip* spot) { return spot->name == cObj->name; });
    child("btnHint").pressableAsWhole();
    cObj->glow = {};
    cObj->hide().setInput(false);
    fillSlot(cObj->name.starts_with("rightP") ? pumpkinHint : berryHint);
}

// Takes the first faint slot out of its list, so two empty lists mean a full tally.
void Step2_Maizefield::fillSlot(std::vector<Clip*>& slots) {
    if (slots.empty()) return;
    Clip* slot = slots.front();
    slots.erase(slots.begin());
    slot->alpha = 1;
    slot->gotoAndPlay(2);
}

// Runs as each slot's clip ends. A bunch comes through four times: berryCnt goes 0, 1, 2, 3 while
// three more slots fill, and the fourth call resets it and praises. A pumpkin is praised at once.
// The full tally is tested first, so the last find gets the thumbs up instead of a drawn praise.
void Step2_Maizefield::showExp() {
    if (pumpkinHint.empty() && berryHint.empty()) {
        isHidden = true;
        quindle.pose("thumbs_up1");
        return;
    }
    if (berryCnt < kBerriesEach - 1 && cObj && cObj->name.starts_with("rightB")) {
        ++berryCnt;
        return fillSlot(berryHint);
    }
    berryCnt = 0;
    quindle.pose(drawWithoutRepeat(rightExpArr, stage().random()));
    if (rightExpArr.empty()) rightExpArr = kPraise;
}

// The clip's name chooses the answer: "unshaped" and "raw" have poses of their own, and other
// names get a drawn dismay. The clip stays where it is, and the hint button is left as it was.
void Step2_Maizefield::wrongSelection() {
    canPick = false;
    hand1.gotoAndStop(1);
    playEffects("wrong_select");
    const std::string& name = cObj->name;
    if (name.find("unshaped") != std::string::npos) return void(quindle.pose("its_unshaped"));
    if (name.find("raw") != std::string::npos) return void(quindle.pose("its_raw"));
    quindle.pose(drawWithoutRepeat(wrongExpArr, stage().random()));
    if (wrongExpArr.empty()) wrongExpArr = kDismay;
}

// The pose clips of right and wrong picks both end here. While nextAction names a guided step,
// randomHint goes on to the next; in the free search the child may simply pick again, until both
// tallies are full and the thanks begin.
void Step2_Maizefield::expDone() {
    playEffects("stopTalk");
    quindle.pose("normal").mood.restart();
    canPick = true;
    if (nextAction == "raw1" || nextAction == "rightP1" || nextAction == "rightB1") return randomHint();
    if (pumpkinHint.empty() && berryHint.empty()) {
        canPick = false;
        quindle.pose("thanx_user");
    }
}

void Step2_Maizefield::showHint() {
    if (pumpkinArr1.empty() || hintC <= 0) return;
    Clip* spot = pumpkinArr1.at(
        static_cast<std::size_t>(stage().random().below(static_cast<int>(pumpkinArr1.size()))));
    Clip& button = child("btnHint");
    button.setInput(false);
    playEffects("hint");
    button.child("hintCnt").setText(--hintC);
    Clip& star = child("hintStar");
    star.moveTo(spot->position());
    star.toFront().gotoAndPlay(2);
    spot->glow = {kHintGlow, 12};
}

// Does nothing until the hints are used up. Then hintFlag bars the button until all three are
// back: every fourth tick moves it one frame, and reaching "last1" gives back one hint and starts
// again from frame 1.
void Step2_Maizefield::extraHint() {
    if (!inBarn() || (pumpkinHint.empty() && berryHint.empty())) return;
    if (hintC == 0) hintFlag = true;
    if (!hintFlag || ++timeCounter2 < kRefillStep) return;
    timeCounter2 = 0;
    Clip& button = child("btnHint");
    button.nextFrame();
    if (!button.at("last1")) return;
    button.gotoAndStop(1);
    playEffects("extra_hint");
    button.child("hintCnt").setText(++hintC);
    if (hintC == kHints) hintFlag = false;
}

void Step2_Maizefield::clearGlows() {
    for (Clip* spot : pumpkinArr1) spot->glow = {};
}

void Step2_Maizefield::thanxUser() {
    isHidden = true;
    bigHand.hide();
    callTaskUp([this] {
        gotoAndStop("screenB");
        game.foreseeAfterLevel();
        goBackToB();
    });
}

// These last frames drive the search: slots call showExp, poses call expDone and the thanks call
// thanxUser. Without its call a pose would leave canPick off and the search standing still.
void Step2_Maizefield::searchScripts(Scripts& clip) {
    using merrimix::cue::stop;
    clip("pumkincopy4_820").at(1, stop).at(2, effect("obj_appear1")).at(11, stop, call(&Self::showExp));
    clip("bfbvbcopy2_813").at(1, stop).at(2, effect("obj_appear2")).at(8, stop, call(&Self::showExp));
    clip("bodyBabycollect5_828")
        .at(4, effect("talk"))
        .at(29, effect("stopTalk"))
        .at(34, stop, call(&Self::expDone));
    clip("bodyBabygood_829")
        .at(5, effect("good"))
        .at(17, effect("stopTalk"))
        .at(22, stop, call(&Self::expDone));
    clip("bodyBabythumbsupcopy3_830").at(14, stop, call(&Self::expDone));
    // The kiss clips share this cue, so the sound follows the label baby6 stands on.
    const auto kissOrLove = [](Clip& kiss) {
        if (auto* level = kiss.ancestor<Self>())
            level->playEffects(level->child("baby6").at("love_you") ? "love_you" : "kiss");
    };
    clip("bodyBabyfkisscopy_835").at(9, kissOrLove).at(14, stop, call(&Self::expDone));
    clip("bodyBabyfkisscopy2_838").at(9, kissOrLove).at(17, stop, call(&Self::expDone));
    clip("bodyBabywow_839").at(9, stop, call(&Self::expDone));
    clip("bodyBabyItsraw_833")
        .at(5, effect("raw"))
        .at(21, effect("stopTalk"))
        .at(27, stop, call(&Self::expDone));
    clip("bodyBabyItsunshaped_834")
        .at(5, effect("unshaped"))
        .at(20, effect("stopTalk"))
        .at(26, stop, call(&Self::expDone));
    clip("bodyBabynocopy3_840").at(4, effect("no")).at(22, stop, call(&Self::expDone));
    const auto wrongOrTry = [](Clip& shake) {
        if (auto* level = shake.ancestor<Self>())
            level->playEffects(level->child("baby6").at("try_again") ? "try_again" : "wrong");
    };
    clip("bodyBabywrongcopy_841").at(4, wrongOrTry).at(21, stop, call(&Self::expDone));
    clip("bodyBabythank_842").at(5, effect("thanx")).at(35, stop, call(&Self::thanxUser));
    clip("hint-star").at(1, stop).at(12, stop);
    clip("hint-button").at(1, stop);
}

}  // namespace merrimix::maizefield
