#include <gmock/gmock.h>

#include "flow/game.h"
#include "tools/rehearse/driver.h"

// The levels that each game sets at each moment, music and effects in percent.

namespace merrimix {
namespace {

using Levels = std::pair<int, int>;

enum class Toggles { OnWelcome, OnInstructions, OnSettings, InLevel };

struct GameVolumes {
    const char* game;
    Levels welcome, activated, resumed, switchedOn;
    Toggles toggles;
};

Levels levelsOf(Driver& driver) {
    return {driver.game().sound.musicLevel(), driver.game().sound.soundLevel()};
}

class Volumes : public testing::TestWithParam<GameVolumes> {
protected:
    const GameVolumes& row = GetParam();
};

TEST_P(Volumes, AtTheWelcomeAndBackFromTheBackground) {
    Driver driver;
    driver.open(row.game);
    EXPECT_EQ(levelsOf(driver), row.welcome);
    driver.signal(Signal::Deactivate);
    driver.tick(10);
    EXPECT_EQ(levelsOf(driver), Levels(0, 0));
    driver.signal(Signal::Activate);
    driver.tick();
    EXPECT_EQ(levelsOf(driver), row.activated);
}

TEST_P(Volumes, AfterAPauseInALevel) {
    Driver driver;
    driver.open(row.game, 1);
    driver.tick(50);
    driver.signal(Signal::Deactivate);
    driver.tick(10);
    driver.signal(Signal::Activate);
    driver.tick(10);
    EXPECT_EQ(levelsOf(driver), Levels(0, 0)) << "while the pause screen shows";
    driver.tap(driver.find("btnPlay") ? "btnPlay" : "BtnPlay");
    driver.tick();
    EXPECT_EQ(levelsOf(driver), row.resumed);
}

TEST_P(Volumes, WhenTheTogglesAreSwitchedBackOn) {
    Driver driver;
    if (row.toggles == Toggles::InLevel) {
        driver.open(row.game, 1);
        driver.tick(50);
    } else {
        driver.open(row.game);
        driver.tick(50);
        if (row.toggles == Toggles::OnInstructions) driver.tap("BtnInstruction");
        if (row.toggles == Toggles::OnSettings) driver.tap("BtnSetting");
        driver.tick(25);
    }
    for (const char* off : {"soundBn.s1", "soundBnEffects.s3"}) driver.tap(off);
    EXPECT_EQ(levelsOf(driver), Levels(0, 0));
    for (const char* on : {"soundBn.s2", "soundBnEffects.s4"}) driver.tap(on);
    EXPECT_EQ(levelsOf(driver), row.switchedOn);
}

// Back from the instructions is a welcome of its own; Play Again leaves the levels as they were.
TEST(SpookfairVolumes, TheWelcomeSetsItsLevelsByWhereItIsReachedFrom) {
    Driver driver;
    driver.open("Spookfair");
    driver.tick(25);
    driver.tap("BtnInstruction");
    driver.tick(25);
    driver.tap("BtnBack");
    driver.tick();
    EXPECT_EQ(levelsOf(driver), Levels(50, 100));

    driver.game().sound.setMusicVolume(30);
    driver.game().createYouLose();
    driver.tick(25);
    driver.tap("BtnPlayAgain");
    driver.tick();
    EXPECT_EQ(levelsOf(driver), Levels(30, 100));
}

INSTANTIATE_TEST_SUITE_P(
    Games, Volumes,
    testing::Values(
        GameVolumes{"Tinselby", {80, 80}, {40, 100}, {40, 100}, {40, 100}, Toggles::OnWelcome},
        GameVolumes{"Snowvale", {80, 80}, {80, 80}, {40, 100}, {40, 100}, Toggles::OnSettings},
        // Its welcome sets none either: the music keeps the sound controller's first 70.
        GameVolumes{"Crumbleton", {70, 70}, {40, 100}, {80, 80}, {70, 70}, Toggles::OnInstructions},
        // No volume is set on the way to its welcome, but its toggles set theirs as they are built.
        GameVolumes{"Chimeborn", {80, 70}, {80, 100}, {80, 80}, {80, 70}, Toggles::OnWelcome},
        GameVolumes{"Spookfair", {80, 80}, {40, 100}, {50, 100}, {50, 100}, Toggles::InLevel}),
    [](const auto& row) { return std::string(row.param.game); });

}  // namespace
}  // namespace merrimix
