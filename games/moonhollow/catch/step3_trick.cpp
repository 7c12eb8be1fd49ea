/*
 * Plays the story before and after the catching, and drives the catching tick by tick. Frame
 * scripts carry the story on: the resident's talk ends in throwDiagDone(), the friends' reply in
 * okDiagDone(), which brings out the box and sets the first monster walking, and the glow leads
 * through glowAnimDone() and hurrayDone() to endThisLevel(). In between, the step added in the
 * constructor moves the monsters and works out each throw, steered by canFlag and canCatch.
 */
#include "games/moonhollow/catch/step3_trick.h"

namespace merrimix::moonhollow {

using namespace cue;

namespace {

// The scripts and init() ask for sounds by these names, so a name changed here has to change there
// too. Two names share SOUND_NIGHTAMBIENCE, the second one to stop it.
constexpr EffectName kEffects[] = {
    {"nightAmbienceSound", SOUND_NIGHTAMBIENCE},
    {"nightAmbienceSoundStop", SOUND_NIGHTAMBIENCE, EffectName::Stop},
    {"witchGrabTalk", SOUND_WITCHGRAB},
    {"manGrabTalk", SOUND_MANGRAB},
    {"okBothSay", SOUND_OKBOTH},
    {"quindleHurray", SOUND_HURRAY},
    {"HurrayNew", SOUND_HURRAYNEW},
    {"quindleThrow", SOUND_THROWWIRE},
    {"alienExpression", SOUND_ALIENEXPRR},
    {"objectAddedSound", SOUND_OBJECTADDED},
    {"cupsAchiveSound", SOUND_CUPSACHIVED},
    {"monster", SOUND_MONSTER},
};

constexpr SceneRules kRules{
    .story = {.levelTime = 360,
              .bubbleDelay = 0,
              .happyPause = 0,
              .barRise = {.length = 1, .step = 1},
              .bonusPerSecond = 10,
              .effects = kEffects},
    .barStep = 5,
    .group = 2,
};

constexpr int kResidentsLine = 10;
constexpr int kBoxShows = 3;
constexpr int kFirstMonsterWalks = 2;  // after the box

}  // namespace

Step3_Trick_Moonhollow::Step3_Trick_Moonhollow(Moonhollow& game)
    : Step_Moonhollow(game, "Step3_Trick_Moonhollow", kRules, commonEffects()) {
    continueGroup(groupScore());
    holdBeat(Beat::Clock, [] { return true; });  // the time shown stands still while the monsters pass
    for (const char* name : {"quindle", "kestrin"}) wearsCostume(name, name);
    child("witch").setInput(false).gotoAndStop("blank");
    child("man").setInput(false).gotoAndStop("blank");
    child("quindle").setInput(false).gotoAndStop("holdAnim");
    child("kestrin").setInput(false).gotoAndStop("normal");
    // Any value of randPerson1 but "witch" picks the man; the one not picked stays on "blank".
    // init() and the dialogue handlers use person4 without a null check, so it is set here.
    person4 = &child(own.randPerson1 == "witch" ? "witch" : "man");
    person4->gotoAndStop("normal");
    child("cake3").gotoAndStop("spider");
    child("cake4").gotoAndStop("spider");
    child("cake5").gotoAndStop("lolly");
    child("cake6").gotoAndStop("lolly");
    // The treats already stand on their frames, but stay out of sight until okDiagDone() shows
    // these same seven clips.
    for (const char* name : {"boxMc", "cake1", "cake2", "cake3", "cake4", "cake5", "cake6"})
        child(name).hide();
    // Monsters move before a throw is worked out, so the line is aimed and the hit checked at
    // their positions in this same tick.
    addStep(after(Beat::Bars), [this] {
        for (int index = 0; index < 3; ++index)
            if (canFlag[static_cast<std::size_t>(index)]) moveAlien(index);
        if (!canCatch) return;
        // Cleared first, so that one tap gives one throw and not another on each following tick.
        canCatch = false;
        setValues();
        checkHit();
    });
}

void Step3_Trick_Moonhollow::addScripts(Scripts& clip) {
    using cue::stop;
    // The witch's and the man's talk both end in throwDiagDone(), as only one of them is the
    // resident in a given game. The stop holds the clip on its last scripted frame while the
    // handler moves the scene on.
    clip("Mc_Witchthrowpoll_950").at(4, effect("witchGrabTalk")).at(40, stop, call(&Self::throwDiagDone));
    clip("ballonman_d1lookboarddsdsd_925")
        .at(4, effect("manGrabTalk"))
        .at(40, stop, call(&Self::throwDiagDone));
    clip("QD_Normalwichok_981").at(4, effect("okBothSay")).at(20, stop, call(&Self::okDiagDone));
    clip("QD_witchHurry_982")
        .at(4, effect("quindleHurray"), effect("HurrayNew"))
        .at(13, stop, call(&Self::hurrayDone));
    // The stop on frame 1 keeps the glow at rest, and glowAnimDone() sends it back there after
    // frame 8.
    clip("glow_Starmainsetcopy_1010").at(1, stop).at(8, stop, call(&Self::glowAnimDone));
    throwingScripts(clip);
}

void Step3_Trick_Moonhollow::init() {
    playEffects("nightAmbienceSound");
    sequence.after(kResidentsLine, [this] {
        person4->gotoAndStop("throwDiag");
        child("quindle").gotoAndStop("lookPerson3");
        child("kestrin").gotoAndStop("lookPerson3");
    });
}

void Step3_Trick_Moonhollow::throwDiagDone() {
    person4->gotoAndStop("viewAnim");
    child("kestrin").gotoAndStop("okDiag");
    child("quindle").gotoAndStop("okDiag");
}

void Step3_Trick_Moonhollow::okDiagDone() {
    child("quindle").gotoAndStop("holdAnim");
    person4->gotoAndStop("normal");
    child("kestrin").gotoAndStop("normal");
    sequence
        .after(kBoxShows,
               [this] {
                   for (const char* name : {"boxMc", "cake1", "cake2", "cake3", "cake4", "cake5", "cake6"})
                       child(name).show();
               })
        .then(kFirstMonsterWalks, [this] { canFlag[0] = true; });
}

void Step3_Trick_Moonhollow::glowAnimDone() {
    child("glowAnim").gotoAndStop(1);
    child("quindle").gotoAndStop("hurrayAnim");
    child("kestrin").gotoAndStop("hurrayAnim");
}

// The spider and the pole stay in view during the cheering and go only now. Both cheering sounds
// are stopped by hand before the level is handed on.
void Step3_Trick_Moonhollow::hurrayDone() {
    sound.stopSound(SOUND_HURRAY);
    sound.stopSound(SOUND_HURRAYNEW);
    spider.hide();
    pole.hide();
    child("quindle").gotoAndStop("normal");
    child("kestrin").gotoAndStop("normal");
    endThisLevel();
}

void Step3_Trick_Moonhollow::endThisLevel() {
    // The street marks whose turn it was; so far it is always Quindle's.
    if (own.randPerson == "quindle")
        own.quindleTurnDone = true;
    else
        own.pavvoTurnDone = true;
    // The turn and this flag are recorded before handOff(), which takes the group's score on with
    // it.
    own.endByeFlag = true;
    handOff(5, MUSIC_INGAME3, groupScore());
}

}  // namespace merrimix::moonhollow
