/*
 * Plays rows of small effect tables by name through playNamed, with a SoundController that plays
 * into a RecordingAudio, and checks which sounds are left sounding. The sounds all loop, so one
 * that is missing was stopped and did not merely run out.
 */
#include "play/effects.h"

#include <gmock/gmock.h>

#include "sound/sound_controller.h"
#include "tests/stage/bench.h"
#include "tools/rehearse/sounding.h"

namespace merrimix {
namespace {

enum { kFire = 1, kRain, kDoor };

class Effects : public StageBench {
protected:
    RecordingAudio audio;
    // Members are initialised in the order they are declared, so this one has the files in place
    // before the controller below is built on them. The comma expression exists for its calls; the
    // value true is just something to store.
    const bool added_ = (files.add("game/sounds/fire.ogg"), files.add("game/sounds/rain.ogg"),
                         files.add("game/sounds/door.ogg"), true);
    SoundController sound{
        audio,
        files,
        {"game"},
        {.sounds = {{kFire, "fire", 1, kLoop}, {kRain, "rain", 1, kLoop}, {kDoor, "door", 1, kLoop}}}};
};

TEST_F(Effects, AStoppableRowIsStoppedByStopAndItsNameWhereNoEarlierRowAnswersToThatName) {
    constexpr EffectName kTable[] = {
        {"stopRain", kDoor, EffectName::Stop},  // an earlier row of the name is the one that answers
        {"fire", kFire, EffectName::Stoppable},
        {"rain", kRain, EffectName::Stoppable},
        {"door", kDoor},
    };
    for (const char* name : {"fire", "rain", "door"}) EXPECT_TRUE(playNamed(sound, kTable, name)) << name;
    EXPECT_THAT(audio.sounding(), testing::AllOf(sounding("fire"), sounding("rain"), sounding("door")));

    EXPECT_TRUE(playNamed(sound, kTable, "stopFire"));
    // The first row answers to this name and stops the door, so the rain goes on although its own
    // row is stoppable.
    EXPECT_TRUE(playNamed(sound, kTable, "stopRain"));
    EXPECT_THAT(audio.sounding(), testing::AllOf(testing::Not(sounding("fire")), sounding("rain"),
                                                 testing::Not(sounding("door"))));

    // Only "stop" and the name with a capital stops it; a plain row has no such name.
    for (const char* name : {"stopfire", "stop", "Fire", "stopFire2", "stopDoor"})
        EXPECT_FALSE(playNamed(sound, kTable, name)) << name;
}

TEST_F(Effects, ARowStopsTheSoundsThatItSilencesBeforeItPlaysAndOneWithNoSoundOnlyStopsThem) {
    const EffectName kTable[] = {
        {"rain", kRain, EffectName::Play, {kFire, kDoor}},
        {"hush", kNoSound, EffectName::Play, {kDoor}},
        {"fire", kFire},
        {"door", kDoor},
    };
    // Rain comes last on purpose: fire and door are already looping when its row silences both.
    for (const char* name : {"fire", "door", "rain"}) EXPECT_TRUE(playNamed(sound, kTable, name)) << name;
    EXPECT_THAT(audio.sounding(), testing::AllOf(testing::Not(sounding("fire")), sounding("rain"),
                                                 testing::Not(sounding("door"))));

    EXPECT_TRUE(playNamed(sound, kTable, "door"));
    EXPECT_TRUE(playNamed(sound, kTable, "hush"));
    EXPECT_THAT(audio.sounding(), testing::AllOf(sounding("rain"), testing::Not(sounding("door"))));

    // What plays nothing does not become the sound to stop.
    EXPECT_TRUE(playNamed(sound, kTable, "rain"));
    EXPECT_TRUE(playNamed(sound, kTable, "hush"));
    // Rain is still the current sound here; had hush taken its place, this call would leave the
    // rain looping.
    sound.stopCurrentSound();
    EXPECT_THAT(audio.sounding(), testing::Not(sounding("rain")));
}

}  // namespace
}  // namespace merrimix
