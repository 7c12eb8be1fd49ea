/*
 * Runs MixerAudio against SDL's "dummy" driver and against a driver that does not exist, to check
 * what it plays, what it reports and when it opens the device. SDL reads the driver from the
 * environment, so each test sets it before the audio can open a device. The shared fixture
 * supplies one effect, one piece of music and a trap that collects the errors told.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>

#include "platform/disk_files.h"
#include "platform/mixer_audio.h"
#include "stage/log.h"

namespace merrimix {
namespace {

struct Mixer : testing::Test {
    DiskFiles files;
    // Taking the errors also empties the trap, so each check counts only what was told since the
    // one before.
    ErrorTrap errors;
    const std::string effect = "art/sounds/" + files.list("art/sounds").at(0);
    const std::string music = "art/music/win.ogg";
};

TEST_F(Mixer, StaysSilentWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    MixerAudio audio(files);
    EXPECT_FALSE(audio.play(effect, 1, false));
    EXPECT_FALSE(audio.play(music, 1, true));
    audio.stopAll();
    audio.collectGarbage();
    // Two refused plays, a stop and a clean-up tell of the missing device just once.
    EXPECT_EQ(errors.take().size(), 1u);
}

bool mixerLoaded() {
    // RTLD_NOLOAD only asks: it gives a handle if the library is already in the process and never
    // loads it. Such a handle still counts as a use, so it is closed again, or the question itself
    // would keep the library loaded.
    void* const library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
}

TEST_F(Mixer, LetsTheLibraryGoWhereNoDeviceOpensAndLoadsItAgainForOneThatDoes) {
    // Once a device has opened, the library stays: alone in its process, the test begins without it.
    [[maybe_unused]] const bool loadedBefore = mixerLoaded();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        MixerAudio silent(files);
        EXPECT_FALSE(silent.play(effect, 1, false));
#if !defined(__SANITIZE_ADDRESS__)  // where the library is never let go
        // Compared with the state before, not with false, since an earlier test in the same
        // process may have left the library loaded.
        EXPECT_EQ(mixerLoaded(), loadedBefore);
#endif
    }
    EXPECT_EQ(errors.take().size(), 1u);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudio audio(files);
    const auto music = audio.play(this->music, 1, true);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->live());
    EXPECT_TRUE(mixerLoaded());
}

TEST_F(Mixer, OpenedLaterLooksForTheDeviceOnlyWhenAskedOrUsed) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    { MixerAudio unused(files, MixerAudio::Opening::Later); }
    EXPECT_THAT(errors.take(), testing::IsEmpty()) << "it looked for a device, and told that there was none";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        MixerAudio used(files, MixerAudio::Opening::Later);
        EXPECT_TRUE(used.play(effect, 1, false)) << "its first use opens it";
    }
    MixerAudio asked(files, MixerAudio::Opening::Later);
    asked.open();
    // Opening twice must do no harm and tell no error.
    asked.open();
    EXPECT_TRUE(asked.play(music, 1, true));
    EXPECT_THAT(errors.take(), testing::IsEmpty());
}

TEST_F(Mixer, AnOldHandleLeavesItsSuccessorAlone) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudio audio(files);
    for (const std::string& path : {effect, music}) {
        const auto old = audio.play(path, 1, true);
        audio.stopAll();
        const auto next = audio.play(path, 1, true);
        ASSERT_TRUE(old && next) << path;
        // The first sound has already been stopped and a second begun from the same path. Stopping
        // through the old handle must not reach the new sound, even if both were given the same
        // place in the mixer.
        old->stop();
        audio.collectGarbage();
        EXPECT_FALSE(old->live()) << path;
        EXPECT_TRUE(next->live()) << path;
    }
}

TEST_F(Mixer, ReportsAMissingOrDamagedSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudio audio(files);
    for (const char* path : {"art/sounds/none.ogg", "art/music/none.ogg", "fonts/fredoka.woff"}) {
        EXPECT_FALSE(audio.play(path, 1, false)) << path;
        // The second try fails as the first did but adds no error, so the count for each path is
        // one, not two.
        EXPECT_FALSE(audio.play(path, 1, false)) << path;
        EXPECT_EQ(errors.take().size(), 1u) << path << " is told once";
    }
}

}  // namespace
}  // namespace merrimix
