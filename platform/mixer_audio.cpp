#include "platform/mixer_audio.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "platform/sdl.h"
#include "stage/log.h"

namespace merrimix {
namespace {

constexpr int kEffectChannels = 32;
constexpr int kMusicChannel = kEffectChannels;

/// Whether an Ogg file holds whole pages up to the one that ends its stream. The decoder plays a file
/// cut short as far as it goes, without a word. Other kinds of file are left to the decoder.
bool endsWhole(std::string_view bytes) {
    constexpr std::size_t kHeader = 27, kFlags = 5, kSegments = 26;
    constexpr unsigned char kLastPage = 4;
    if (!bytes.starts_with("OggS")) return true;
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    bool last = false;
    for (std::size_t at = 0; at < bytes.size();) {
        if (bytes.size() - at < kHeader || bytes.substr(at, 4) != "OggS") return false;
        const std::size_t segments = byte(at + kSegments);
        if (bytes.size() - at - kHeader < segments) return false;
        std::size_t size = kHeader + segments;
        for (std::size_t segment = 0; segment < segments; ++segment) size += byte(at + kHeader + segment);
        if (bytes.size() - at < size) return false;
        last = (byte(at + kFlags) & kLastPage) != 0;
        at += size;
    }
    return last;
}

/// SDL_mixer, loaded by the thread that opens the device rather than with the app: with the
/// synthesiser and the decoders that it brings along, it takes longer to load than the window takes
/// to open, and the first picture needs none of it.
struct MixerCalls {
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_LoadWAV_RW) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_LoadMUS_RW) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_GroupAvailable) groupAvailable;
    decltype(&Mix_PlayChannelTimed) playChannel;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_VolumeMusic) volumeMusic;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_PlayingMusic) playingMusic;
    decltype(&Mix_GetChunk) chunkOn;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_PauseMusic) pauseMusic;
    decltype(&Mix_ResumeMusic) resumeMusic;
};

/// The library while a mixer uses it or has opened a device, else none.
const MixerCalls* sdlMixer = nullptr;

/// Where there is no device to open, SDL_mixer is let go again, with the synthesiser and the
/// decoders that it brought along, some megabytes that a silent app would hold for nothing; once a
/// device has opened it stays for the rest of the run.
struct MixerLibrary {
    std::mutex mutex;
    void* handle = nullptr;
    int users = 0;
    MixerCalls calls{};
};
MixerLibrary mixerLibrary;

/// Loads the library, unless it is loaded; false, with the reason, if it cannot be loaded.
bool loadMixer(std::string& fault) {
    const std::scoped_lock lock(mixerLibrary.mutex);
    if (mixerLibrary.users > 0) {
        ++mixerLibrary.users;
        return true;
    }
    void* const library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    bool found = library != nullptr;
    const auto find = [&]<typename Function>(Function& call, const char* name) {
        call = found ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
        found = found && call;
    };
    MixerCalls& loaded = mixerLibrary.calls;
    find(loaded.openAudio, "Mix_OpenAudio");
    find(loaded.allocateChannels, "Mix_AllocateChannels");
    find(loaded.closeAudio, "Mix_CloseAudio");
    find(loaded.quit, "Mix_Quit");
    find(loaded.loadWav, "Mix_LoadWAV_RW");
    find(loaded.freeChunk, "Mix_FreeChunk");
    find(loaded.loadMusic, "Mix_LoadMUS_RW");
    find(loaded.freeMusic, "Mix_FreeMusic");
    find(loaded.groupAvailable, "Mix_GroupAvailable");
    find(loaded.playChannel, "Mix_PlayChannelTimed");
    find(loaded.playMusic, "Mix_PlayMusic");
    find(loaded.haltChannel, "Mix_HaltChannel");
    find(loaded.haltMusic, "Mix_HaltMusic");
    find(loaded.volume, "Mix_Volume");
    find(loaded.volumeMusic, "Mix_VolumeMusic");
    find(loaded.playing, "Mix_Playing");
    find(loaded.playingMusic, "Mix_PlayingMusic");
    find(loaded.chunkOn, "Mix_GetChunk");
    find(loaded.pause, "Mix_Pause");
    find(loaded.resume, "Mix_Resume");
    find(loaded.pauseMusic, "Mix_PauseMusic");
    find(loaded.resumeMusic, "Mix_ResumeMusic");
    if (!found) {
        if (library) dlclose(library);
        fault = "SDL_mixer cannot be loaded";
        return false;
    }
    mixerLibrary.handle = library;
    mixerLibrary.users = 1;
    sdlMixer = &mixerLibrary.calls;
    return true;
}

/// Gives up a use of the library that opened no device: the last one lets it go.
void unloadMixer() {
    const std::scoped_lock lock(mixerLibrary.mutex);
    if (--mixerLibrary.users > 0) return;
    sdlMixer = nullptr;
    void* const handle = std::exchange(mixerLibrary.handle, nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // Under the leak check, which runs as the process ends, what a library let go had kept for itself
    // (a thread library that the synthesiser brings keeps a few bytes) would be told as our leak.
    (void)handle;
#else
    dlclose(handle);
#endif
}

struct FreeSound {
    void operator()(Mix_Chunk* chunk) const { sdlMixer->freeChunk(chunk); }
    void operator()(Mix_Music* music) const { sdlMixer->freeMusic(music); }
};
template <class T>
using OwnedSound = std::unique_ptr<T, FreeSound>;

/// One play on a channel of the mixer. Once stopped it leaves the channel to its successor.
class Play : public Channel {
public:
    explicit Play(int channel) : channel_(channel) {}

    void stop() override {
        if (live()) music() ? sdlMixer->haltMusic() : sdlMixer->haltChannel(channel_);
        stopped_ = true;
    }
    void setVolume(double volume) override {
        if (stopped_) return;
        const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
        music() ? sdlMixer->volumeMusic(level) : sdlMixer->volume(channel_, level);
    }
    bool live() const override {
        return !stopped_ && (music() ? sdlMixer->playingMusic() : sdlMixer->playing(channel_));
    }

private:
    bool music() const { return channel_ == kMusicChannel; }

    int channel_;
    bool stopped_ = false;
};

}  // namespace

class MixerAudio::Mixer {
public:
    explicit Mixer(const Files& files) : files_(files) {
        open_ = sdl_ && sdlMixer->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        if (open_) sdlMixer->allocateChannels(kEffectChannels);
    }
    ~Mixer() {
        if (!open_) return;
        stopAll();
        effects_.clear();
        music_.reset();
        sdlMixer->closeAudio();
        sdlMixer->quit();
    }

    bool open() const { return open_; }

    std::shared_ptr<Play> playEffect(const std::string& path, double volume, bool loop) {
        OwnedSound<Mix_Chunk>& effect = effects_[path];
        if (!effect)
            if (const auto bytes = files_.read(path); bytes && endsWhole(*bytes))
                effect.reset(sdlMixer->loadWav(streamOf(*bytes), 1));
        if (!effect) return unplayable(path);
        const int channel = sdlMixer->groupAvailable(-1);
        if (channel < 0) return nullptr;
        auto play = take(channel, volume);
        return sdlMixer->playChannel(channel, effect.get(), loop ? -1 : 0, -1) < 0 ? nullptr : play;
    }

    std::shared_ptr<Play> playMusic(const std::string& path, double volume, bool loop) {
        auto bytes = files_.read(path);
        if (!bytes || !endsWhole(*bytes)) return unplayable(path);
        auto play = take(kMusicChannel, volume);
        music_.reset();
        musicBytes_ = std::move(*bytes);
        music_.reset(sdlMixer->loadMusic(streamOf(musicBytes_), 1));
        return music_ && sdlMixer->playMusic(music_.get(), loop ? -1 : 1) == 0 ? play : unplayable(path);
    }

    void stopAll() {
        for (const auto& play : plays_)
            if (play) play->stop();
    }

    void dropIdleEffects() {
        std::erase_if(effects_, [](const auto& effect) {
            for (int channel = 0; channel < kEffectChannels; ++channel)
                if (sdlMixer->playing(channel) && sdlMixer->chunkOn(channel) == effect.second.get())
                    return false;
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
    std::map<std::string, OwnedSound<Mix_Chunk>> effects_;
    std::string musicBytes_;  ///< still compressed; `music_` reads them as it plays
    OwnedSound<Mix_Music> music_;
    std::array<std::shared_ptr<Play>, kEffectChannels + 1> plays_;
    std::set<std::string> told_;  ///< the sounds that could not be played, each told once
};

MixerAudio::MixerAudio(const Files& files, Opening opening) : files_(files) {
    if (opening == Opening::Now) open();
}

void MixerAudio::open() {
    if (std::exchange(begun_, true)) return;
    opening_ = std::async(std::launch::async, [&files = files_] {
        Opened opened;
        if (!loadMixer(opened.fault)) return opened;
        opened.mixer = std::make_unique<Mixer>(files);
        if (!opened.mixer->open()) {
            opened.fault = SDL_GetError();  // SDL keeps its errors a thread
            opened.mixer.reset();
            unloadMixer();
        }
        SDL_TLSCleanup();  // what SDL kept for this thread, which is not one of its own
        return opened;
    });
}

MixerAudio::~MixerAudio() {
    if (begun_) mixer();  // the device is closed here, not on the thread that opened it
}

MixerAudio::Mixer* MixerAudio::mixer() {
    open();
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
    held ? sdlMixer->pause(-1) : sdlMixer->resume(-1);
    held ? sdlMixer->pauseMusic() : sdlMixer->resumeMusic();
}

void MixerAudio::collectGarbage() {
    if (Mixer* const mixer = this->mixer()) mixer->dropIdleEffects();
}

}  // namespace merrimix
