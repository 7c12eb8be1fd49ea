#pragma once

#include "stage/services.h"

namespace merrimix {

/// Sound through SDL_mixer. Effects are decoded when they are first played; music is streamed.
/// Without a device it stays silent.
class MixerAudio : public Audio {
public:
    explicit MixerAudio(const Files& files);
    ~MixerAudio() override;

    std::shared_ptr<Channel> play(const std::string& path, double volume, bool loop) override;
    void stopAll() override;

    /// Holds every sound where it is, or lets them all go on. A sound that starts meanwhile plays.
    void hold(bool held);

    /// Frees the effects that are not playing.
    void collectGarbage();

private:
    class Mixer;
    std::unique_ptr<Mixer> mixer_;  ///< none without a device
};

}  // namespace merrimix
