#include "play/effects.h"

#include <algorithm>

#include "sound/sound_controller.h"

namespace merrimix {

bool playNamed(SoundController& sound, std::span<const EffectName> table, std::string_view name) {
    const auto row = std::ranges::find(table, name, &EffectName::name);
    if (row == table.end()) return false;
    if (row->verb == EffectName::Play)
        sound.playSound(row->id);
    else
        sound.stopSound(row->id);
    return true;
}

}  // namespace merrimix
