#pragma once

#include "flow/statics.h"
#include "sound/sound_controller.h"
#include "stage/clip.h"

namespace merrimix {

class Game;

/// The base of every level. Its container calls the hooks, but none while the game is paused and
/// none after the level has ended.
class Step : public Clip {
public:
    Step(Game& game, const std::string& symbol);

    Game& game;
    Statics& statics;
    SoundController& sound;

    /// Called once, with the level on the stage and on its first frame.
    virtual void init() {}
    /// Called on every tick.
    virtual void onEnter() {}

    virtual void onDown(const PointerEvent&) {}
    virtual void onUp(const PointerEvent&) {}
    virtual void onClick(const PointerEvent&) {}
    virtual void onMove(const PointerEvent&) {}
    virtual void onOver(const PointerEvent&) {}
    virtual void onOut(const PointerEvent&) {}
    /// The pointer has entered or left the level as a whole.
    virtual void onRoll(const PointerEvent&) {}
};

}  // namespace merrimix
