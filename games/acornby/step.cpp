#include "games/acornby/step.h"

#include "games/acornby/acornby.h"

namespace merrimix::acornby {
namespace {

constexpr MoodStep kWaiting[] = {
    {"normal", "watch", "watch"},
    {"normal", "tense", "tense"},  // a pose with a tool has no watching
    {"watch", "tense", "tense"},
    {"tense", "sobbing", "sob"},
    {"sobbing1"},  // with a tool in her hand she sobs on
    {"sobbing", "tense", "tense"},
    {"crying", "sobbing", "sob"},
};
constexpr MoodStep kUpset[] = {
    {"normal", "tense", "tense"}, {"watch", "tense", "tense"}, {"tense", "sobbing", "sob"}};
constexpr MoodSound kMoodSounds[] = {
    {"crying", SOUND_CRY},   {"sobbing", SOUND_SOB},
    {"watch", SOUND_WATCH},  {"yeahAnim", SOUND_WATCH},    // she hums as she thinks of the farm
    {"tense", SOUND_TENSED}, {"angryAnim", SOUND_TENSED},  // she glares at the crow
};

constexpr EffectName kCommonEffects[] = {
    {"sob", SOUND_SOB},     {"stopSob", SOUND_SOB, EffectName::Stop},
    {"cry", SOUND_CRY},     {"stopCry", SOUND_CRY, EffectName::Stop},
    {"laugh", SOUND_LAUGH}, {"stopLaugh", SOUND_LAUGH, EffectName::Stop},
    {"watch", SOUND_WATCH}, {"tense", SOUND_TENSED},
    {"click", SOUND_CLICK}, {"drop", SOUND_DROP},
    {"clap", SOUND_CLAP},
};

constexpr LevelUpBoxRow kLevelUpBox{.showsFace = true, .click = SOUND_CLICK};
constexpr LevelUpBoxRow kQuietBox{.showsFace = true};

}  // namespace

const Temper kQuindleTemper{kWaiting, kUpset, kMoodSounds};

Step_Acornby::Step_Acornby(Acornby& game, const std::string& symbol, const StoryRules& rules, bool quietNext)
    : StoryLevel(game, symbol, rules, kCommonEffects, quietNext ? kQuietBox : kLevelUpBox),
      acornby(game),
      statics(game.statics) {
    // Inside the hub, the game's own links stay out of sight.
    for (const char* link : {"button_FB", "nivapo"})
        if (Clip* button = find(link); button && !statics.isOutGoingLinks) button->hide();
}

void Step_Acornby::onButton(const std::string& name) {
    if (name == "btnLogo") sound.playSound(SOUND_CLICK);  // even after the level has ended
    if (name == "nivapo") acornby.playMoreGames();
    if (name == "button_FB") game.links.open({Link::PortalSocial});
}

}  // namespace merrimix::acornby
