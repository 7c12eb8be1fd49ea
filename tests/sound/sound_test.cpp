/*
 * Exercises the sound controller against an audio double that records what was played and what is
 * sounding, so no sound device is needed. The controller looks up ids in its tables, finds the
 * files in the game's own folder before the shared one, and keeps one current track, one last
 * effect and a gate and volume for each kind. The last test puts HoverSound on top of it, which
 * decides when a hover effect starts and stops.
 */
#include <gmock/gmock.h>

#include "sound/hover_sound.h"
#include "sound/sound_controller.h"
#include "stage/log.h"
#include "tools/rehearse/doubles.h"

// The toggles are tested where they are wired, in tests/flow.

namespace merrimix {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

enum Music { MUSIC_WALTZ, MUSIC_MARCH };
enum Sound { SOUND_HUM, SOUND_POP, SOUND_LOST, SOUND_UNLISTED };

const std::string kWaltz = "own/music/waltz.ogg", kMarch = "art/music/march.ogg";
const std::string kHum = "art/sounds/hum.ogg", kPop = "own/sounds/pop.ogg";

class Sounds : public testing::Test {
    static MemoryFiles assets() {
        MemoryFiles files;
        for (const std::string& path : {kWaltz, kMarch, kHum, kPop}) files.add(path);
        files.add("art/sounds/pop.ogg");  // the game's own stands before it
        return files;
    }

protected:
    ErrorTrap errors;
    RecordingAudio audio;
    // No file exists for "lost", and SOUND_UNLISTED has no row at all, so both ways of lacking a
    // sound can be tried.
    SoundController sound{audio,
                          assets(),
                          {"own", "art"},
                          {{{MUSIC_WALTZ, "waltz", 0.4, kLoop}, {MUSIC_MARCH, "march", 1, kLoop}},
                           {{SOUND_HUM, "hum", 2, kLoop}, {SOUND_POP, "pop"}, {SOUND_LOST, "lost"}}}};
};

TEST_F(Sounds, ALiveLoopIsLeftAloneAndCanBeStopped) {
    // The hum loops, so asking for it while it sounds must not start it over; after a stop it may
    // start again.
    for (int i = 0; i < 3; ++i) sound.playSound(SOUND_HUM);
    EXPECT_EQ(audio.timesPlayed(kHum), 1);
    sound.stopSound(SOUND_HUM);
    EXPECT_THAT(audio.sounding(), IsEmpty());
    sound.playSound(SOUND_HUM);
    EXPECT_THAT(audio.sounding(), ElementsAre(Key(kHum)));
}

TEST_F(Sounds, AnEffectStartsOverAndLeavesNoChannelBehind) {
    sound.playSound(SOUND_POP);
    sound.playSound(SOUND_POP);
    EXPECT_EQ(audio.timesPlayed(kPop), 2);
    sound.stopAllSoundEffects();
    EXPECT_THAT(audio.sounding(), IsEmpty());
}

TEST_F(Sounds, OneTrackPlaysAtATimeAndComesBackAfterAStop) {
    for (const int id : {MUSIC_WALTZ, MUSIC_MARCH, MUSIC_MARCH}) sound.playMusic(id);
    EXPECT_THAT(audio.sounding(), ElementsAre(Key(kMarch)));
    // The march was asked for twice in a row and started once, as it was already sounding.
    EXPECT_EQ(audio.timesPlayed(kMarch), 1);
    // The march is still the current track, so the controller has to ask the audio whether it
    // really sounds. Going by the id alone, it would stay silent.
    audio.stopAll();  // behind the controller's back
    sound.playMusic(MUSIC_MARCH);
    EXPECT_THAT(audio.sounding(), ElementsAre(Key(kMarch)));
}

TEST_F(Sounds, VolumesReachLiveAndLaterSoundsAndZeroOnlyMutes) {
    sound.playMusic(MUSIC_WALTZ);
    sound.playSound(SOUND_HUM);
    // The 0.4 and 2 in the tables are not the volumes heard: both sounds begin at 0.6. The entries
    // are listed in order of their paths.
    EXPECT_THAT(audio.sounding(), ElementsAre(Pair(kHum, DoubleEq(0.6)), Pair(kWaltz, DoubleEq(0.6))));

    // Volumes are held between 0 and 100, so 250 becomes 1 and -5 becomes 0. At 0 the sounds still
    // run: they are muted and not stopped.
    sound.setMusicVolume(250);
    sound.setSoundVolume(-5);
    sound.playSound(SOUND_POP);
    EXPECT_THAT(audio.sounding(), ElementsAre(Pair(kHum, 0), Pair(kWaltz, DoubleEq(1)), Pair(kPop, 0)));
}

TEST_F(Sounds, StopMusicStopsTheCurrentTrackWhicheverIsNamedAndItStaysCurrent) {
    sound.playMusic(MUSIC_WALTZ);
    // The march is not playing, yet the waltz stops: the id given does not matter. The waltz stays
    // current, so startCurrentMusic() can play it a second time.
    sound.stopMusic(MUSIC_MARCH);
    EXPECT_THAT(audio.sounding(), IsEmpty());
    sound.startCurrentMusic();
    EXPECT_THAT(audio.sounding(), ElementsAre(Key(kWaltz)));
    EXPECT_EQ(audio.timesPlayed(kWaltz), 2);
    sound.playMusic(MUSIC_MARCH);
    sound.stopAllMusics();
    EXPECT_THAT(audio.sounding(), IsEmpty());
}

TEST_F(Sounds, NothingCurrentMeansNothingToStopOrStart) {
    sound.stopMusic();
    sound.startCurrentMusic();
    sound.stopCurrentSound();
    sound.setMusicVolume(40);
    EXPECT_THAT(audio.sounding(), IsEmpty());
}

TEST_F(Sounds, TheEffectLastAskedForCanBeStopped) {
    sound.playSound(SOUND_HUM);
    sound.playSound(SOUND_POP);
    // Pop was asked for last and is the one to go; the loop started before it sounds on.
    sound.stopCurrentSound();
    EXPECT_THAT(audio.sounding(), ElementsAre(Key(kHum)));
}

TEST_F(Sounds, AShutGateLetsNothingStartAndSettingAVolumeOpensIt) {
    sound.playMusic(MUSIC_WALTZ);
    sound.toggleMusic();
    EXPECT_THAT(audio.sounding(), IsEmpty());
    sound.playMusic(MUSIC_MARCH);  // only becomes current
    EXPECT_THAT(audio.sounding(), IsEmpty());
    // The track asked for behind the shut gate begins now, at 40 of 100. An effect asked for
    // behind its gate is simply not heard.
    sound.setMusicVolume(40);
    EXPECT_THAT(audio.sounding(), ElementsAre(Pair(kMarch, DoubleEq(0.4))));

    sound.toggleSound();
    sound.playSound(SOUND_POP);
    EXPECT_THAT(audio.sounding(), ElementsAre(Key(kMarch)));
    sound.setSoundVolume(100);
    sound.playSound(SOUND_POP);
    EXPECT_THAT(audio.sounding(), ElementsAre(Key(kMarch), Key(kPop)));
}

TEST_F(Sounds, AMissingAssetIsReportedAndStaysSilent) {
    // Listing the faults logs nothing; the error comes with the first attempt to play.
    EXPECT_THAT(sound.faults(), ElementsAre(HasSubstr("lost.ogg")));
    EXPECT_THAT(errors.take(), IsEmpty());
    // Four calls give one error: the second try at the lost sound is not told again, and an
    // unlisted id and kNoSound pass in silence.
    for (const int id : std::vector<int>{SOUND_LOST, SOUND_UNLISTED, kNoSound, SOUND_LOST})
        sound.playSound(id);
    EXPECT_THAT(audio.sounding(), IsEmpty());
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("own/sounds/lost.ogg")))
        << "told once, when it is wanted";
}

TEST_F(Sounds, AHoverSoundPlaysOnceUntilThePointerLeavesAndRingsOutFromALoneButton) {
    HoverSound two{sound, SOUND_POP, {"play", "help"}};
    two.moved("play");
    two.moved("play");
    two.moved("help");  // nothing has been left in between
    EXPECT_EQ(audio.timesPlayed(kPop), 1);
    two.left("help");
    EXPECT_THAT(audio.sounding(), IsEmpty());
    // Moving onto the backdrop uses up the chance although nothing sounds, so the play button is
    // silent until something has been left.
    two.moved("backdrop");
    two.moved("play");
    EXPECT_EQ(audio.timesPlayed(kPop), 1);  // it had its chance over the backdrop
    two.left("backdrop");
    two.moved("play");
    EXPECT_EQ(audio.timesPlayed(kPop), 2);

    HoverSound one{sound, SOUND_HUM, {"next"}};
    one.moved("next");
    // With a single button, leaving does not cut the sound off. Coming back finds the loop still
    // sounding, so it is not started a second time.
    one.left("next");
    EXPECT_THAT(audio.sounding(), testing::Contains(Key(kHum)));
    one.moved("next");
    EXPECT_EQ(audio.timesPlayed(kHum), 1);
}

}  // namespace
}  // namespace merrimix
