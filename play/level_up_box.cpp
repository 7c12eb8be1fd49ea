/*
 * Routes a press on the level-up box to the step of its button, at most once in the object's life,
 * with the click sound before or after it as the row says.
 */
#include "play/level_up_box.h"

#include "flow/statics.h"
#include "sound/sound_controller.h"
#include "stage/clip.h"

namespace merrimix {

LevelUpBox::LevelUpBox(Clip& level, Statics& statics, SoundController& sound, const SceneNames& names,
                       const LevelUpBoxRow& row, Buttons buttons)
    : level_(level),
      statics_(statics),
      sound_(sound),
      names_(names),
      row_(row),
      buttons_(std::move(buttons)) {}

bool LevelUpBox::answers() const {
    return level_.child(names_.levelUpBox).at(names_.boxRest) &&
           (!row_.waitsForStars || statics_.clickLevelup);
}

bool LevelUpBox::pressed(const PointerEvent& event) {
    // An empty name or a box not found leaves `box` null, and the press is then reported as not
    // the box's own.
    const Clip* box = names_.levelUpBox.empty() ? nullptr : level_.find(names_.levelUpBox);
    const auto inBox = [&] {
        for (const Clip* clip = &event.target; clip; clip = clip->parent())
            if (clip == box) return true;
        return false;
    };
    const std::function<void()>* button = event.name == names_.next     ? &buttons_.next
                                          : event.name == names_.replay ? &buttons_.replay
                                          : event.name == names_.home   ? &buttons_.home
                                                                        : nullptr;
    if (!button || !*button || !box || !inBox()) return false;
    // A press that comes too early or again is still claimed, but does nothing.
    if (answered_ || !answers()) return true;
    // Set before the step runs, so that a press arriving during it cannot start a second one.
    answered_ = true;
    if (row_.clickFirst) sound_.playSound(row_.click);
    (*button)();
    // Reads members after the step, so the step must not destroy this object.
    if (!row_.clickFirst) sound_.playSound(row_.click);
    return true;
}

}  // namespace merrimix
