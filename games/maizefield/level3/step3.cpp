/*
 * Builds one scene class that serves two levels: the room with its dressing table, and the parade
 * when currentLevel is 4. The constructor picks the level's rules, creates four askers and has the
 * set-up methods register what taps and drops do. A request then travels as a string: nextAction
 * holds it, ask opens it, and the reaction that answers it names the next one. Clip scripts call
 * back into the class when an animation reaches a given frame, which carries the story between
 * requests.
 */
#include "games/maizefield/level3/step3.h"

namespace merrimix::maizefield {
namespace {

constexpr EffectName kEffects[] = {
    {"thanx", SOUND_THANX},
    {"no", SOUND_NO},
    {"jump", SOUND_JUMP},
    {"shock", SOUND_SHOCK},
    {"wow", SOUND_WOW},
    {"superb", SOUND_SUPERB},
    {"kiss", SOUND_KISS},
    {"hurray", SOUND_HURRAY},
    {"camera", SOUND_CAMERA},
    {"bell", SOUND_BELL},
    {"yes", SOUND_YES},
    {"magic", SOUND_MAGIC},
    {"eat_candy", SOUND_EATC},
    {"byeJoker", SOUND_BYEJ},
    {"bye", SOUND_BYE},
    {"laughJoker", SOUND_LAUGHJ},
    {"okGP", SOUND_OKGP},
    {"hiPanda", SOUND_HIP},
    {"turvo", SOUND_RAT},
    {"song", SOUND_SONG},
    {"song_panda", SOUND_SONGP},
    {"hi", SOUND_HI},
    {"city_sound", SOUND_CITY1},
    {"niceGP", SOUND_NICEGP},
    {"drum", SOUND_DRUM},
    {"drum_rally", SOUND_DRUMRALLY},
    {"yeahGP", SOUND_YEAH},
    {"turkey_squeak", SOUND_TURKEYSQ},
    {"beautiful", SOUND_BEAUTIFUL},
    {"laughGP", SOUND_LAUGHGP},
};

// In her dressing poses, whose moods stand on five frames in a row, she waits with a watch before
// she grows tense; without a wish of hers they stand still.
constexpr MoodStep kDressingMoods[] = {
    {"1_", {}, {}, 0, MoodStep::Within, MoodStep::Idle},
    {"normal1_", {}, "watch", 1, MoodStep::Within, MoodStep::Waiting},
    {"watch1_", {}, "tense", 1, MoodStep::Within, MoodStep::Waiting},
    {"tense1_", {}, "sob", 1, MoodStep::Within, MoodStep::Waiting},
    {"sob1_", {}, "cry", 1, MoodStep::Within, MoodStep::Waiting},
    {"cry1_", {}, "sob", -1, MoodStep::Within, MoodStep::Waiting},
};
constexpr auto kDressingLadder = joined(kDressingMoods, kQuindleWaiting);
const Temper kDressingTemper{kDressingLadder, kQuindleUpset, kQuindleSounds, true};

constexpr int kLevelTime = 240, kBonusPerSecond = 10, kRise = 10;
// The parade's numbers.
constexpr int kParadeTime = 420, kParadeBonus = 8, kParadeRise = 8;
constexpr int kClownMoods = 80;
constexpr int kFirstRequest = 5;

}  // namespace

Step3_Maizefield::Step3_Maizefield(Maizefield& game)
    : Step_Maizefield(
          game, "Step3_Maizefield",
          game.statics.currentLevel == 4 ? rulesOf(kParadeTime, kParadeBonus, kEffects, kParadeRise)
                                         : rulesOf(kLevelTime, kBonusPerSecond, kEffects, kRise),
          {.praise = "great",
           .laughs = game.statics.currentLevel == 4 ? std::array<int, 2>{SOUND_LAUGHJ, SOUND_LAUGHGP}
                                                    : std::array<int, 2>{SOUND_LAUGH, SOUND_LAUGHM}}),
      quindle(addAsker("hintH", kDressingTemper, kMoodInterval, {.bubbleCalms = true})),
      gp(addAsker("hintGP", kGrownUpTemper, kMoodInterval, {.bubbleCalms = true})),
      joker(addAsker("hintJ", kGrownUpTemper, kClownMoods, {.bubbleCalms = true})),
      panda(addAsker("hintP", kGrownUpTemper, kMoodInterval, {.bubbleCalms = true})) {
    picturesAsDrawn({&joker, &panda});
    // Runs after the moods beat, so a pose that the moods change in a tick reaches the mirror in
    // that same tick.
    addStep(after(Beat::Moods), [this] { keepMirror(); });
    addPausedStep(before(Beat::Display), [this] { bandVolumes(); });  // the bands march on under a pause
    theRoom();
    theDresses();
    theRat();
    theTable();
    theParade();
    theShop();
    theClown();
    thePhoto();
}

void Step3_Maizefield::addScripts(Scripts& clip) {
    hudScripts(clip);
    roomScripts(clip);
    tableScripts(clip);
    paradeScripts(clip);
}

void Step3_Maizefield::init() {
    // Level 4 leaves here at once: the room's clips are not set up and no first request is
    // scheduled.
    if (statics.currentLevel == 4) {
        playEffects("city_sound");
        return void(gotoAndStop(kParade));  // whose script sets the parade up
    }
    for (Clip* later : {&baby2, &baby3, &baby31, &turvo1, &turvo2}) later->hide().setInput(false);
    child("dress").hide();
    hat1.hide();
    quindle.appearAs(baby1, "normal");
    sequence.after(kFirstRequest, [this] { decideFirstAction(); });
}

void Step3_Maizefield::decideFirstAction() {
    nextAction = "h_baby1";
    quindle.pose("normal").mood.restart();
    quindle.ask(nextAction);
}

// Holds a happy pose with its sound, then stops the sound, restarts the moods and runs then. The
// pointer effect is captured, not its text, so it must outlive the pause, as a string literal
// does; the string_view makes the test compare text, not addresses. After "clap" comes "stopClap",
// after any other name "stopLaugh".
void Step3_Maizefield::laughThen(const char* label, const char* effect, Reaction then) {
    quindle.pose(label);
    playEffects(effect);
    afterHappyPause([this, effect, then = std::move(then)] {
        playEffects(std::string_view(effect) == "clap" ? "stopClap" : "stopLaugh");
        quindle.mood.restart();
        then();
    });
}

// The mirror follows by label: nothing happens until she sits at the table and her label differs
// from the picture's. A new make-up label also starts the picture's stroke at the frame hers has
// reached, so the two move together; after that both play on by themselves.
void Step3_Maizefield::keepMirror() {
    if (!posH3 || baby31.currentLabel() == baby3.currentLabel()) return;
    const std::string label = baby3.currentLabel();
    baby31.gotoAndStop(label);
    if (label == "blush" || label == "brush" || label == "lipstick")
        baby31.child("b3.blush").gotoAndPlay(baby3.child("b3.blush").currentFrame());
}

// Gives back the clip to carry in place of the one tapped, and leaves its source without it. The
// frames must stay in step with putBack, which returns the stand from 2 to 1 and the wardrobe from
// 3 to 2.
Clip& Step3_Maizefield::takeOut(Clip& item) {
    if (&item == &stand) {
        stand.gotoAndStop(2);
        return child("DblueDress");
    }
    if (item.name == "mike") {
        child("mike1").hide();  // the microphone leaves its stand
        return child("Dmike");
    }
    if (&item == &door) {
        door.gotoAndStop(3);
        return child("DbrownDress");
    }
    return Step_Maizefield::takeOut(item);
}

void Step3_Maizefield::putBack(Clip& item) {
    if (&item == &stand) {
        stand.gotoAndStop(1);
        stand.childrenTakeInput = true;  // the dress on it can be taken again
        return;
    }
    if (item.name == "mike") return void(child("mike1").show());
    if (&item == &door) {
        door.gotoAndStop(2);
        door.childrenTakeInput = true;  // the dress in it can be taken again
        return;
    }
    Step_Maizefield::putBack(item);
}

void Step3_Maizefield::carryChanged() {
    if (!carrying.any() && quindle.asks("h_Dcandy2")) pointAt(child("candy2"), "pick_candy");
}

}  // namespace merrimix::maizefield
