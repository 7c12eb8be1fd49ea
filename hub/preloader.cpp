/*
 * Attaches the scripts of the title clips to their frames: the intro stops and starts its bars,
 * the loading bar stops at its end and offers the start button, and a click on that button takes
 * the title off the hub.
 */
#include "hub/preloader.h"

#include "hub/game_hub.h"

namespace merrimix {
namespace {

void startBars(Clip& animation) {
    animation.child("bar").play();
    animation.child("bar1").play();
}

}  // namespace

void addPreloaderScripts(Scripts& clip, Device& device) {
    using namespace cue;
    const auto offerStart = [&device](Clip& bar) {
        const auto playGame = [&device, &bar](const PointerEvent&) {
            device.setCursor(Cursor::Arrow);  // a removed button is not told that the pointer left it
            // Needs the bar to sit somewhere under a GameHub.
            removePreloader(*bar.ancestor<GameHub>());
        };
        bar.child("start2").on(Pointer::Click, playGame);
    };
    const auto buttonMode = [&device](Clip& button) {
        button.on(Pointer::RollOver, [&device](const PointerEvent&) { device.setCursor(Cursor::Hand); });
        button.on(Pointer::RollOut, [&device](const PointerEvent&) { device.setCursor(Cursor::Arrow); });
    };

    clip("SLK_Stovelark_preloader_animationpre_79").at(12, stop, startBars);
    clip("PreloaderBarDisplay").at(1, stop).at(71, stop, offerStart);
    clip("buttonspre_89").at(1, buttonMode);
}

void removePreloader(Clip& hub) {
    // Walks a copy of the list, since remove() takes children out of the original.
    for (const ClipPtr& child : std::vector(hub.children()))
        if (child->name == "mc2" || child->name == "bar") child->remove();
}

}  // namespace merrimix
