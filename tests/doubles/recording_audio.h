#pragma once

#include <map>

#include "stage/services.h"

namespace merrimix {

/// Plays nothing, and keeps a note of each play. Its time passes only by `advance`.
class RecordingAudio : public Audio {
public:
    struct Play : Channel {
        std::string path;
        std::string name;  ///< "click" for "art/sounds/click.ogg"
        double volume = 1;
        bool loop = false;
        double secondsLeft = 0;

        void stop() override { secondsLeft = 0; }
        void setVolume(double to) override { volume = to; }
        bool live() const override { return secondsLeft > 0; }
        bool isMusic() const { return path.find("/music/") != std::string::npos; }
    };

    /// When set, a sound that is not among these files is logged as an error, and an Ogg file lasts as
    /// long as it really does. Any other sound lasts one second.
    const Files* files = nullptr;
    bool hasDevice = true;
    std::vector<std::shared_ptr<Play>> plays;  ///< all so far, oldest first

    std::shared_ptr<Channel> play(const std::string& path, double volume, bool loop) override;
    void stopAll() override;

    /// Lets the sounds that do not loop run on, and end.
    void advance(double seconds);
    /// The names of the sounds that are live and not turned down to nothing.
    std::vector<std::string> audible() const;
    /// The names of the sounds started since the last call.
    std::vector<std::string> takeStarted();

private:
    double lengthOf(const std::string& path);

    std::vector<std::shared_ptr<Play>> live_;
    std::map<std::string, double> lengths_;
    std::size_t taken_ = 0;
};

}  // namespace merrimix
