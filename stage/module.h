#pragma once

#include <memory>
#include <string>

#include "stage/clip.h"
#include "stage/services.h"

// The contract between a host and a game module, neither of which links the other.

namespace merrimix {

/// What a game asks of the clip that holds it.
class GameHost {
public:
    virtual ~GameHost() = default;

    std::string GameState = "menu";

    virtual void setOutGoingLinks() = 0;
    virtual void showPopup() = 0;
    virtual void trackScreen(const std::string& screentype) = 0;
    virtual void backBtn_Press() = 0;
    /// Asks whether to leave the app, and leaves it if so.
    virtual void askToLeave() = 0;
};

/// A game's main object, as its host sees it.
class HostedGame : public Clip {
public:
    using Clip::Clip;

    virtual void setPortal(const std::string& pType) = 0;
    virtual void Main() = 0;
    virtual void setOutGoingLinks() = 0;
    virtual void pauseGame() = 0;
    virtual void clearGraphics() = 0;
    virtual void resetAll() = 0;
};

class URLHandler;

/// What all modules of a run share. It outlives them.
struct AppContext {
    Stage& stage;
    Services& services;
    URLHandler& links;
};

/// A loaded game. It holds the game's statics and its library, so the host keeps it for the rest of
/// the run, and longer than any clip of the game.
class GameModule {
public:
    virtual ~GameModule() = default;

    /// A new main object, without a parent.
    virtual std::shared_ptr<HostedGame> create() = 0;
    /// False for a game whose drawings could not be read, which would show an empty screen.
    virtual bool showable() const { return true; }
    /// Starts the main object's game afresh in that level. For rehearsals only.
    virtual void openLevel(HostedGame& game, int level) = 0;
    /// All that is wrong with the game's library and sounds.
    virtual std::vector<std::string> check() = 0;
};

/// A module exports one of these, with C linkage, under `moduleEntryName`. The caller owns the result.
using ModuleEntry = GameModule* (*)(const AppContext&);

inline std::string moduleEntryName(const std::string& className) {
    return "merrimix_" + className;
}

}  // namespace merrimix
