#include "tools/rehearse/tap_pictures.h"

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

/// The names of the drawings that the stage shows.
std::set<std::string> drawn(Stage& stage) {
    std::set<std::string> names;
    Picture picture;
    stage.root().paint({.picture = picture, .view = {-999, -999, 2000, 2000}});
    for (const Stroke& stroke : picture)
        if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what)) names.insert((*drawing)->name);
    return names;
}

}  // namespace

TapPictures picturesOfTheTaps(Driver& driver, const std::string& game) {
    TapPictures found;
    WalkOptions options;
    options.tapping = [&](int level, const Clip& thing) {
        const std::set<std::string> names = drawn(driver.stage());
        if (!names.contains("tap-finger")) return;
        ++found.taps;
        if (!names.contains("arrow-makes"))
            found.withoutWhatItMakes.insert(std::to_string(level) + ": " + thing.name);
    };
    Walker(driver, game, options).walk();
    return found;
}

}  // namespace merrimix
