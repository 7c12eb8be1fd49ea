#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/picture.h"

// What the app needs of the system around it. The platform implements these; tests bring their own.

namespace merrimix {

/// The built assets, read-only, by paths such as "tinselby/library/level1.yaml".
class Files {
public:
    virtual ~Files() = default;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    virtual bool exists(const std::string& path) const = 0;
    /// The names of the files in a folder, sorted; none for a missing folder.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;
};

/// One play of a sound. Dropping the handle does not stop it.
class Channel {
public:
    virtual ~Channel() = default;
    virtual void stop() = 0;
    /// 1 is the sound as it was mastered; more counts as 1.
    virtual void setVolume(double volume) = 0;
    /// False once it has ended or was stopped.
    virtual bool live() const = 0;
};

class Audio {
public:
    virtual ~Audio() = default;
    /// Plays an asset such as "art/sounds/click.ogg"; those in a "music" folder are streamed, one at
    /// a time. Answers with none when there is no device, no free channel or no such sound.
    virtual std::shared_ptr<Channel> play(const std::string& path, double volume, bool loop) = 0;
    virtual void stopAll() = 0;
};

enum class Cursor { Arrow, Hand, Hidden };

struct DeviceInfo {
    int screenWidth = 0, screenHeight = 0;
    std::string architecture;
    std::string system;  ///< its name for itself, with the model if it tells it
};

/// A modal question. It is drawn in the app's own looks where it gives them; its words always show.
struct Question {
    std::string title, question, yes, no;
    DrawingPtr sheet;                         ///< behind the words
    std::vector<DrawingPtr> yesLook, noLook;  ///< the pictures of the two answers, back to front
};

/// How soon a picture made ready ahead may show.
enum class Haste {
    AtLeisure,  ///< some while hence: it is made on threads that give way to everything else
    Next,       ///< on the one tap that the screen waits for: it is made at the app's own priority
};

/// The window and the device that it is on.
class Device {
public:
    virtual ~Device() = default;
    virtual DeviceInfo info() const = 0;
    virtual void setCursor(Cursor cursor) = 0;
    virtual void keepAwake(bool awake) = 0;
    virtual void holdLandscape() = 0;
    /// Frees the bitmaps and sounds that nothing uses any more, at the next good moment.
    virtual void collectGarbage() = 0;
    /// False when the system refuses the address.
    virtual bool openAddress(const std::string& address) = 0;
    /// `answer` is called on the main thread, with true for yes.
    virtual void ask(Question question, std::function<void(bool)> answer) = 0;
    virtual void quit() = 0;
    /// True if `keepAhead` makes a later picture show sooner.
    virtual bool keepsAhead() const { return false; }
    /// Has the large drawings of a picture that may show later, such as a game's welcome screen, made
    /// ready where it keeps them, as soon as `haste` asks, so that they need not be made when it shows.
    virtual void keepAhead(const Picture& picture, Haste haste) {
        (void)picture;
        (void)haste;
    }
    /// Stops making ready what `keepAhead` was given: what is not made yet is left.
    virtual void dropAhead() {}
};

/// Small named records of texts by key. Nothing is written before `flush`.
class Storage {
public:
    virtual ~Storage() = default;
    virtual std::optional<std::string> get(const std::string& record, const std::string& key) = 0;
    virtual void set(const std::string& record, const std::string& key, std::string value) = 0;
    /// False when the record could not be written; the former one is then still whole.
    virtual bool flush(const std::string& record) = 0;
};

/// Records screen views on the device, never over the network.
class Analytics {
public:
    virtual ~Analytics() = default;
    /// With an empty property nothing is recorded.
    virtual void start(const std::string& property) = 0;
    virtual void screenView(const std::string& name) = 0;
};

enum class LoadResult { Loaded, InputOutputError, SecurityError };

/// Loads game modules. One in which something has been looked up stays for the rest of the run.
class Modules {
public:
    virtual ~Modules() = default;
    /// Loads the module of that name in the background. `done` is called later, on the main thread.
    virtual void load(const std::string& name, std::function<void(LoadResult)> done) = 0;
    /// The address of what some loaded module exports under that name, or none.
    virtual void* lookUp(const std::string& symbol) const = 0;
    /// Lets go, in the background, of every module loaded or opened ahead in which nothing has been
    /// looked up, and gives their names: each is loaded anew by its next load.
    virtual std::vector<std::string> letGoUnused() { return {}; }
};

struct Services {
    Files& files;
    Audio& audio;
    Device& device;
    Storage& storage;
    Analytics& analytics;
    Modules& modules;
};

}  // namespace merrimix
