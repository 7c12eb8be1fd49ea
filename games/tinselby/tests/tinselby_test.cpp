#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "play/level_clock.h"
#include "tools/rehearse/sounding.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using testing::Contains;
using testing::Each;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

/// A level that is under way, with its first request answered.
class TinselbyLevel : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        driver.open("Tinselby", GetParam());
        Walker(driver, "Tinselby").solve(1);
        driver.tick(2);
    }
    std::string time() { return driver.get("txtTime").text(); }

    Driver driver;
};

TEST_P(TinselbyLevel, RunsOutToTheLoseScreenAndThenTheMenu) {
    driver.tickUntil([&] { return driver.findSymbol("YouLose_") != nullptr; }, 10000);
    EXPECT_EQ(driver.get("finalScore").text(), "100");
    driver.tick(81);
    EXPECT_EQ(driver.app().hub().game(), nullptr);
    EXPECT_THAT(driver.audio.sounding(), IsEmpty());
}

TEST_P(TinselbyLevel, CanBeMutedAndLeftAndStartsAfreshWithSound) {
    driver.tap("soundBn.s1");
    driver.tap("soundBnEffects.s3");
    driver.tick(300);
    EXPECT_THAT(driver.audio.sounding(), Each(Pair(testing::_, 0)));

    driver.tap("btn_back");
    EXPECT_THAT(driver.audio.sounding(), IsEmpty());
    driver.tap("Tinselby");
    driver.tap("BtnPlay");
    driver.tap("btnStart");
    EXPECT_TRUE(driver.findSymbol("Step1_Tinselby"));
    EXPECT_EQ(driver.get("scoreText").text(), "0");
    EXPECT_THAT(driver.audio.sounding(), Contains(Pair(HasSubstr("music"), Gt(0))));
}

INSTANTIATE_TEST_SUITE_P(Each, TinselbyLevel, testing::Values(1, 2, 3, 4));

// Where her bubble's tail comes from the other side, the picture in it still reads as drawn: a place
// on her right stays on the right of the bubble, and one on her left has a picture of its own.
TEST(TinselbyBubbles, KeepTheirPicturesAsDrawnWhenTheirTailTurns) {
    for (const int level : {2, 4}) {
        Driver driver;
        driver.open("Tinselby", level);
        const Clip& bubble = driver.get("bubble");
        ASSERT_TRUE(Walker(driver, "Tinselby").solveUntil([&] { return bubble.scaleX < 0; }, 60)) << level;
        EXPECT_GT(bubble.scaleX * driver.get("bubble.hint").scaleX, 0) << level;
    }
}

TEST(TinselbyMoods, WorsenWithWaitingAndWrongDropsAndEndWithTheAnswer) {
    Driver driver;
    driver.open("Tinselby", 1);
    const Clip& baby = driver.get("baby");
    const auto sobbing = sounding("sob");
    driver.tick(30);
    for (const char* mood : {"normal6", "watch6", "tense6", "sobbing6", "tense6"}) {
        EXPECT_EQ(baby.currentLabel(), mood);
        driver.tick(60);
    }
    EXPECT_THAT(driver.audio.sounding(), sobbing);

    Walker(driver, "Tinselby").solve(1);
    driver.tick(30);
    EXPECT_EQ(baby.currentLabel(), "normal2");
    EXPECT_THAT(driver.audio.sounding(), Not(sobbing));

    const int happiness = driver.get("gameBar").currentFrame();
    driver.tap("grapes");
    driver.tap("btnPause");  // with something in the hand this is only a wrong drop
    EXPECT_FALSE(driver.findSymbol("PauseScreen_"));
    EXPECT_EQ(baby.currentLabel(), "tense2");
    EXPECT_EQ(driver.get("gameBar").currentFrame(), happiness - 2);
}

TEST(TinselbyBox, ShowsTheFaceOfTheGradeThatTheClockGives) {
    Driver driver;
    driver.open("Tinselby", 1);
    Walker walker(driver, "Tinselby");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("scoreText").text() == "2500"; }, 40));
    driver.tick(25 * 100);  // so that the last answer comes late
    walker.solve(1);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("levelUp").at("end"); }, 200));
    const int secondsLeft = std::stoi(driver.get("levelUp.scoreBox.happyScore").text()) / 5;
    ASSERT_EQ(grade(secondsLeft), 2);
    EXPECT_EQ(driver.get("levelUp.scoreBox.mySmiley").currentFrame(), grade(secondsLeft));
    EXPECT_EQ(driver.game().statics.star, grade(secondsLeft));
}

}  // namespace
}  // namespace merrimix
