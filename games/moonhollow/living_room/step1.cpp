/*
 * Sets up the living room scene and runs its opening, then supplies the pair of helpers that the
 * film part uses for a tap. The constructor creates the two askers and registers the reactions,
 * init() starts the cartoon, and its last step asks for the first tap. From there control passes
 * between clip scripts, which call a method at the end of an animation, and taps, which start the
 * next animation. askByHand() opens a request and answerWhenPointed() holds its reaction, so both
 * must use the same request name and hint.
 */
#include "games/moonhollow/living_room/step1.h"

namespace merrimix::moonhollow {

using namespace cue;

namespace {

// Clip scripts and playEffects() use these names. "cartoonShowSound" and "cartoonShowSoundStop"
// share one sound id, the second entry stopping what the first began.
constexpr EffectName kEffects[] = {
    {"quindleHpyHalwnSay", SOUND_QUINDLEHAPPYHALWIN},
    {"frndsHpyHalwnSay", SOUND_FRNDSHAPPYHALWIN},
    {"cartoonShowTalk", SOUND_SPOOKYCARTOON},
    {"momPlayGameTalk", SOUND_PLAYBOARDGAME},
    {"kidsOkSay", SOUND_ALLKIDSOK},
    {"dntBScare", SOUND_DNTSACREITM},
    {"allLaughSound", SOUND_ALLLAUGH},
    {"hurrayAllSound", SOUND_HURRAYALL},
    {"allScareSound", SOUND_ALLSCARE},
    {"tvRemoteSound", SOUND_TVREMOTE},
    {"circleGlowSound", SOUND_OBJECTGLOW},
    {"lampSound", SOUND_LAMP},
    {"allRelaxSound", SOUND_ALLRELAX},
    {"cartoonShowSound", SOUND_CARTOONSHOW},
    {"cartoonShowSoundStop", SOUND_CARTOONSHOW, EffectName::Stop},
    {"momTAlkAbtGame", SOUND_MOMTALKTRICKGAME},
    {"eat", SOUND_EATQUINDLE},
};

constexpr SceneRules kRules{
    .story = {.levelTime = 480,
              .bubbleDelay = 4,
              .happyPause = 20,
              .barRise = {.length = 1, .step = 1},
              .bonusPerSecond = 10,
              .effects = kEffects},
    .barStep = 3,
    .group = 1,
    .hoverSound = true,
};

constexpr MoodStep kMomWaiting[] = {{"normal1", "tense1"}};
const Temper kMomTemper{kMomWaiting, kMomWaiting, {}};
constexpr int kMomMoodInterval = 70;
constexpr int kQuindleMoodInterval = 60;
constexpr int kCartoonMusic = 20;  ///< the music under the cartoon, in percent

}  // namespace

// The askers are made in the initializer list because the reactions registered in the body already
// refer to them.
Step1_Moonhollow::Step1_Moonhollow(Moonhollow& game)
    : Step_Moonhollow(game, "Step1_Moonhollow", kRules, commonEffects()),
      quindle(addAsker("bubbleH", kQuindleTemper, kQuindleMoodInterval)),
      mother(addAsker("bubbleM", kMomTemper, kMomMoodInterval)) {
    withoutPauseButton();
    for (const char* name : {"quindle", "dorrin", "kestrin", "pavvo"}) {
        wearsCostume(name, name);
        child(name).setInput(false).gotoAndStop("enjoyAnim");
    }
    mom.setInput(false).gotoAndStop("blank");
    mummy.setInput(false).gotoAndStop("blank");
    watchingTheCartoon();
    handingRoundCookies();
    addStep(after(Beat::Bubbles), [this] { showWhoseTurn(); });
}

void Step1_Moonhollow::addScripts(Scripts& clip) {
    filmScripts(clip);
    cookieScripts(clip);
}

void Step1_Moonhollow::init() {
    for (Clip* zone : {&hitQuindle, &hitTv, &hitCookies}) zone->setInput(false);
    if (!own.musicOff && !own.Paused) sound.musics[MUSIC_INGAME1].setVolume(kCartoonMusic);
    // While musicFlag is set, Moonhollow::setVolumes() puts musicVol in place of a louder or
    // softer music volume, so switching sound back on during the cartoon doesn't drown it.
    own.musicFlag = true;
    own.musicVol = kCartoonMusic;
    quindle.mood.pose = &child("quindle");
    sequence
        .after(2,
               [this] {
                   playEffects("hurrayAllSound");
                   playEffects("cartoonShowSound");
               })
        .then(15, [this] {
            playEffects("allLaughSound");
            askByHand("wishUser", kAtQuindle, hitQuindle);
        });
}

void Step1_Moonhollow::timeOut() {
    // Stored before the base call, so that whatever the base class sets going already finds the
    // score.
    own.totalScore1 = gameScore;
    Step_Moonhollow::timeOut();  // the lose screen adds up the groups, so the group's score is kept too
}

void Step1_Moonhollow::askByHand(std::string_view request, Hint hint, Clip& zone) {
    // The bubble shows the tap and what it makes, while the tap counts at once, as the hand shows it.
    quindle.bubble.think(std::string(request));
    quindle.bubble.expect(std::string(request));
    pointAt(zone, hint);
}

// The hand's current frame is the second condition: with kAtTv, a tap counts while the hand stands
// on frame 3 and is ignored while it rests on frame 1. The reaction is moved into the handler
// because it runs long after this call has returned.
void Step1_Moonhollow::answerWhenPointed(std::string_view request, std::string_view name, Hint hint,
                                         Reaction reaction) {
    onTap(quindle, request, name, [this, hint, reaction = std::move(reaction)] {
        if (hand1.currentFrame() != hint) return;
        rightAct(quindle);
        reaction();
    });
}

}  // namespace merrimix::moonhollow
