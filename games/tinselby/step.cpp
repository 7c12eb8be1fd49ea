/*
 * Holds what stays the same from level to level: Quindle's temper, the girl's reactions and
 * sounds, and the common effect names. The base constructor hands those names to StoryLevel beside
 * the level's own rules, so a level lists only the effects it adds.
 */
#include "games/tinselby/step.h"

#include "flow/game.h"

namespace merrimix::tinselby {
namespace {

// Left alone, she goes from normal to watch, tense and sobbing, and then back and forth between
// the last two. No row leads into "crying", but from that pose she comes down to sobbing.
constexpr MoodStep kWaiting[] = {
    {"normal", "watch", "watch"},  {"normal", "tense", "tense"},  // for a pose that has no watching
    {"watch", "tense", "tense"},   {"tense", "sobbing", "sob"},
    {"sobbing", "tense", "tense"}, {"crying", "sobbing", "sob"},
};
constexpr MoodStep kUpset[] = {
    {"normal", "tense", "tense"}, {"watch", "tense", "tense"}, {"tense", "sobbing", "sob"}};
constexpr MoodSound kMoodSounds[] = {
    {"crying", SOUND_CRY}, {"sobbing", SOUND_SOB}, {"watch", SOUND_WATCH}, {"tense", SOUND_TENSED}};

// "tense1" and "sob1" are not among the common effects below, so a level that uses these rows has
// to name them in its own rules.
constexpr MoodStep kGirlUpsetSteps[] = {
    {"normal", "tense", "tense1"}, {"watch", "tense", "tense1"}, {"tense", "sobbing", "sob1"}};
constexpr MoodSound kGirlMoodSounds[] = {
    {"sobbing", SOUND_SOB1}, {"watch", SOUND_WATCH1}, {"tense", SOUND_TENSED1}};

constexpr EffectName kCommonEffects[] = {
    {"click", SOUND_CLICK},
    {"drop", SOUND_DROP},
    {"watch", SOUND_WATCH},
    {"tense", SOUND_TENSED},
    {"sob", SOUND_SOB},
    {"laugh", SOUND_LAUGH, EffectName::Stoppable},
    {"laugh1", SOUND_LAUGH1, EffectName::Stoppable},
    {"laugh2", SOUND_LAUGH2, EffectName::Stoppable},
    {"clap", SOUND_CLAP},
    {"talk", SOUND_TALK},
};

constexpr LevelUpBoxRow kLevelUpBox{.showsFace = true};

}  // namespace

const Temper kQuindleTemper{kWaiting, kUpset, kMoodSounds};
const std::span<const MoodStep> kGirlUpset = kGirlUpsetSteps;
const std::span<const MoodSound> kGirlSounds = kGirlMoodSounds;

Step_Tinselby::Step_Tinselby(Game& game, const std::string& symbol, const StoryRules& rules)
    : StoryLevel(game, symbol, rules, kCommonEffects, kLevelUpBox) {}

}  // namespace merrimix::tinselby
