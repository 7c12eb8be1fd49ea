/*
 * Keeps files, sounds, device requests, saved values and screen views in memory, behind the
 * interfaces of the stage's services. A rehearsal sets the public fields or adds files, lets the
 * app make its calls and then reads back what was recorded. Time passes here for sounds alone:
 * whoever drives the app has to call `RecordingAudio::tick` once a tick, or a sound that does not
 * loop stays live until it is stopped.
 */
#pragma once

#include <algorithm>
#include <map>

#include "stage/services.h"

// Stand-ins for the system around the app. They do nothing but remember what they were asked.

namespace merrimix {

class MemoryFiles : public Files {
public:
    void add(const std::string& path, std::string text = {}) { files_[path] = std::move(text); }

    std::optional<std::string> read(const std::string& path) const override {
        return exists(path) ? std::optional(files_.at(path)) : std::nullopt;
    }
    bool exists(const std::string& path) const override { return files_.contains(path); }
    // With "a/b" and "a/c/d" held, `list("a")` gives "b" and "c/d": names lose the folder, and
    // nested files are included. The slash that is added keeps "ab/x" out.
    std::vector<std::string> list(const std::string& folder) const override {
        std::vector<std::string> names;
        for (const auto& [path, text] : files_)
            if (path.starts_with(folder + "/")) names.push_back(path.substr(folder.size() + 1));
        return names;
    }

private:
    std::map<std::string, std::string> files_;
};

class RecordingAudio : public Audio {
public:
    struct Play : Channel {
        Play(std::string path, double volume, bool loop)
            : path(std::move(path)), volume(volume), loop(loop) {}

        std::string path;
        double volume;
        bool loop;
        int ticksLeft = 25;  ///< a sound that does not loop is taken to last a second

        void stop() override { ticksLeft = 0; }
        void setVolume(double to) override { volume = to; }
        bool live() const override { return ticksLeft > 0; }
    };

    // The channel is shared with the caller, whose `stop` and `setVolume` therefore show in
    // `sounding`. A handle that the caller keeps stays valid after `tick` has dropped the sound
    // from the list.
    std::shared_ptr<Channel> play(const std::string& path, double volume, bool loop) override {
        ++times_[path];
        return plays_.emplace_back(std::make_shared<Play>(path, volume, loop));
    }
    void stopAll() override {
        for (const auto& play : plays_) play->stop();
    }

    // A sound that does not loop goes from 25 to 0 in 25 ticks and is then dropped; a looping one
    // stays until `stop` sets it to 0. A stopped sound remains in the list until the next tick,
    // which is why `sounding` checks `live`.
    void tick() {
        for (const auto& play : plays_) play->ticksLeft -= play->loop ? 0 : 1;
        std::erase_if(plays_, [](const auto& play) { return !play->live(); });
    }
    int timesPlayed(const std::string& path) const { return times_.contains(path) ? times_.at(path) : 0; }
    /// The volume of each live sound, by its path.
    std::map<std::string, double> sounding() const {
        // Two live sounds of one path share an entry, and the one played later gives its volume.
        std::map<std::string, double> volumes;
        for (const auto& play : plays_)
            if (play->live()) volumes[play->path] = play->volume;
        return volumes;
    }

private:
    std::vector<std::shared_ptr<Play>> plays_;
    std::map<std::string, int> times_;
};

struct RecordingDevice : Device {
    DeviceInfo facts{.screenWidth = 1280, .screenHeight = 768};
    Cursor cursor = Cursor::Arrow;
    std::vector<std::string> opened;
    bool refusesAddresses = false;
    Question asked;
    std::function<void(bool)> answer;  ///< to the question that was last asked
    bool hasQuit = false;

    DeviceInfo info() const override { return facts; }
    void setCursor(Cursor to) override { cursor = to; }
    void keepAwake(bool) override {}
    void holdLandscape() override {}
    void collectGarbage() override {}
    bool openAddress(const std::string& address) override {
        // The address is noted even where the device then refuses it.
        opened.push_back(address);
        return !refusesAddresses;
    }
    void ask(Question question, std::function<void(bool)> then) override {
        // A further question replaces this one together with its callback. Nothing is answered
        // until someone calls `answer`.
        asked = std::move(question);
        answer = std::move(then);
    }
    void quit() override { hasQuit = true; }
};

/// Takes the pictures to make ready ahead, where `keeps` says it would, and counts the times that
/// it is told to stop.
struct KeepingDevice : RecordingDevice {
    bool keeps = false;
    // Entries of `kept` and `hastes` with the same index belong together; `dropAhead` leaves both
    // lists as they are.
    std::vector<Picture> kept;
    std::vector<Haste> hastes;  ///< of each picture kept
    int dropped = 0;

    bool keepsAhead() const override { return keeps; }
    void keepAhead(const Picture& picture, Haste haste) override {
        kept.push_back(picture);
        hastes.push_back(haste);
    }
    void dropAhead() override { ++dropped; }
};

struct MemoryStorage : Storage {
    std::map<std::pair<std::string, std::string>, std::string> values;

    // A value that was not set gives `nullopt`, which differs from one that was set to an empty
    // string.
    std::optional<std::string> get(const std::string& record, const std::string& key) override {
        const auto found = values.find({record, key});
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    void set(const std::string& record, const std::string& key, std::string value) override {
        values[{record, key}] = std::move(value);
    }
    bool flush(const std::string&) override { return true; }
};

struct RecordingAnalytics : Analytics {
    std::vector<std::string> views;

    void start(const std::string&) override {}
    void screenView(const std::string& name) override { views.push_back(name); }
};

}  // namespace merrimix
