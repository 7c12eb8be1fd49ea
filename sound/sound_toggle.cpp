/*
 * Turns a click on either named child into the flag, then the frame, then the `switched` callback,
 * which can therefore read the new flag. Clicks on other children change nothing.
 */
#include "sound/sound_toggle.h"

namespace merrimix {

SoundToggle::SoundToggle(Stage& stage, std::shared_ptr<const Symbol> symbol, Wiring wiring)
    : Clip(stage, std::move(symbol)), wiring_(std::move(wiring)) {
    on(Pointer::Click, [this](const PointerEvent& event) { onClick(event); });
    showFlag();
    wiring_.built();
}

void SoundToggle::onClick(const PointerEvent& event) {
    if (event.name != wiring_.offChild && event.name != wiring_.onChild) return;
    wiring_.isOff = event.name == wiring_.offChild;
    showFlag();
    wiring_.switched();
}

}  // namespace merrimix
