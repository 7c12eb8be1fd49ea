#pragma once

#include <future>

#include "stage/services.h"

namespace merrimix {

/// Sound through SDL_mixer. Effects are decoded when they are first played; music is streamed.
/// Without a device it stays silent. The device is opened on a thread of its own, which can take a
/// tenth of a second, so that the first frame need not wait for it; the first use waits instead.
class MixerAudio : public Audio {
public:
    /// The device is begun opening at once, or, `Later`, by `open` or by the first use.
    enum class Opening { Now, Later };
    explicit MixerAudio(const Files& files, Opening opening = Opening::Now);
    ~MixerAudio() override;

    std::shared_ptr<Channel> play(const std::string& path, double volume, bool loop) override;
    void stopAll() override;

    /// Begins opening the device, unless that was begun. SDL starts its parts one at a time: this is
    /// not to be called while another thread starts its video.
    void open();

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
    const Files& files_;
    bool begun_ = false;
    /// Its faults are told on the thread that first uses it.
    std::future<Opened> opening_;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace merrimix
