#pragma once

#include "hub/game_hub.h"
#include "links/url_handler.h"
#include "stage/stage.h"

namespace merrimix {

/// One run of the app: a stage with the hub on it, and all that has to outlive their clips.
/// Whoever makes it feeds the stage with input, ticks and signals, and draws its picture.
class AppRun {
public:
    /// The hub's library, read and parsing ahead, as the run would make it; it may be made on another
    /// thread, such as while the window opens.
    static std::unique_ptr<Library> library(const Files& files);

    /// The objects behind `services` must outlive the run. `library`, if given, was made by `library()`.
    AppRun(Services services, Settings settings, std::unique_ptr<Library> library = nullptr);
    ~AppRun();

    Stage& stage() { return stage_; }
    GameHub& hub() { return *hub_; }

    // For rehearsals.

    /// Skips the intro and asks for a game, on the menu or not. `hub().game()` tells when it shows.
    void openGame(const std::string& name);
    /// Starts the game that shows afresh in that level.
    void openLevel(int level);
    /// All that is wrong with the hub's library and with the game that shows, if one does.
    std::vector<std::string> check();

private:
    // Each of these may refer to the ones above it.
    Services services_;
    Settings settings_;
    Stage stage_;
    URLHandler links_;
    AppContext context_;
    std::unique_ptr<Library> library_;
    GameShelf shelf_;
    std::shared_ptr<GameHub> hub_;
};

}  // namespace merrimix
