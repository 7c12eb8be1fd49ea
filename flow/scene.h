#pragma once

#include "flow/statics.h"
#include "sound/sound_controller.h"
#include "stage/clip.h"

namespace merrimix {

class Game;

/// A clip that fills the stage for its game: a screen or a level.
class Scene : public Clip {
public:
    Scene(Game& game, const std::string& symbol);

    Game& game;
    Statics& statics;
    SoundController& sound;

    /// Called once, with the scene on the stage.
    virtual void init() {}
    /// Called on every tick.
    virtual void onEnter() {}
    /// Called once, just before the scene is taken away.
    virtual void leave() {}
    /// The instances, by name or dotted path, that the shared rooms look for in it. The module's check
    /// makes sure of them.
    virtual std::vector<std::string> needs() const { return {}; }

protected:
    /// Has the stage foresee that frame of the scene's own timeline, a part of it that shows later,
    /// so that its drawings are ready by then. Once it shows, `Game::foreseeAfterLevel` goes on to
    /// what comes after the level.
    void foreseeFrame(const Frame& frame);
    /// Hides the part of that name, if there is one, where the game may not link out of the app.
    void hideLink(std::string_view name);
};

}  // namespace merrimix
