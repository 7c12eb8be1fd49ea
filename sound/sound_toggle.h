#pragma once

#include "stage/clip.h"

namespace merrimix {

/// The button that switches the music, or the effects, off and on. Frame 1 shows "on" and frame 2
/// "off". It works by itself wherever it is placed.
class SoundToggle : public Clip {
public:
    struct Wiring {
        std::string offChild, onChild;  ///< the names of the two children that answer
        bool& isOff;                    ///< the game's flag, which outlives the toggle
        std::function<void()> built;
        std::function<void()> switched;  ///< brings the volume into line with the flag
    };

    SoundToggle(Stage& stage, std::shared_ptr<const Symbol> symbol, Wiring wiring);

private:
    void onClick(const PointerEvent& event);
    void showFlag() { gotoAndStop(wiring_.isOff ? 2 : 1); }

    Wiring wiring_;
};

}  // namespace merrimix
