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

/// A device that comes later, such as a window that opens while the run is made: each call waits
/// for it, and throws what `fail` was given if it never comes. Calls may be made on any one thread
/// at a time; whoever gives the device leaves it to that thread until it is done.
class DeviceToCome : public Device {
public:
    /// Once, with what outlives this.
    void arrive(Device& device) { promise_.set_value(&device); }
    void fail(std::exception_ptr why) { promise_.set_exception(std::move(why)); }

    DeviceInfo info() const override { return device().info(); }
    void setCursor(Cursor cursor) override { device().setCursor(cursor); }
    void keepAwake(bool awake) override { device().keepAwake(awake); }
    void holdLandscape() override { device().holdLandscape(); }
    void collectGarbage() override { device().collectGarbage(); }
    bool openAddress(const std::string& address) override { return device().openAddress(address); }
    void ask(Question question, std::function<void(bool)> answer) override {
        device().ask(std::move(question), std::move(answer));
    }
    void quit() override { device().quit(); }
    bool keepsAhead() const override { return device().keepsAhead(); }
    void keepAhead(const Picture& picture, Haste haste) override { device().keepAhead(picture, haste); }
    void dropAhead() override { device().dropAhead(); }

private:
    Device& device() const { return *coming_.get(); }

    std::promise<Device*> promise_;
    std::shared_future<Device*> coming_ = promise_.get_future().share();
};

/// The run, made on a thread of its own from the moment this is made, such as while the window opens.
/// Nothing that it is given may be touched elsewhere until it is taken, but a `DeviceToCome` may be
/// given its device meanwhile; the run waits for it where it must.
class AppAhead {
public:
    /// `library` must outlive it. Its end waits until the thread is done.
    AppAhead(Services services, Settings settings, LibraryAhead& library);

    /// Waits for the run. What went wrong as it was made, and in the library's files, is put in
    /// `faults` rather than told. Throws what stopped it from being made.
    std::unique_ptr<AppRun> take(std::vector<std::string>& faults);

private:
    struct Made {
        std::unique_ptr<AppRun> run;
        std::vector<std::string> faults;
    };
    std::future<Made> making_;
};

}  // namespace merrimix
