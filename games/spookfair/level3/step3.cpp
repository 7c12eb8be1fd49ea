/*
 * Sets up the dinner level and runs its opening. The constructor makes the two askers, orders the
 * beats, registers what can be picked up, and leaves the rest to candleAndFood, theGhost and
 * theMeal. init starts the friends eating and then asks for the lighter; from there taps, strokes
 * and clip frames call back into the class. The hint hand is steered by actHint, from her bubble's
 * script, and by carryChanged, and both read the current wish to choose its frame.
 */
#include "games/spookfair/level3/step3.h"

#include "games/spookfair/moods.h"
#include "games/spookfair/spookfair.h"
#include "stage/stage.h"

namespace merrimix::spookfair {

using namespace cue;

namespace {

// Effects are played by these names, while silence() takes the sound id. An id may have several
// names: popEat and pop1 are both SOUND_EAT2, so silencing that id ends either.
constexpr EffectName kEffects[] = {
    {"cry", SOUND_CRY},       {"stopCry", SOUND_CRY, EffectName::Stop},
    {"sob", SOUND_SOB},       {"stopSob", SOUND_SOB, EffectName::Stop},
    {"laugh", SOUND_LAUGH},   {"stopLaugh", SOUND_LAUGH, EffectName::Stop},
    {"laugh1", SOUND_LAUGH1}, {"stopLaugh1", SOUND_LAUGH1, EffectName::Stop},
    {"laugh2", SOUND_LAUGH2}, {"laugh3", SOUND_LAUGH3},
    {"watch", SOUND_WATCH},   {"tense", SOUND_TENSED},
    {"watch1", SOUND_WATCH1}, {"tense1", SOUND_TENSE1},
    {"sob1", SOUND_SOB1},     {"tense2", SOUND_TENSE2},
    {"sob3", SOUND_SOB3},     {"clap", SOUND_CLAP},
    {"click", SOUND_CLICK},   {"drop", SOUND_DROP},
    {"coins", SOUND_COINS},   {"juice", SOUND_JUICE},
    {"milk", SOUND_MILK},     {"lighter", SOUND_LIGHTER},
    {"popEat", SOUND_EAT2},   {"pop1", SOUND_EAT2},
    {"pop2", SOUND_EAT3},     {"pizzaEat", SOUND_EAT1},
    {"fingerEat", SOUND_EAT}, {"air", SOUND_AIR},
    {"up", SOUND_UP},         {"mask", SOUND_MASK},
    {"ghost", SOUND_GHOST},   {"throw", SOUND_THROW},
    {"fear", SOUND_AFRAID},   {"fear1", SOUND_AFRAID1},
    {"ugly", SOUND_YAAK},     {"ugly1", SOUND_YAAK1},
    {"shock", SOUND_SHOCK},   {"shock1", SOUND_SHOCK1},
};

constexpr StoryRules kRules{
    .levelTime = 120,
    .bubbleDelay = 5,
    .happyPause = 10,
    .barRise = {.length = 36, .step = 6},
    .bonusPerSecond = 10,
    .effects = kEffects,
};
constexpr int kFirstRequest = 3, kFriendsEat = 2;
constexpr int kMoodInterval = 60, kFriendMoodInterval = 80, kFriendBubbleDelay = 8;
constexpr Glow kNextPopGlow{{255, 203, 69}, 8};  // the gold of the pop in her bubble

// No step here leads to tense: she goes from normal to watch and back, with a sound only on the
// way into watch.
constexpr MoodStep kFidgeting[] = {{"normal", "watch", "watch"}, {"watch", "normal"}};
constexpr Temper kQuindleCalm{kFidgeting, {}, kQuindleSounds};

// No step leaves sobbing, so a friend kept waiting goes from normal through watch and tense and
// then stays there.
constexpr MoodStep kFriendFretting[] = {
    {"normal", "watch", "watch1"}, {"watch", "tense", "tense1"}, {"tense", "sobbing", "sob1"}};
constexpr MoodStep kFriendUpset[] = {
    {"normal", "tense", "tense1"}, {"watch", "tense", "tense1"}, {"tense", "sobbing", "sob1"}};
constexpr MoodStep kFriendFidgeting[] = {{"normal", "watch", "watch1"}, {"watch", "normal"}};
// These ids match the effects that the steps play: entering watch plays watch1, which kEffects
// ties to SOUND_WATCH1.
constexpr MoodSound kFriendSounds[] = {{"watch", SOUND_WATCH1}, {"tense", SOUND_TENSE1}};
constexpr Temper kFriend{kFriendFretting, kFriendUpset, kFriendSounds};
constexpr Temper kFriendCalm{kFriendFidgeting, {}, kFriendSounds};

}  // namespace

Step3_Spookfair::Step3_Spookfair(Spookfair& game)
    : Step_Spookfair(game, "Step3_Spookfair", kRules, {}),
      quindle(addAsker("bubble", kQuindleTemper, kMoodInterval)),
      friend_(addAsker("bubble1", kFriend, kFriendMoodInterval, {.bubbleDelay = kFriendBubbleDelay})) {
    moveBeat(Beat::Sequence, before(Beat::Clock));
    moveBeat(Beat::Voices, before(Beat::Moods));
    // The condition is read anew each time, so hiding btnChoose is enough to let the clock run
    // again.
    holdBeat(Beat::Clock, [this] { return btnChoose.visible; });
    hideAll({"boy1", "ghost", "baby1"});
    girl.gotoAndStop("pizzaAnim");
    child("pizza").gotoAndStop(2);
    boy2.gotoAndStop("fingerAnim");
    child("finger").gotoAndStop(2);
    btnChoose.hide();
    looseItems({"lighter", "jug", "soup"});
    // The stand, the plate and the bowl show what was taken from them; a glass is carried as it is.
    carriedAsItLooks("jug", "Djug");
    stackItem("soup", "Dsoup");
    stackItem("eyeball", "Deyeball");
    // The copy shows the frame one below the stand's, so a stand on frame 3 gives a copy on frame
    // 2. The hand points at her only for her first pop, while cakeCnt is still 0.
    stackItem("cakePop", [this]() -> Clip& {
        Clip& copy = child("DcakePop").gotoAndStop(cakePop.currentFrame() - 1);
        if (quindle.asks("fr_cakePop") && cakeCnt == 0) hand1.gotoAndStop(kAtQuindle);
        return copy;
    });
    // The stand holds two pink pops when she first asks for hers: the one that it gives her glows.
    addStep(after(Beat::Bubbles), [this] {
        // find gives null when the stand has no nextPop, hence the test. Writing the glow both
        // ways also puts it out once the wish has gone.
        if (Clip* next = cakePop.find("nextPop"))
            next->glow = quindle.asks("fr_cakePop") ? kNextPopGlow : Glow{};
    });
    // A glass is taken up empty or full, never while it fills, and without a click.
    for (const char* name : {"glass", "glass1", "glass2"}) {
        carriedAsItLooks(name, "Dglass");
        // The capture binds to the clip itself, not to the loop's name, so each handler keeps its
        // own glass.
        onTap(name, [this, &glass = part(name)] {
            if (glass.currentFrame() == 2) return;
            // This goes round pickUp, so carryChanged has to be called by hand or the hint would
            // not follow the glass.
            carrying.take(takeOut(glass), &glass);
            carryChanged();
        });
    }
    onTap("cakePop", [this] {
        // Frame 3 is the last from which a pop can be taken; from frame 4 on a tap does nothing.
        if (cakePop.currentFrame() < 4) pickUp(cakePop);
    });
    candleAndFood();
    theGhost();
    theMeal();
}

// The loop returns to frame 2 because frame 1 holds the stop. The effect name and the id must mean
// the same sound, or the bite would not fall silent.
void Step3_Spookfair::eatingLoop(ClipScript& clip, Frame bite, std::string effect, Frame swallowed, int id,
                                 Frame end) {
    clip.at(1, cue::stop)
        .at(bite, cue::effect(std::move(effect)))
        .at(swallowed, silence(id))
        .at(end, playFrom(2));
}

void Step3_Spookfair::addScripts(Scripts& clip) {
    using cue::stop;
    // Only her bubble calls actHint; the friend's moves no hand.
    bubbleScript(clip("hintbubble2_1341"), 3, call(&Self::actHint));
    bubbleScript(clip("hintbubble2_friend"), 3);
    foodScripts(clip);
    ghostScripts(clip);
    mealScripts(clip);
}

void Step3_Spookfair::init() {
    quindle.appearAs(baby, "normal");
    sequence.after(kFriendsEat, [this] {
        child("girl.innerGirl").gotoAndPlay(2);
        child("boy2.innerMummy").gotoAndPlay(2);
    });
    sequence.then(kFirstRequest, [this] { quindle.ask("fr_lighter"); });
}

// A stroke is a move over her while nothing is carried; two of them answer.
void Step3_Spookfair::onMove(const PointerEvent& event) {
    if (endGame || carrying.any() || event.name != "hit") return;
    // Read before rightAct, so that the choice of follow-up below does not depend on what the act
    // does to the wish.
    const bool first = quindle.asks("moveHand");
    if (!first && !quindle.asks("moveHand1")) return;
    // The first move makes the count 1 and returns; the second makes it 2, answers, and clears it
    // for the next stroking wish.
    if (++loopCnt < 2) return;
    loopCnt = 0;
    rightAct(quindle);
    first ? calmedDown() : calmedAfterTheRide();
}

void Step3_Spookfair::actHint() {
    if (quindle.asks("fillGlass") && carrying.holds("Djug")) hand1.gotoAndStop(kAtGlasses);
    if (quindle.asks("fr_lighter") && !carrying.holds("Dlighter")) hand1.gotoAndStop(kAtLighter);
}

void Step3_Spookfair::carryChanged() {
    if (quindle.asks("fr_lighter")) hand1.gotoAndStop(carrying.holds("Dlighter") ? kNoHint : kAtLighter);
    if (quindle.asks("fillGlass")) hand1.gotoAndStop(carrying.holds("Djug") ? kAtGlasses : kNoHint);
    // Takes down the hand that the cake pop's copy pointed at her, once nothing is carried any
    // more.
    if (!carrying.any() && hand1.currentFrame() == kAtQuindle) hand1.gotoAndStop(kNoHint);
}

void Step3_Spookfair::calm(bool calm) {
    quindle.mood.setTemper(calm ? kQuindleCalm : kQuindleTemper);
}

void Step3_Spookfair::friendCalm(bool calm) {
    friend_.mood.setTemper(calm ? kFriendCalm : kFriend);
}

// The label is set first because inner is then looked up within that pose, and it plays from frame
// 2 to get past the stop on frame 1.
void Step3_Spookfair::eatAgain(Clip& eater, const char* label, const char* inner) {
    eater.gotoAndStop(label);
    eater.child(inner).gotoAndPlay(2);
}

void Step3_Spookfair::onButton(const std::string& name) {
    Step_Spookfair::onButton(name);
    // A press counts only while the button shows. It is hidden before the level-up, so a second
    // press fails this test.
    if (name == "btnChoose" && btnChoose.visible) {
        hand1.gotoAndStop(kNoHint);
        quindle.pose("normal").mood.rest();
        btnChoose.hide();
        happyPause = {};
        showLevelUp();
    }
}

}  // namespace merrimix::spookfair
