/*
 * Sets up the family level and holds what its parts share: the askers, the sounds, the hints and
 * the reaction that closes the laughs. The constructor registers the handlers of homecoming, ride
 * and treats and hides the figures that come later; init then places the family and has dad ask
 * for the stick. After that, an answer by tap or drop starts an animation, and a frame script of
 * that animation raises the next request. Between the scenes laughReaction waits out a laugh and
 * picks the next scene from the frames the figures show. Frame names are therefore part of the
 * logic and not just pictures, as are the frames of hand1.
 */
#include "games/snowvale/family/step4.h"

namespace merrimix::snowvale {

using namespace cue;

namespace {

// Names that playEffects, playAll and the scripts use for sounds. An entry marked Stoppable can
// also be called with "stop" before its name: "rattle" is silenced by "stopRattle" when the cart
// arrives.
constexpr EffectName kEffects[] = {
    {"fennetTense", SOUND_FENNETTENSE, EffectName::Stoppable},
    {"fennetSob", SOUND_FENNETSOB, EffectName::Stoppable},
    {"fennetLaugh", SOUND_FENNETLAUGH, EffectName::Stoppable},
    {"rattle", SOUND_RATTLESOUND, EffectName::Stoppable},
    {"brindoClap", SOUND_BRINDOCLAPSOUND, EffectName::Stoppable},
    {"brindoTry", SOUND_BRINDOTRYSOUND, EffectName::Stoppable},
    {"brindoLaugh", SOUND_BRINDOLAUGHSOUND, EffectName::Stoppable},
    {"momLaugh", SOUND_MOMLAUGHSOUND, EffectName::Stoppable},
    {"dadLaugh", SOUND_DADLAUGHSOUND, EffectName::Stoppable},
    {"santaLaugh", SOUND_SANTALAUGH, EffectName::Stoppable},
    {"quindleMerryChristmas", SOUND_QUINDLEMERRYCHRISTMASSOUND},
    {"santaMerryChristmas", SOUND_SANTAMERRYCHRISTMASSOUND},
    {"momDadMerryChristmas", SOUND_MOMDADMERRYCHRISTMASSOUND},
    {"momThankYou", SOUND_MOMTHANKYOUSOUND},
    {"dadThankYou", SOUND_DADTHANKYOUSOUND},
    {"hurray", SOUND_HURRAYSOUND, EffectName::Stoppable},
    {"ok", SOUND_OKSOUND},
    {"yes", SOUND_YESSOUND},
    {"thankx", SOUND_THANKXSOUND},
    {"doorOpen", SOUND_DOOROPENSOUND},
    {"doorClose", SOUND_DOORCLOSESOUND},
    {"quindleHi", SOUND_QUINDLEHI},
    {"appear", SOUND_APPEARSOUND},
    // These ids have no sound: the names play and stop nothing.
    {"corwyTense", SOUND_CORWYTENSE, EffectName::Stoppable},
    {"corwySob", SOUND_CORWYSOB, EffectName::Stoppable},
    {"corwyLaugh", SOUND_CORWYLAUGH, EffectName::Stoppable},
    {"corwyHi", SOUND_CORWYHI},
    {"fennetOk", SOUND_FENNETOK},
    {"corwyOk", SOUND_CORWYOK},
    {"thankYouTeacher", SOUND_THANKYOUTEACHER},
    {"scissor", SOUND_SCISSORSOUND, EffectName::Stoppable},
    {"corwyHurray", SOUND_CORWYHURRAY},
    {"fennetHurray", SOUND_FENNETHURRAY},
    {"on", SOUND_LIGHTON},
    {"off", SOUND_LIGHTOFF},
    {"blow", SOUND_BLOWSOUND, EffectName::Stoppable},
    {"hit", SOUND_HITSOUND},
    {"break", SOUND_BREAKSOUND, EffectName::Stoppable},
};

constexpr StoryRules kRules{
    .levelTime = 240,
    .ticksPerSecond = 31,
    .bubbleDelay = 5,
    .happyPause = 25,
    .barRise = {.length = 29, .step = 10},
    .bonusPerSecond = 0,
    .effects = kEffects,
    .knock = StoryRules::EachWaiting,
};
constexpr int kFirstRequestDelay = 5;
constexpr int kMoodInterval = 120;

constexpr MoodStep kMomWaiting[] = {{"normal", "tense"}};
constexpr MoodStep kMomUpset[] = {{"normal", "tense", "fennetTense"}, {"watch", "tense", "fennetTense"}};
constexpr MoodSound kMomSounds[] = {{"tense", SOUND_FENNETTENSE},
                                    {"ExpTense", SOUND_FENNETTENSE},
                                    {"sobbing", SOUND_FENNETSOB},
                                    {"ExpSobbing", SOUND_FENNETSOB}};

const Temper kMomTemper{kMomWaiting, kMomUpset, kMomSounds};
// Three empty lists: Brindo has no moods to pass through while waiting, but addAsker wants a
// temper for him too.
const Temper kBrindoTemper{{}, {}, {}};

// Places to tap or drop on that init closes. They are opened again when the matching request is
// raised or hinted at, so a new zone that belongs to a single moment should be listed here.
constexpr const char* kZones[] = {"hitPlacePickBothChild", "hitPlacePickShoes",      "hitPlacePickBoth",
                                  "hitPlaceKeepBoth",      "hitPlacePickBrindoGift", "hitPlacePickGift",
                                  "hitPlacePickBoth2",     "hitPlaceKeepBoth2"};

/// Where the hand points while a candy is carried to the one that mom names.
constexpr std::pair<const char*, int> kCandyHints[] = {
    {"fr_candie1", 16}, {"fr_candie2", 17}, {"fr_candie3", 18}, {"fr_candie4", 19}};

}  // namespace

// The askers are listed in the order in which the header declares them, since C++ initialises
// members in declaration order whatever the order here. That order therefore decides the order of
// the addAsker calls.
SVStep4::SVStep4(Snowvale& game)
    : SVStep(game, "SVStep4", kRules),
      quindle(addAsker("bubbleH", kQuindleTemper, kMoodInterval)),
      brindo(addAsker("bubbleBrindo", kBrindoTemper, kMoodInterval)),
      mom(addAsker("bubbleM", kMomTemper, kMoodInterval)),
      santa(addAsker("bubbleS", kSantaTemper, kMoodInterval)),
      dad(addAsker("bubbleD", kGrownUpTemper, kMoodInterval)) {
    // Runs after the Pauses beat and returns at once unless a laugh is being held.
    addStep(after(Beat::Pauses), [this] { laughReaction(); });
    gameScore = sv.step4Score;
    child("scoreText").setText(gameScore);
    // These figures enter the story later, so they start blank, hidden and deaf to taps. Whoever
    // brings one in must show it and, where it is to be tapped, open it again.
    for (Clip* clip : {&quindle2, &santa2, &cart1, &cart2}) {
        clip->gotoAndStop("blank").hide().setInput(false);
        clip->childrenTakeInput = false;
    }
    looseItems({"stick", "rattle"});
    stackItem("plate", "Dcandie");
    onTap("plate", [this] { pickUp(plate); });
    homecoming();
    ride();
    treats();
}

void SVStep4::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("Mc_Hint_step4copyquindle_1199"), 3, call(&Self::actHintH));
    bubbleScript(clip("Mc_Hint_step4copymom_1203"), 3, call(&Self::actHintM));
    bubbleScript(clip("Mc_Hint_step4copysanta_1207"), 3, call(&Self::actHintS));
    bubbleScript(clip("Mc_Hint_step4copyDad_1205"), 3, call(&Self::actHintD));
    bubbleScript(clip("Mc_Hint_step4copyBrindo_1201"), 3, call(&Self::actHintBrindo));
    homecomingScripts(clip);
    rideScripts(clip);
    treatsScripts(clip);
}

// The clock here and the score in the constructor start from the values kept in sv; addStep1
// writes both back when the level ends.
void SVStep4::init() {
    clock.set(sv.step4Time);
    dad.appearAs(dadClip, "normal");
    brindo.appearAs(brindoClip(), "normal");
    mom.appearAs(momClip, "normal");
    plate.setInput(false);
    cart3.gotoAndStop("blank").hide();
    for (const char* gift : {"giftD", "giftM"}) child(gift).hide().setInput(false);
    for (const char* zone : kZones) child(zone).setInput(false);
    sequence.after(kFirstRequestDelay, [this] { dad.ask("fr_stick"); });
    sound.playSound(SOUND_SNOWFALLSOUND);
}

// Opens whatever answers Quindle's current request. The numbers passed to pointAtGroup are frames
// of hand1: the 2 for fr_mom and the 6 for fr_cart are tested by the tap handlers, so they must
// stay in step with them.
void SVStep4::actHintH() {
    restsAt(quindle);
    // The two or three carried together are lit as one while the hand points at them.
    if (quindle.asks("fr_mom"))
        pointAtGroup(child("hitPlacePickBoth"), 2, {&cart1.part("cart.santa"), &cart1.part("cart.quindle")});
    if (quindle.asks("fr_momGift2") || quindle.asks("fr_dadGift2"))
        child("hitPlacePickGift").pressableAsWhole();
    if (quindle.asks("fr_cart")) {
        // The cart is where the pair will be dropped, so it stays closed until the pair is lifted;
        // the tap handler in ride opens it then.
        cart2.setInput(false);
        pointAtGroup(child("hitPlacePickBothChild"), 6, {&quindle2, &brindoClip()});
    }
    if (quindle.asks("fr_clickMe")) cart2.pressableAsWhole();
    if (quindle.asks("fr_pickBoth"))
        pointAtGroup(child("hitPlacePickBoth2"), 10, {&cart2.part("cart.quindle")});
    if (quindle.asks("fr_mGift2")) child("hitPlacePickBrindoGift").pressableAsWhole();
}

void SVStep4::actHintM() {
    restsAt(mom);
    // Mom asks for the rattle too, and the plate must stay shut for that. Only her requests that
    // begin with fr_candie open it.
    if (mom.bubble.nextAction().starts_with("fr_candie")) {
        plate.pressableAsWhole();
        showPlateInBubble();
    }
    carryChanged();
}

void SVStep4::showPlateInBubble() {
    showFramesOf(mom.bubble.clip, "plate");
}

// The hand shows whom the candy in the hand is for, and leaves it when the candy flies home.
void SVStep4::carryChanged() {
    // With fr_candie2 asked and a candy in the hand, hand1 goes to 17, the very frame that treats
    // demands before dad may eat. Without a candy it goes back to 1, so a drop is then refused.
    for (const auto& [request, frame] : kCandyHints)
        if (mom.asks(request)) hand1.gotoAndStop(carrying.holds("Dcandie") ? frame : 1);
}

// A candy flies back to a point 20 less in y than the plate's own; other items keep the home that
// SVStep gives them.
Point SVStep4::homeOf(Clip& item) {
    return &item == &plate ? Point{plate.x, plate.y - 20} : SVStep::homeOf(item);
}

void SVStep4::stopMoodSounds() {
    for (const int id : {SOUND_WATCH, SOUND_TENSED, SOUND_SOB, SOUND_CRY}) sound.stopSound(id);
}

void SVStep4::allLaughsStart() {
    playAll({"laugh", "brindoLaugh", "santaLaugh", "momLaugh", "dadLaugh"});
    holdLaugh();
}

// Silences the same five laughs that allLaughsStart plays, so a voice added to one list belongs in
// the other. The hold itself is ended in laughReaction.
void SVStep4::allLaughsStop() {
    playAll({"stopLaugh", "stopDadLaugh", "stopBrindoLaugh", "stopMomLaugh", "stopSantaLaugh"});
}

// Decides what follows a laugh. The first 24 ticks return early, and from the 25th on the branches
// are tried in order, the first match winning. If none matches, isHappy and the count stay as they
// are and the test is repeated on the next tick.
void SVStep4::laughReaction() {
    if (!isHappy || ++happyCnt4 < rules.happyPause) return;
    // Ends the hold. Without the reset of the count, the next laugh would be cut short on its
    // first tick.
    const auto end = [this] {
        isHappy = false;
        happyCnt4 = 0;
    };
    Clip* cart1Rider = cart1.find("cart.quindle");  // gone once the cart has emptied
    Clip* cart2Rider = cart2.find("cart.quindle");
    if (brindoClip().at("clap")) {
        end();
        playEffects("stopBrindoClap");
        brindoClip().gotoAndStop("normal");
        cart1.show().gotoAndStop("comeIn");
    } else if (!quindle2.visible && !cart2.at("brindoRiding")) {
        // The arrival: the pair has come, but the rider may not be laughing yet. Returning without
        // end() keeps the hold open, so this is tried again on the next tick.
        if (!cart1Rider || !cart1Rider->at("laugh")) return;
        end();
        allLaughsStop();
        cart1Rider->gotoAndStop("normal");
        for (Clip* who : {&momClip, &dadClip, &brindoClip()}) who->gotoAndStop("normal");
        if (Clip* rider = cart1.find("cart.santa")) rider->gotoAndStop("normal");
        quindleAskForMom();
    } else if (quindle2.at("laugh")) {
        // Quindle's laugh after the greetings; it opens the round of gifts for her parents.
        end();
        playEffects("stopLaugh");
        quindle.mood.rest();
        randomOrder1();
    } else if (!done && !quindle2.visible && cart2Rider && cart2Rider->at("laugh")) {
        // The laugh after the ride. Branch two has let it through because cart2 is at
        // "brindoRiding", and done shuts this branch once Brindo has his shoes.
        end();
        allLaughsStop();
        for (Clip* who : {&momClip, &dadClip, &santa2}) who->gotoAndStop("normal");
        if (Clip* rider = cart2.find("cart.quindle.brindo")) rider->gotoAndStop("normal");
        quindle.mood.rest();
        quindleAskForStraller();
    } else if (brindoClip().at("ExpLaughShoes") || quindle2.at("laugh3")) {
        // Read before the figures go back to "normal", because that wipes out the "laugh3" that
        // tells the final laugh from the one over the shoes. The final laugh ends the level; the
        // other starts the candies.
        const bool last = quindle2.at("laugh3");
        end();
        allLaughsStop();
        for (Clip* who : {&quindle2, &santa2, &dadClip, &momClip}) who->gotoAndStop("normal");
        brindoClip().gotoAndStop("ExpNormalShoes");
        quindle.mood.rest();
        last ? addStep1() : randomOrder2();
    }
}

}  // namespace merrimix::snowvale
