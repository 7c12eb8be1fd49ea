#pragma once

#include <memory>
#include <string>

namespace merrimix {

class Audio;
class Channel;

/// One track or effect. It keeps its own channel, so it can be stopped or levelled alone.
class CustomSound {
public:
    /// An empty slot, which does nothing.
    CustomSound() = default;
    /// `trim` is what the asset must be scaled by before the factor applies.
    CustomSound(Audio& audio, std::string path, double trim = 1);

    void setCustomVolume(double factor) { customVolumeMax = factor; }
    void setLoop(bool loop) { isLooping = loop; }

    /// Plays at `volume`, a fraction, times the factor. A one-shot starts again from its beginning;
    /// a loop that is under way is left alone.
    void playSound(double volume);
    void stopSound();
    /// Levels the play under way, if any, to that share of the factor.
    void setVolume(double percent);
    bool playing() const;

private:
    double channelVolume(double volume) const { return volume * customVolumeMax * trim_; }

    Audio* audio_ = nullptr;
    std::string path_;
    double trim_ = 1;
    double customVolumeMax = 1;
    bool isLooping = false;
    std::shared_ptr<Channel> channel_;
};

}  // namespace merrimix
