/*
 * Builds the trick-or-treat level and holds what its door and dance scenes share. The constructor
 * makes four askers with their own tempers, hides what comes later, and lets theDoors and theDance
 * register their handlers. init starts her thinking, and the end of that clip calls
 * decideFirstAction, which asks the first wish. After that, taps and drops answer wishes while
 * clip frames move the story on, both scenes using carryQuindle to lift her and the hand to point
 * at the next zone.
 */
#include "games/spookfair/level4/step4.h"

#include "games/spookfair/moods.h"
#include "games/spookfair/spookfair.h"
#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::spookfair {

using namespace cue;

namespace {

// Names played in this level but not listed here, such as clap, click and doorClose, are left to
// the kCommonEffects given to the base. The three laughs are marked Stoppable, and the door scenes
// end them by stopLaugh1 to stopLaugh3.
constexpr EffectName kEffects[] = {
    {"doorOpen", SOUND_DOOROPEN1},
    {"laugh1", SOUND_LAUGH1, EffectName::Stoppable},
    {"laugh2", SOUND_LAUGH2, EffectName::Stoppable},
    {"laugh3", SOUND_LAUGH3, EffectName::Stoppable},
    {"watch1", SOUND_WATCH1},
    {"watch2", SOUND_WATCH2},
    {"watch3", SOUND_WATCH3},
    {"tense1", SOUND_TENSE1},
    {"tense2", SOUND_TENSE2},
    {"tense3", SOUND_TENSE3},
    {"sob1", SOUND_SOB1},
    {"sob2", SOUND_SOB2},
    {"sob3", SOUND_SOB3},
    {"nock", SOUND_NOCK},
    {"bye", SOUND_BYE},
    {"thank", SOUND_THANKS},
    {"no1", SOUND_NOONE},
    {"gossip", SOUND_GOSSIP},
    {"air", SOUND_AIR},
    {"bat", SOUND_BAT},
    {"fear", SOUND_AFRAID},
    {"ghost1", SOUND_GHOST1},
    {"shock", SOUND_SHOCK},
    {"shock1", SOUND_SHOCK1},
    {"dj", SOUND_DJ},
    {"djStart", SOUND_DJ1},
    {"scream", SOUND_SCREAM},
    {"halooween", SOUND_HALLOWEEN},
    {"fairy", SOUND_FAIRY},
    {"cheer", SOUND_CHEER},
    {"trick", SOUND_TRICK},
};

constexpr StoryRules kRules{
    .levelTime = 150,
    .bubbleDelay = 8,
    .happyPause = 10,
    .barRise = {.length = 40, .step = 6},
    .bonusPerSecond = 8,
    .effects = kEffects,
};
constexpr int kFirstThought = 40, kMoodInterval = 60;

// Her friend cries when he has waited long; the others sob and stay so.
constexpr MoodStep kBoyWaiting[] = {{"normal", "watch", "watch1"},
                                    {"watch", "tense", "tense1"},
                                    {"tense", "sobbing", "sob1"},
                                    {"sobbing", "crying"},
                                    {"crying", "sobbing", "sob1"}};
// Upset, he goes from normal straight to tense; unlike the waiting list, this one has no step out
// of sobbing.
constexpr MoodStep kBoyUpset[] = {
    {"normal", "tense", "tense1"}, {"watch", "tense", "tense1"}, {"tense", "sobbing", "sob1"}};
// The three friends have sounds of their own, so the number must agree across steps, sounds and
// effects: 1 for him, 2 for the second boy, 3 for the girl.
constexpr MoodSound kBoySounds[] = {{"watch", SOUND_WATCH1}, {"tense", SOUND_TENSE1}};
constexpr MoodStep kSecondWaiting[] = {
    {"normal", "watch", "watch2"}, {"watch", "tense", "tense2"}, {"tense", "sobbing", "sob2"}};
constexpr MoodStep kSecondUpset[] = {
    {"normal", "tense", "tense2"}, {"watch", "tense", "tense2"}, {"tense", "sobbing", "sob2"}};
constexpr MoodSound kSecondSounds[] = {{"watch", SOUND_WATCH2}, {"tense", SOUND_TENSE2}};
constexpr MoodStep kGirlWaiting[] = {
    {"normal", "watch", "watch3"}, {"watch", "tense", "tense3"}, {"tense", "sobbing", "sob3"}};
constexpr MoodStep kGirlUpset[] = {
    {"normal", "tense", "tense3"}, {"watch", "tense", "tense3"}, {"tense", "sobbing", "sob3"}};
constexpr MoodSound kGirlSounds[] = {{"watch", SOUND_WATCH3}, {"tense", SOUND_TENSE3}};

}  // namespace

// The first row reads: drawn as "boy", waits as boy1, is carried as Dboy, dances as boy2, with the
// hand on frame 9. The order of the rows matters, because askerOf goes by position.
const Step4_Spookfair::Dancer Step4_Spookfair::kDancers[3] = {
    {"boy", "boy1", "Dboy", "boy2", 9},
    {"mBoy", "mBoy1", "DmBoy", "mBoy2", 10},
    {"girl", "girl1", "Dgirl", "girl2", 11},
};

Step4_Spookfair::Step4_Spookfair(Spookfair& game)
    : Step_Spookfair(game, "Step4_Spookfair", kRules, kCommonEffects),
      quindle(addAsker("bubble", kQuindleTemper, kMoodInterval, {.bubbleCalms = true})),
      boyFriend(addAsker("bubble1", {kBoyWaiting, kBoyUpset, kBoySounds}, kMoodInterval)),
      secondBoy(addAsker("bubble2", {kSecondWaiting, kSecondUpset, kSecondSounds}, kMoodInterval)),
      girlFriend(addAsker("bubble3", {kGirlWaiting, kGirlUpset, kGirlSounds}, kMoodInterval)) {
    moveBeat(Beat::Sequence, before(Beat::Clock));
    for (const char* later : {"baby1", "baby2", "baby3", "baby4", "magicAnim", "boy1", "mBoy1", "girl1",
                              "boy2", "mBoy2", "girl2", "angel", "ghost", "basket1", "chocolates", "stick"})
        child(later).hide();
    sendAll({"baby", "boy", "girl", "mBoy"}, "talkAnim");
    playEffects("gossip");
    sound.stopSound(SOUND_DJ1);
    theDoors();
    theDance();
}

void Step4_Spookfair::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("hintbubble2step4_696"), 3, call(&Self::actHint));
    bubbleScript(clip("hintbubble2copy2_699"), 3);
    doorScripts(clip);
    danceScripts(clip);
}

void Step4_Spookfair::init() {
    // Only the pose pointer is set, without a label, so she goes on talking until the thought
    // begins.
    quindle.mood.pose = &baby;
    sequence.after(kFirstThought, [this] {
        baby.gotoAndStop("thinkAnim");
        child("mBoy").gotoAndStop("normal");
    });
}

// Called from frame 50 of the thinking clip. The wish is asked before both clips return to normal.
void Step4_Spookfair::decideFirstAction() {
    quindle.ask("pickMe");
    sendAll({"baby", "mBoy"}, "normal");
}

// The zones that the bubble's wish needs take presses once it is open.
void Step4_Spookfair::actHint() {
    if (quindle.asks("wantBasket")) pointAt(child("hitBasket"), kAtBasket);
    if (quindle.asks("pickBasket")) pointAt(child("hitBasket1"), kAtDroppedBasket);
}

void Step4_Spookfair::carryChanged() {
    // Points only while the basket is held; when it is put back, putBack takes the hand away.
    if (quindle.asks("fr_basket") && carrying.holds("Dbasket1"))
        pointAt(child("placeBasket"), kAtBasketsPlace);
}

// The chocolates come back with her wish open again, so that they can be picked up at once.
void Step4_Spookfair::putBack(Clip& item) {
    Step_Spookfair::putBack(item);
    // The tap on the chocolates took the bubble down but left the wish standing, so only the
    // bubble's frame has to be restored.
    if (item.name == "chocolates") quindle.bubble.clip.gotoAndStop("canAct");
    hand1.gotoAndStop(kNoHint);
}

// copyFrame chooses how she looks in the hand: 1 from the first two doors, 2 on the way to the
// third, 4 for the dance. The pose is hidden because Dbaby now stands for her, and the drop
// handler must show her again.
void Step4_Spookfair::carryQuindle(Clip& pose, int copyFrame, Clip& zone, int hint) {
    lift(quindle, Dbaby.gotoAndStop(copyFrame));
    pose.hide();
    pointAt(zone, hint);
}

// Compares addresses, not names, so it must be given an element of kDancers itself. Anything but
// the first two rows yields girlFriend.
Asker& Step4_Spookfair::askerOf(const Dancer& dancer) {
    return &dancer == &kDancers[0] ? boyFriend : &dancer == &kDancers[1] ? secondBoy : girlFriend;
}

}  // namespace merrimix::spookfair
