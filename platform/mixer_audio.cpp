#include "platform/mixer_audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "platform/sdl.h"
#include "stage/log.h"

namespace merrimix {
namespace {

constexpr int kEffectChannels = 32;
constexpr int kMusicChannel = kEffectChannels;

/// One play on a channel of the mixer. Once stopped it leaves the channel to its successor.
class Play : public Channel {
public:
    explicit Play(int channel) : channel_(channel) {}

    void stop() override {
        if (live()) music() ? Mix_HaltMusic() : Mix_HaltChannel(channel_);
        stopped_ = true;
    }
    void setVolume(double volume) override {
        if (stopped_) return;
        const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
        music() ? Mix_VolumeMusic(level) : Mix_Volume(channel_, level);
    }
    bool live() const override { return !stopped_ && (music() ? Mix_PlayingMusic() : Mix_Playing(channel_)); }

private:
    bool music() const { return channel_ == kMusicChannel; }

    int channel_;
    bool stopped_ = false;
};

}  // namespace

class MixerAudio::Mixer {
public:
    explicit Mixer(const Files& files) : files_(files) {
        open_ = sdl_ && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        if (open_) Mix_AllocateChannels(kEffectChannels);
    }
    ~Mixer() {
        if (!open_) return;
        stopAll();
        effects_.clear();
        music_.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }

    bool open() const { return open_; }

    std::shared_ptr<Play> playEffect(const std::string& path, double volume, bool loop) {
        Owned<Mix_Chunk>& effect = effects_[path];
        if (!effect)
            if (const auto bytes = files_.read(path)) effect.reset(Mix_LoadWAV_RW(streamOf(*bytes), 1));
        if (!effect) return unplayable(path);
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return nullptr;
        auto play = take(channel, volume);
        return Mix_PlayChannel(channel, effect.get(), loop ? -1 : 0) < 0 ? nullptr : play;
    }

    std::shared_ptr<Play> playMusic(const std::string& path, double volume, bool loop) {
        auto bytes = files_.read(path);
        if (!bytes) return unplayable(path);
        auto play = take(kMusicChannel, volume);
        music_.reset();
        musicBytes_ = std::move(*bytes);
        music_.reset(Mix_LoadMUS_RW(streamOf(musicBytes_), 1));
        return music_ && Mix_PlayMusic(music_.get(), loop ? -1 : 1) == 0 ? play : unplayable(path);
    }

    void stopAll() {
        for (const auto& play : plays_)
            if (play) play->stop();
    }

    void dropIdleEffects() {
        std::erase_if(effects_, [](const auto& effect) {
            for (int channel = 0; channel < kEffectChannels; ++channel)
                if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect.second.get()) return false;
            return true;
        });
    }

private:
    std::shared_ptr<Play> unplayable(const std::string& path) {
        if (told_.insert(path).second) logError("The sound " + path + " is missing or damaged.");
        return nullptr;
    }

    /// The volume is set before the sound starts, so that a muted one gives no click.
    std::shared_ptr<Play> take(int channel, double volume) {
        auto& play = plays_[channel];
        if (play) play->stop();
        play = std::make_shared<Play>(channel);
        play->setVolume(volume);
        return play;
    }

    const Files& files_;
    SdlUse sdl_{SDL_INIT_AUDIO};
    bool open_ = false;
    std::map<std::string, Owned<Mix_Chunk>> effects_;
    std::string musicBytes_;  ///< still compressed; `music_` reads them as it plays
    Owned<Mix_Music> music_;
    std::array<std::shared_ptr<Play>, kEffectChannels + 1> plays_;
    std::set<std::string> told_;  ///< the sounds that could not be played, each told once
};

MixerAudio::MixerAudio(const Files& files)
    : opening_(std::async(std::launch::async, [&files] {
          Opened opened{std::make_unique<Mixer>(files)};
          if (!opened.mixer->open()) {
              opened.fault = SDL_GetError();  // SDL keeps its errors a thread
              opened.mixer.reset();
          }
          SDL_TLSCleanup();  // what SDL kept for this thread, which is not one of its own
          return opened;
      })) {}

MixerAudio::~MixerAudio() {
    mixer();  // the device is closed here, not on the thread that opened it
}

MixerAudio::Mixer* MixerAudio::mixer() {
    if (!opening_.valid()) return mixer_.get();
    Opened opened = opening_.get();
    mixer_ = std::move(opened.mixer);
    if (!mixer_) logError("No sound device, so the app plays in silence: " + opened.fault);
    return mixer_.get();
}

std::shared_ptr<Channel> MixerAudio::play(const std::string& path, double volume, bool loop) {
    Mixer* const mixer = this->mixer();
    if (!mixer) return nullptr;
    const bool music = ("/" + path).find("/music/") != std::string::npos;
    return music ? mixer->playMusic(path, volume, loop) : mixer->playEffect(path, volume, loop);
}

void MixerAudio::stopAll() {
    if (Mixer* const mixer = this->mixer()) mixer->stopAll();
}

void MixerAudio::hold(bool held) {
    if (!mixer()) return;
    // Paused, the mixer has nothing to mix: muted music would otherwise go on being decoded.
    held ? Mix_Pause(-1) : Mix_Resume(-1);
    held ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void MixerAudio::collectGarbage() {
    if (Mixer* const mixer = this->mixer()) mixer->dropIdleEffects();
}

}  // namespace merrimix
