/*
 * Looks a name up in a level's table of effects and turns the first row that answers into stops
 * and plays on the sound controller.
 */
#include "play/effects.h"

#include <algorithm>
#include <cctype>

#include "sound/sound_controller.h"
#include "sound/sound_table.h"

namespace merrimix {
namespace {

/// "stopFire" for "fire".
bool stops(std::string_view name, std::string_view effect) {
    // For "stopFire" and "fire": 8 is 4 + 4, `name[4]` is 'F', and "ire" matches "ire". An empty
    // effect has no first letter to compare.
    return name.size() == effect.size() + 4 && name.starts_with("stop") && !effect.empty() &&
           name[4] == std::toupper(static_cast<unsigned char>(effect[0])) &&
           name.substr(5) == effect.substr(1);
}

}  // namespace

bool playNamed(SoundController& sound, std::span<const EffectName> table, std::string_view name) {
    const auto row = std::ranges::find_if(table, [name](const EffectName& row) {
        return row.name == name || (row.verb == EffectName::Stoppable && stops(name, row.name));
    });
    if (row == table.end()) return false;
    // A row found under another name than its own was matched by its "stop" form.
    if (row->verb == EffectName::Stop || row->name != name) {
        sound.stopSound(row->id);
        return true;
    }
    for (const int id : row->silences) sound.stopSound(id);
    if (row->id != kNoSound) sound.playSound(row->id);
    return true;
}

}  // namespace merrimix
