/*
 * Carries a group's clock, bar and score from scene to scene through the game's statics, and
 * settles them when the group ends. The constructor gives a scene a full clock; a scene that goes
 * on from another overwrites it with continueGroup, and handOff stores the values that the next
 * one reads. A group closes through showLevelUp or runs out through timeOut, and the box's Replay
 * goes back to the group's first scene. Costumed figures are registered once and then dressed
 * again on every tick from the shared costume flags.
 */
#include "games/moonhollow/step.h"

#include <algorithm>

#include "games/moonhollow/costume.h"

namespace merrimix::moonhollow {
namespace {

// Each row leads from one pose to the next and names the effect that goes with it. After "tense"
// the last two rows lead back and forth between sobbing and tense, so waiting alone never returns
// to "normal".
constexpr MoodStep kWaiting[] = {{"normal", "watch", "watch"},
                                 {"watch", "tense", "tense"},
                                 {"tense", "sobbing", "sob"},
                                 {"sobbing", "tense", "tense"}};
constexpr MoodStep kUpset[] = {{"normal", "tense", "tense"},
                               {"watch", "tense", "tense"},
                               {"tense", "sobbing", "sob"},
                               {"ExpNormal", "", "tense", 1, MoodStep::Within},
                               {"ExpTense", "", "sob", 1, MoodStep::Within}};
constexpr MoodSound kMoodSounds[] = {{"sobbing", SOUND_SOB}, {"watch", SOUND_WATCH}, {"tense", SOUND_TENSED}};

constexpr EffectName kCommonEffects[] = {
    {"sob", SOUND_SOB},
    {"stopSob", SOUND_SOB, EffectName::Stop},
    {"watch", SOUND_WATCH},
    {"tense", SOUND_TENSED},
    {"laugh", SOUND_LAUGH},
    {"stopLaugh", SOUND_LAUGH, EffectName::Stop},
    {"click", SOUND_CLICK},
    {"drop", SOUND_DROP},
    {"clap", SOUND_CLAP},
    {"talk", SOUND_TALK},
    {"stopTalk", SOUND_TALK, EffectName::Stop},
    {"iconApperSound", SOUND_POPUP},
};

// Groups count from 1, so entry 0 is only a filler: group 2 starts at scene 4.
constexpr int kFirstScenes[] = {0, 1, 4, 7};  ///< of each group
/// Its buttons answer once the stars have been shown; each sounds after its step.
constexpr LevelUpBoxRow kBox{.bonusText = "happyScore", .waitsForStars = true, .click = SOUND_SELECTION};
constexpr int kBarTop = 100;
constexpr int kBonusPerSecond = 10;
constexpr int kBonusShortOfScore = 50;  ///< a bonus may not reach the score

}  // namespace

const Temper kQuindleTemper{kWaiting, kUpset, kMoodSounds};

// The search starts at the clip's parent, so the clip's own labels don't count. The first figure
// with the label takes it and the climb ends; if none has it, nothing happens.
Action figureTo(std::string label) {
    return [label](Clip& clip) {
        for (Clip* figure = clip.parent(); figure; figure = figure->parent())
            if (figure->hasLabel(label)) return void(figure->gotoAndStop(label));
    };
}

// The two names are kept as bare pointers, so they must outlive the action, as string literals do.
// Each call swaps the depths once more, so two crossings restore the first order.
Action handOverTheWalk(const char* walked, const char* next) {
    return [walked, next](Clip& walk) {
        auto* scene = walk.ancestor<Step_Moonhollow>();
        if (!scene) return;
        swapDepths(scene->child("raniMc"), scene->child("swapMc"));
        scene->child(next).gotoAndStop("walkAnim");
        scene->child(walked).gotoAndStop(1);
    };
}

std::span<const EffectName> commonEffects() {
    return kCommonEffects;
}

Step_Moonhollow::Step_Moonhollow(Moonhollow& game, const std::string& symbol, const SceneRules& rules,
                                 std::span<const EffectName> commonEffects)
    : StoryLevel(game, symbol, rules.story, commonEffects, kBox),
      moonhollow(game),
      own(game.statics),
      sceneRules(rules) {
    clock.set(rules.story.levelTime);
    // The scene's own timed steps come before the clock, and the friends are dressed on every tick.
    moveBeat(Beat::Sequence, before(Beat::Clock));
    addStep(after(Beat::Display), [this] { dressFigures(); });
}

void Step_Moonhollow::withoutPauseButton() {
    btnPause.hide();
    // The shift brings the effects toggle to the pause button's x, and the others keep their
    // distance from it: with the button at 700 and the toggle at 650, all three move by 50.
    const double shift = btnPause.position().x - part("soundBnEffects").position().x;
    for (const char* name : {"soundBn", "soundBnEffects", "soundPannel"}) {
        Clip& clip = part(name);
        clip.moveTo({clip.position().x + shift, clip.position().y});
    }
}

// Has to run after the constructor, whose full clock it replaces.
void Step_Moonhollow::continueGroup(int score) {
    clock.set(own.lTime);
    bar.set(own.barFrame);
    gameScore = score;
    child("scoreText").setText(gameScore);
}

void Step_Moonhollow::handOff(int level, int music, int& score) {
    bigHand.hide();
    game.showPointer();
    // The values must be stored before the scene changes, because continueGroup in the next scene
    // starts from them.
    own.lTime = clock.levelTime();
    own.barFrame = bar.frame();
    score = gameScore;
    moonhollow.handOff(level, music);
}

void Step_Moonhollow::wearsCostume(std::string_view figure, std::string who) {
    figures_.emplace_back(&part(figure), std::move(who));
    // Dressed here too, so that the figure is right before the first tick. The name is read from
    // the stored pair because `who` has been moved from.
    dress(*figures_.back().first, figures_.back().second, own.costume);
}

void Step_Moonhollow::dressFigures() {
    for (auto& [figure, who] : figures_) dress(*figure, who, own.costume);
}

void Step_Moonhollow::updateScoreBar() {
    gameScore += kActScore;
    // The bar stops at its top while the score goes on rising: at frame 95 a step of 10 gives 100,
    // not 105.
    bar.set(std::min(kBarTop, bar.frame() + sceneRules.barStep));
}

void Step_Moonhollow::showLevelUp() {
    endGame = true;
    carrying.release();
    bigHand.hide();
    game.showPointer();
    const int secondsLeft = clock.levelTime();
    int bonus = secondsLeft > 0 ? secondsLeft * kBonusPerSecond : 0;
    // With 40 seconds left the bonus is 400. A score of 500 leaves it so; a score of 300 cuts it
    // to 250.
    if (bonus >= gameScore) bonus = gameScore - kBonusShortOfScore;
    sound.stopAllSoundEffects();
    // The stars' flag is left as the last box left it: after a Next, the next box answers at once.
    playLevelUpBox({.slot = sceneRules.group + 1,
                    .score = gameScore,
                    .bonus = bonus,
                    .bonusText = "happyScore",
                    .grade = grade(secondsLeft)});
    // Started last, so that the stop above doesn't silence it.
    sound.playSound(SOUND_LEVELUP);
}

int& Step_Moonhollow::groupScore() {
    return statics.totalScore.at(static_cast<std::size_t>(sceneRules.group + 1));
}

void Step_Moonhollow::timeOut() {
    // The result is stored first, since the lose screen adds it up.
    groupScore() = gameScore;
    game.endLevel(0);
}

void Step_Moonhollow::boxReplay() {
    statics.clickLevelup = false;
    own.replayFlag = true;
    replayGroup();
    statics.currentLevel = kFirstScenes[sceneRules.group];
    game.startLevel();
}

void Step_Moonhollow::boxHome() {
    leaveForWelcome();  // which also clears the stars' flag
}

void Step_Moonhollow::onMove(const PointerEvent& event) {
    if (!sceneRules.hoverSound || isOnBtn) return;
    // The first move sets the flag whatever it is over, so the sound starts at most once until
    // onOut clears it.
    isOnBtn = true;
    for (const char* button : {"btnNext", "btnStart", "btnReplay", "btnHome"})
        if (event.name == button) sound.playSound(SOUND_MOUSEOVER);
}

void Step_Moonhollow::onOut(const PointerEvent&) {
    if (!sceneRules.hoverSound) return;
    sound.stopSound(SOUND_MOUSEOVER);
    isOnBtn = false;
}

}  // namespace merrimix::moonhollow
