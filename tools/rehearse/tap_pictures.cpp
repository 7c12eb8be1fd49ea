#include "tools/rehearse/tap_pictures.h"

#include <optional>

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

/// The marks of a carry: the green arrow from a thing to its place, and the dashed bow of a lift.
bool showsACarry(const std::set<std::string>& names) {
    return names.contains("arrow-right") || names.contains("carry-path");
}

}  // namespace

TapPictures picturesOfTheTaps(Driver& driver, const std::string& game) {
    TapPictures found;
    // The last tap, until what follows it tells whether it was a tap alone or took something up.
    struct Tap {
        std::string name;
        bool showedACarry = false;
    };
    std::optional<Tap> pending;
    const auto tapAlone = [&] {
        if (pending && pending->showedACarry) found.aloneUnderACarry.insert(pending->name);
        pending.reset();
    };
    WalkOptions options;
    options.tapping = [&](int level, const Clip& thing) {
        tapAlone();
        const std::set<std::string> names = drawn(driver.stage());
        const std::string name = std::to_string(level) + ": " + thing.name;
        pending = Tap{name, showsACarry(names) && !names.contains("tap-finger")};
        if (!names.contains("tap-finger")) return;
        ++found.taps;
        if (!names.contains("arrow-makes")) found.withoutWhatItMakes.insert(name);
        if (showsACarry(names)) found.withACarryMark.insert(name);
    };
    options.dropping = [&](int, const Clip&) { pending.reset(); };
    Walker(driver, game, options).walk();
    tapAlone();
    return found;
}

}  // namespace merrimix
