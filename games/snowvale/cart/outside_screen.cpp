/*
 * Plays a level of two requests by Santa: first that he and Quindle be carried into the cart
 * together, then that the cart be clicked. Control passes between the tap and drop rules set in
 * the constructor, the frame scripts bound in addScripts and the laughEnds table, which picks the
 * story up again when a laugh is over. The hand's current frame serves as shared state: rules read
 * it to tell how far the story has got. Score, happiness and time are taken from sv, so they have
 * to be set there before this level is built.
 */
#include "games/snowvale/cart/outside_screen.h"

namespace merrimix::snowvale {

using namespace cue;

namespace {

// An effect marked Stoppable can also be called by its name with stop in front: santaLaugh is
// ended below as stopSantaLaugh.
constexpr EffectName kEffects[] = {
    {"santaLaugh", SOUND_SANTALAUGH, EffectName::Stoppable},
    {"wow", SOUND_WOWSOUND},
    {"bat", SOUND_BATSOUND, EffectName::Stoppable},
    {"phoneRing", SOUND_PHONESOUND, EffectName::Stoppable},
    {"dadLaugh", SOUND_DADLAUGHSOUND, EffectName::Stoppable},
    {"brindoLaugh", SOUND_BRINDOLAUGHSOUND, EffectName::Stoppable},
    {"snow", SOUND_SNOWFALLSOUND, EffectName::Stoppable},
};

constexpr StoryRules kRules{
    .levelTime = 300,
    .bubbleDelay = 5,
    .happyPause = 30,
    .barRise = {.length = 29, .step = 12},
    .bonusPerSecond = 10,
    .effects = kEffects,
};
constexpr int kFirstRequestDelay = 10;
constexpr int kMoodInterval = 60;

}  // namespace

OutsideScreen::OutsideScreen(Snowvale& game)
    : SVStep(game, "OutsideScreen", kRules),
      santa(addAsker("bubbleS", kSantaTemper, kMoodInterval)),
      quindle(addAsker("bubbleH", kQuindleTemper, kMoodInterval)) {
    gameScore = sv.step2Score;
    child("scoreText").setText(gameScore);
    bar.set(sv.step2Happiness);
    santa.bubble.standAt("bubbleBesideQuindle");
    // The riders in the cart stay blank until the drop, while the standing clips play the two
    // characters.
    rider("quindle")->gotoAndStop("blank");
    rider("santa")->gotoAndStop("blank");
    child("cart.cart.bag").hide();
    cart.childrenTakeInput = false;
    quindleClip.gotoAndStop("normal");
    santaClip.gotoAndStop("normal");

    // Both of them are carried into the cart together.
    onTap(santa, "fr_pick", "hitPlacePickBoth", [this] {
        carrying.take(child("Dboth"));
        quindleClip.gotoAndStop("blank").hide();
        santaClip.gotoAndStop("blank").hide();
        // This frame also records that the pair has been lifted: the drop rule accepts them only
        // while the hand is on it.
        hand1.gotoAndStop(kAtTheSeat);
        child("hitPlacePickBoth").setInput(false);
        child("hitPlaceKeepBoth").pressableAsWhole();
        // Takes away only the bubble. The request itself stands until rightAct, and inTheCart
        // still finds fr_pick in it.
        santa.bubble.takeDown();
        santa.mood.restart();
        child("bag").hide().setInput(false);
    });
    const auto inTheCart = [this] {
        return hand1.currentFrame() == kAtTheSeat && santa.bubble.nextAction() == "fr_pick";
    };
    onDrop("Dboth", "hitPlaceKeepBoth", inTheCart, [this] {
        child("hitPlaceKeepBoth").setInput(false).x = -500;
        rightAct(santa);
        // Kept for as long as the level lives: the moods may read the riders after the cart has left.
        santa.appearAs(cart.part("cart.santa"), "letsDistribute");
        quindle.appearAs(cart.part("cart.quindle"), "normal");
        child("cart.cart.bag").show();
    });
    onTap(santa, "fr_click", "cart", [this] {
        // The hand reaches this frame in actHintS, so a tap on the cart before Santa's second hint
        // has come up does nothing.
        if (hand1.currentFrame() != kAtTheCart) return;
        rightAct(santa);
        // Closed at once, so a second click cannot start the ending again.
        cart.setInput(false);
        child("bag").hide().setInput(false);
        rider("quindle")->gotoAndStop("endLaugh");
        playEffects("laugh");
        holdLaugh();
        bar.fill();
    });

    const auto quindleRider = [this] { return rider("quindle"); };
    // Each row holds a way to find the clip, the frame label it laughs on, and what follows the
    // laugh. Both rows watch Quindle's rider and differ by label: laugh comes after the drop and
    // leads to the second request, endLaugh comes after the click and sends the cart on.
    laughEnds = {
        {quindleRider, "endLaugh",
         [this] {
             playAll({"stopLaugh", "stopSantaLaugh"});
             cart.nextFrame();
         }},
        {quindleRider, "laugh",
         [this] {
             playAll({"stopLaugh", "stopSantaLaugh"});
             rider("santa")->gotoAndStop("normal");
             rider("quindle")->gotoAndStop("normal");
             santa.bubble.standAt("bubbleInTheCart");
             santa.ask("fr_click");
             cart.takesInput = true;
             cart.childrenTakeInput = false;
         }},
    };
}

void OutsideScreen::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("Mc_Hint_step3_Dorrim_homecopy3outside_1240"), 3, call(&Self::actHintS));
    bubbleScript(clip("Mc_Hint_step3_Dorrim_homecopy3quindle_1242"), 3, call(&Self::actHintH));
    clip("MC_Santa_Lets_1229").at(32, stop, call(&Self::allLaugh));
    // The start sound plays at frame 10 and the level ends at frame 20, so the cart has ten frames
    // to be seen moving off.
    clip("MC_Cartgo_1235")
        .at(10, call([](Self& level) { level.sound.playSound(SOUND_CARTSTARTSOUND); }))
        .at(20, stop, call(&Self::endTheGame));
    clip("Mc_Baby_Outsiade_1237").at(1, stop, asWhole);
}

void OutsideScreen::init() {
    clock.set(sv.step2Time);
    // Both askers begin on the standing clips; the drop later moves them over to the riders.
    santa.appearAs(santaClip, "normal");
    quindle.appearAs(quindleClip, "normal");
    sequence.after(kFirstRequestDelay, [this] { decideFirstAction(); });
    sound.playSound(SOUND_SNOWFALLSOUND);
    sound.playMusic(MUSIC_INGAME2);
}

void OutsideScreen::decideFirstAction() {
    santa.ask("fr_pick");
    // Opened along with the request, so the pair is ready to be pressed once Santa has asked.
    child("hitPlacePickBoth").pressableAsWhole();
}

// Serves both of Santa's requests, since his one bubble script calls it for either: fr_pick points
// the hand at the pair, fr_click at the cart.
void OutsideScreen::actHintS() {
    restsAt(santa);
    // The two carried together are lit as one while the hand points at them.
    if (santa.asks("fr_pick"))
        pointAtGroup(child("hitPlacePickBoth"), kAtThePair, {&quindleClip, &santaClip});
    if (!santa.asks("fr_click")) return;
    hand1.gotoAndStop(kAtTheCart);
    cart.takesInput = true;
    cart.childrenTakeInput = false;
}

void OutsideScreen::allLaugh() {
    rider("santa")->gotoAndStop("laugh");
    rider("quindle")->gotoAndStop("laugh");
    playAll({"laugh", "santaLaugh"});
    // The story waits here until the laugh row of laughEnds stops the sounds and asks for the
    // click.
    holdLaugh();
}

void OutsideScreen::endTheGame() {
    // The snowfall has been sounding since init, so it is ended before the box comes up.
    sound.stopSound(SOUND_SNOWFALLSOUND);
    openLevelUpBox();
}

// Looks the rider up afresh at each call. The name is a path inside the cart clip, which has a
// child also called cart: santa becomes cart.santa.
Clip* OutsideScreen::rider(const char* who) {
    return cart.find(std::string("cart.") + who);
}

}  // namespace merrimix::snowvale
