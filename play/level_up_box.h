#pragma once

#include <functional>
#include <string_view>

#include "flow/scene_names.h"
#include "play/level_clock.h"
#include "sound/sound_table.h"
#include "stage/events.h"

namespace merrimix {

class Clip;
class SoundController;
struct Statics;

/// How a game's level-up box shows the end of a level and answers. Each game has one row.
struct LevelUpBoxRow {
    std::string_view bonusText = "happyScore";  ///< the instance in `scoreBox` that shows the time bonus
    bool showsFace = false;  ///< `scoreBox.mySmiley` has a face for each grade by the clock, the best first
    int (*grading)(int secondsLeft) = grade;
    bool waitsForStars = false;  ///< its buttons answer only once its row of stars has been shown
    int opens = kNoSound;        ///< heard as it opens
    int click = kNoSound;        ///< heard after a button's step
    bool clickFirst = false;     ///< heard before it instead
    int hover = kNoSound;        ///< heard as the pointer comes over Next, until it has left something else
};

/// The box `levelUp` that ends a level: Next, and where it places them Home and Replay. The box answers
/// once, while it rests on its label, with a press on one of its own buttons.
class LevelUpBox {
public:
    struct Buttons {
        std::function<void()> next, replay, home;
    };

    LevelUpBox(Clip& level, Statics& statics, SoundController& sound, const SceneNames& names,
               const LevelUpBoxRow& row, Buttons buttons);

    const LevelUpBoxRow& row() const { return row_; }
    /// It rests, and its stars have been shown where it waits for them.
    bool answers() const;
    /// Answers a press on one of its buttons, and says whether it was one.
    bool pressed(const PointerEvent& event);

private:
    Clip& level_;
    Statics& statics_;
    SoundController& sound_;
    const SceneNames& names_;
    LevelUpBoxRow row_;
    Buttons buttons_;
    bool answered_ = false;
};

}  // namespace merrimix
