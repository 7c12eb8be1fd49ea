/*
 * Sets up the cake level and holds the moves that its scenes share: carrying Quindle about,
 * seating her, and clapping before the story goes on. The constructor creates two askers, Quindle
 * and the friend outside, and registers the answers of each scene; addScripts ties the clips'
 * frames to the methods that follow. Quindle is shown by a different clip at each place, so a
 * scene has to call appearAs before it poses her there. The scenes interleave, since the cake is
 * interrupted by the garden and by the wind.
 */
#include "games/tinselby/level3/step3.h"

namespace merrimix::tinselby {

using namespace cue;

namespace {

// The names do not always match the constants: "hello1" plays SOUND_HELLO2 and "appear" plays
// SOUND_FIND. Go by the constant when a sound has to be stopped.
constexpr EffectName kEffects[] = {
    {"doorClose", SOUND_DOORCLOSE}, {"shock", SOUND_SHOCK},     {"hello", SOUND_HELLO},
    {"hello1", SOUND_HELLO2},       {"appear", SOUND_FIND},     {"throw", SOUND_THROW},
    {"angry2", SOUND_ANGRY2},       {"lighter", SOUND_LIGHTER}, {"air", SOUND_AIR},
    {"window", SOUND_WINDOW},       {"hurray", SOUND_HURRAY},   {"watch1", SOUND_WATCH1},
    {"tense1", SOUND_TENSED1},      {"sob1", SOUND_SOB1},
};

constexpr StoryRules kRules{
    .levelTime = 300,
    .bubbleDelay = 10,
    .happyPause = 30,
    .barRise = {.length = 25, .step = 6},
    .bonusPerSecond = 5,
    .effects = kEffects,
};
constexpr int kStartDelay = 10;
constexpr int kMoodInterval = 60;

// The steps form a chain from normal through watch and tense to sobbing. The last one leads back
// to tense, so a long wait swings between those two.
constexpr MoodStep kGirlWaiting[] = {{"normal", "watch", "watch1"},
                                     {"watch", "tense", "tense1"},
                                     {"tense", "sobbing", "sob1"},
                                     {"sobbing", "tense", "tense1"}};

}  // namespace

Step3_Tinselby::Step3_Tinselby(Game& game)
    : Step_Tinselby(game, "Step3_Tinselby", kRules),
      quindle(addAsker("bubble", kQuindleTemper, kMoodInterval)),
      friendOutside(addAsker("bubble1", {kGirlWaiting, kGirlUpset, kGirlSounds}, kMoodInterval)) {
    moveBeat(Beat::Sequence, before(Beat::Clock));
    pausedToo(Beat::Voices);
    // The cake and f3 are left out because decoratingTheCake sets them up as stacks, which stay in
    // place when something is taken.
    looseItems({"lighter", "tree", "f1", "f2", "pop4", "gift", "santa", "cream"});
    // Never wanted.
    looseItems({"bowl", "pop1", "pop2", "pop3", "bread", "cookie1", "cookie2", "cookie3", "cookie4"});

    lightingTheCandles();
    decoratingTheCake();
    throwingSnowballs();
    shuttingOutTheWind();
}

void Step3_Tinselby::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("Symbol24_677"), 4, call(&Self::actHint));
    candleScripts(clip);
    cakeScripts(clip);
    snowballScripts(clip);
}

void Step3_Tinselby::init() {
    seatOnChair();
    sequence.after(kStartDelay, [this] { quindle.pose("thinkAnim"); });
}

// Also runs through carryChanged, so the hand follows what is being carried and not only what is
// asked.
void Step3_Tinselby::actHint() {
    hintAtIngredient();
    if (quindle.asks("fr_window")) pointAt(child("hitWindow1"), kNoHint);
    if (quindle.asks("wantBall")) pointAt(hitIceBall, kAtHeap);
}

void Step3_Tinselby::liftQuindle(Clip& towards, Hint hint) {
    carryTo(quindle.pose("normal"), child("Dbaby"), towards, hint);
}

// For lifting her from the chair only: the table changes to the frame with the chair aside, and
// seatOnChair sets it back.
void Step3_Tinselby::leaveChair(Clip& towards, Hint hint) {
    table.gotoAndStop(kChairAside);
    liftQuindle(towards, hint);
}

void Step3_Tinselby::seatOnChair() {
    table.gotoAndStop(kChairTaken);
    quindle.appearAs(baby1, "normal").bubble.standAt("bubbleOnTheChair");
}

// The reaction runs last, after the clap is silenced and the pose is back to normal, so it may set
// a pose of its own, as windowClosed does with thinkAnim. It is moved into the handler because it
// has to last through the pause.
void Step3_Tinselby::clapThen(const char* label, Reaction then) {
    quindle.pose(label);
    playEffects("clap");
    afterHappyPause([this, then = std::move(then)] {
        sound.stopSound(SOUND_CLAP);
        quindle.pose("normal");
        then();
    });
}

}  // namespace merrimix::tinselby
