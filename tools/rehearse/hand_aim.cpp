#include "tools/rehearse/hand_aim.h"

#include <optional>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

/// Where a hand is put whose frame names an instance that is nowhere to be found.
bool pointsAtNothing(Point ring) {
    constexpr double kOutOfSight = -1999;
    return ring.x < kOutOfSight && ring.y < kOutOfSight;
}

/// Where the hint hand's ring is, while it points somewhere on the stage or at something not there.
std::optional<Point> ringOf(Driver& driver, const std::string& name) {
    const Clip* hand = driver.find(name);
    if (!hand || !hand->shown() || hand->currentFrame() == 1) return std::nullopt;
    for (const ClipPtr& pointer : hand->children())
        if (pointer->visible) {
            const Point at = pointer->stageMatrix().apply(Point{0, 0});
            // off the stage, it follows its instance from the next tick
            if (kStageRect.contains(at) || pointsAtNothing(at)) return at;
        }
    return std::nullopt;
}

}  // namespace

HandAim aimOfTheHand(Driver& driver, const std::string& game, const std::string& hand) {
    HandAim aim;
    const auto miss = [&](const char* act, int level, const Clip& at, const Point& ring) {
        aim.missed.insert(std::string(act) + " level " + std::to_string(level) + " " + at.name +
                          " at hand frame " + std::to_string(driver.get(hand).currentFrame()) + ", " +
                          std::to_string(int(ring.x)) + "," + std::to_string(int(ring.y)));
    };
    WalkOptions options;
    options.tapping = [&](int level, const Clip& thing) {
        const std::optional<Point> ring = ringOf(driver, hand);
        if (!ring) return;
        ++aim.checked;
        if (pointsAtNothing(*ring)) return miss("tap", level, thing, *ring);
        const Clip* pressed = &driver.stage().pointer().targetAt(*ring);
        while (pressed && pressed != &thing) pressed = pressed->parent();
        if (!pressed) miss("tap", level, thing, *ring);
    };
    options.dropping = [&](int level, const Clip& place) {
        const std::optional<Point> ring = ringOf(driver, hand);
        if (!ring) return;
        ++aim.checked;
        if (!place.bounds().contains(*ring)) miss("drop", level, place, *ring);
    };
    Walker(driver, game, options).walk();
    return aim;
}

}  // namespace merrimix
