#pragma once

#include <array>
#include <string>

#include "sound/sound_table.h"
#include "stage/script.h"

// The scripts of the level-up box that ends a level, and of its row of stars.

namespace merrimix {

/// Waits on frame 1, where presses pass through it. Played from frame 2, it comes to rest on
/// `restFrame`, covers the level and brings the system's pointer back.
void levelUpBox(ClipScript& script, int restFrame = 15);
/// The same box, whose `scoreBox.mySmiley` is a row of stars that starts to fill as the box comes to rest.
void levelUpBoxWithStars(ClipScript& script);

/// A row of three stars, which fills up from frame 2 with a sound for each star: three for grade 1,
/// two for 2 and one for 3, by `Statics::star`. Where it stops, its box's buttons may answer.
struct StarRow {
    std::array<int, 3> sounds = {kNoSound, kNoSound, kNoSound};
    int shines[3] = {2, 8, 13};  ///< where each star begins to show, with its sound
    int stops[3] = {7, 12, 18};  ///< where each has been shown
    bool freesBox = true;        ///< false for a row that only shows, as on a win screen
};
void starRow(ClipScript& script, StarRow row);

/// A game's level-up box, as its table gives it: the module adds the scripts of its clips.
struct LevelUpBoxClips {
    std::string box;    ///< the box's clip; none where the game gives its box no shared scripts
    std::string stars;  ///< the clip of the row of stars that fills in it, if it has one
    StarRow starRow;    ///< how that row fills

    void addScripts(Scripts& clip) const;
};

}  // namespace merrimix
