#pragma once

#include "flow/scene.h"

namespace merrimix {

/// The base of every level, and of whatever else is played and paused like one, such as a map.
/// Its container calls `onEnter` and these hooks, but none while the game is paused (only
/// `whilePaused`, on each tick) and none after the level has ended.
class Step : public Scene {
public:
    using Scene::Scene;

    virtual void onDown(const PointerEvent&) {}
    virtual void onUp(const PointerEvent&) {}
    virtual void onClick(const PointerEvent&) {}
    virtual void onMove(const PointerEvent&) {}
    virtual void onOver(const PointerEvent&) {}
    virtual void onOut(const PointerEvent&) {}
    /// The pointer has entered or left the level as a whole.
    virtual void onRoll(const PointerEvent&) {}
    /// The tick of a level that the pause holds.
    virtual void whilePaused() {}
};

}  // namespace merrimix
