#pragma once

#include <future>

#include "stage/services.h"

namespace merrimix {

/// Sound through SDL_mixer. Effects are decoded when they are first played; music is streamed.
/// Without a device it stays silent. The device is opened on a thread of its own, which can take a
/// tenth of a second, so that the first frame need not wait for it; the first use waits instead.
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
    /// None without a device.
    Mixer* mixer();

    struct Opened {
        std::unique_ptr<Mixer> mixer;
        std::string fault;
    };
    /// Its faults are told on the thread that first uses it.
    std::future<Opened> opening_;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace merrimix
