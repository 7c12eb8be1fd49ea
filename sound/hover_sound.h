#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "sound/sound_controller.h"

namespace merrimix {

/// The sound of the pointer coming over a button. It is heard once, and not again until the pointer
/// has left something. Leaving the only such button lets it ring out.
class HoverSound {
public:
    HoverSound(SoundController& sound, int id, std::vector<std::string> buttons)
        : sound_(sound), id_(id), buttons_(std::move(buttons)) {}

    /// The pointer has moved over the instance of that name.
    void moved(const std::string& over) {
        if (!std::exchange(isOnBtn_, true) && sounds(over)) sound_.playSound(id_);
    }
    /// The pointer has left the instance of that name.
    void left(const std::string& from) {
        if (buttons_.size() == 1 && sounds(from)) return;
        sound_.stopSound(id_);
        isOnBtn_ = false;
    }

private:
    bool sounds(const std::string& name) const { return std::ranges::find(buttons_, name) != buttons_.end(); }

    SoundController& sound_;
    int id_;
    std::vector<std::string> buttons_;
    bool isOnBtn_ = false;  ///< the sound has had its chance since the pointer last left something
};

}  // namespace merrimix
