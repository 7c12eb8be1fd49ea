#include "games/acornby/farm/step5.h"

#include "games/acornby/acornby.h"

namespace merrimix::acornby {

using namespace cue;

namespace {

constexpr EffectName kEffects[] = {
    {"bird", SOUND_BIRD1},  {"bird1", SOUND_BIRD},  {"cart", SOUND_CART},
    {"wheat", SOUND_GRAIN}, {"stick", SOUND_STICK},
};

constexpr StoryRules kRules{
    .levelTime = 0,  // the bedroom's seconds left
    .bubbleDelay = 3,
    .happyPause = 15,
    .barRise = {.length = 10, .step = 6},
    .bonusPerSecond = 5,
    .effects = kEffects,
};
constexpr int kFirstRequest = 5;
constexpr int kMoodInterval = 40;

}  // namespace

Step5_Acornby::Step5_Acornby(Acornby& game)
    : Step_Acornby(game, "Step5_Acornby", kRules),
      quindle(addAsker("bubble", kQuindleTemper, kMoodInterval)) {
    bar.set(statics.barFrame);
    clock.set(statics.cntTime);
    gameScore = statics.levelScore1;
    child("scoreText").setText(gameScore);
    for (Clip* later : {&crow, &baby1, &baby2, &baby3, &wheat1}) later->hide();

    looseItems({"scissor", "stick"});
    onTap("wheat1", [this] { pickBundle(); });
    // Where she is set down in the pumpkin patch shows ringed while she asks to go there and as she is
    // carried.
    ringWhileAsked({{quindle, "takeMe", "spotPatch", "Dbaby"}});
    inTheField();
    chaseTheCrow();
    toTheCart();
    loadingTheCart();
}

void Step5_Acornby::addScripts(Scripts& clip) {
    bubbleScript(clip("hintbubble02_380"), 4, call(&Self::actHint));
    fieldScripts(clip);
    cartScripts(clip);
}

void Step5_Acornby::init() {
    quindle.appearAs(baby, "normal");
    sequence.after(kFirstRequest, [this] { quindle.ask("pickMe"); });
}

// The hand shows where the thing in her hand goes, and lights what may be taken.
void Step5_Acornby::actHint() {
    if (quindle.asks("wantScissor") && carrying.holds("Dscissor")) hand1.gotoAndStop(kAtQuindle);
    if (quindle.asks("wantGrain") && carrying.holds("Dwheat1")) pointAt(hitCart, kIntoCart);
    if (quindle.asks("wantPumpkin")) {
        light(kPumpkins, !carrying.holds("Dpumpkin"));
        if (carrying.holds("Dpumpkin")) pointAt(hitCart, kIntoCart);
    }
    if (quindle.asks("wantCorn")) {
        light(kCobs, !carrying.holds("Dcorn"));
        if (carrying.holds("Dcorn")) pointAt(hitCart, kIntoCart);
    }
}

// Level 2's card follows, though the farm is level 5.
void Step5_Acornby::boxNext() {
    statics.isLevelUp = false;
    acornby.afterTheFarm();
}

void Step5_Acornby::putBack(Clip& item) {
    if (&item == &wheat1)
        wheat1.prevFrame();  // the bundle lies on the heap again
    else
        item.show();
}

void Step5_Acornby::answerByTapWhile(std::string_view request, std::string_view name, Hint hint,
                                     std::function<bool()> also, Reaction reaction) {
    onTap(quindle, request, name, [this, hint, also = std::move(also), reaction = std::move(reaction)] {
        if (hand1.currentFrame() != hint || !also()) return;
        rightAct(quindle);
        reaction();
    });
}

void Step5_Acornby::liftQuindle(Clip& towards, Hint hint) {
    carryTo(quindle, Dbaby, towards, hint);
}

}  // namespace merrimix::acornby
