#pragma once

#include "flow/game_table.h"
#include "games/snowvale/sounds.h"

namespace merrimix::snowvale {

ScreenTable screenTable();

/// The stars of the level-up box and of the win screen, a chime each.
inline constexpr StarRow kStars{.sounds = {SOUND_STAR1SOUND, SOUND_STAR2SOUND, SOUND_STAR3SOUND}};

/// The scripts of the screens' clips and of what every level shows over its scene.
void screenScripts(Scripts& clip);

}  // namespace merrimix::snowvale
