#pragma once

#include <future>

#include "hub/game_hub.h"
#include "links/url_handler.h"
#include "stage/stage.h"

namespace merrimix {

/// One run of the app: a stage with the hub on it, and all that has to outlive their clips.
/// Whoever makes it feeds the stage with input, ticks and signals, and draws its picture.
class AppRun {
public:
    /// The hub's library, reading its symbols ahead, as the run would make it.
    static std::unique_ptr<Library> library(const Files& files);

    /// The objects behind `services` must outlive the run. `library`, if given, was made by `library()`
    /// or taken from a `LibraryAhead`.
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

/// The hub's library, read on a thread of its own from the moment this is made, such as while the
/// window opens.
class LibraryAhead {
public:
    /// `files` must outlive it.
    explicit LibraryAhead(const Files& files);

    /// Waits for the library. What is wrong with its files is told now, on this thread, as though it
    /// had been read here.
    std::unique_ptr<Library> take();

private:
    struct Read {
        std::unique_ptr<Library> library;
        std::vector<std::string> faults;
    };
    std::future<Read> reading_;
};

}  // namespace merrimix
