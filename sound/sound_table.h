#pragma once

#include <vector>

namespace merrimix {

inline constexpr bool kLoop = true;
/// An id that no table has, for a sound that a game does without.
inline constexpr int kNoSound = -1;

struct SoundRow {
    int id;
    const char* name;  ///< of a recipe or a tune, the game's own or a shared one (docs/sound.md)
    double factor = 1;
    bool loops = false;
};

/// A game's tracks and effects, each with its own range of ids. An id without a row is silent.
struct SoundTable {
    std::vector<SoundRow> musics;
    std::vector<SoundRow> sounds;
    int firstVolume = 60;  ///< of both, in percent, until somebody sets another
};

}  // namespace merrimix
