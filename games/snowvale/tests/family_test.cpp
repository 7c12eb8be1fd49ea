#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "tools/rehearse/sounding.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using testing::Not;

TEST(SnowvaleFamily, BrindoLaughsWithTheFamilyUntilTheyAllStop) {
    Driver driver;
    driver.open("Snowvale", 10);
    Walker(driver, "Snowvale").solve(9);  // up to the ride with Quindle
    ASSERT_TRUE(driver.tickUntil([&] {
        return std::ranges::any_of(driver.audio.sounding(), [](const auto& play) {
            return play.first.find("brindo-laugh") != std::string::npos;
        });
    }));
    driver.tick(10);
    EXPECT_THAT(driver.audio.sounding(), sounding("brindo-laugh"));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleH").at("canAct"); }));
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("brindo-laugh")));
    EXPECT_EQ(driver.get("bubbleH.hint").currentLabel(), "fr_pickBoth");
}

// Santa's arm goes to and fro as he holds a parent's present out; a press on it as it is drawn takes it,
// wherever his arm has it.
TEST(SnowvaleFamily, ThePresentSantaHoldsOutIsTakenWhereItIsDrawn) {
    for (const int wait : {0, 6, 12, 18, 24, 30}) {
        SCOPED_TRACE(wait);
        Driver driver;
        driver.open("Snowvale", 10);
        Walker(driver, "Snowvale").solve(4);  // up to the first parent's present, out of his sack
        ASSERT_TRUE(driver.tickUntil([&] {
            return driver.get("santa2").currentLabel().starts_with("ExpNormal") &&
                   driver.get("bubbleH").at("canAct");
        }));
        driver.tick(wait);
        // the present in his hands, not the one in Quindle's bubble
        const std::optional<Rect> drawn =
            driver.drawnNear("gift-box-wrapped", driver.get("santa2").bounds().centre());
        ASSERT_TRUE(drawn);
        driver.tapAt({drawn->x + 0.3 * drawn->width, drawn->centre().y});
        EXPECT_NE(driver.carried(), nullptr);
    }
}

// Brindo, who cannot open his present, holds it up beside his face and not in his lap, where it read as his
// to keep; a press on it as it is drawn takes it, wherever his arm has it.
TEST(SnowvaleFamily, ThePresentBrindoHoldsUpIsTakenWhereItIsDrawn) {
    for (const int wait : {0, 8, 16, 24}) {
        SCOPED_TRACE(wait);
        Driver driver;
        driver.open("Snowvale", 10);
        std::optional<Rect> brindo, drawn, zone;
        WalkOptions options;
        options.tapping = [&](int, const Clip& thing) {
            if (thing.name != "hitPlacePickBrindoGift") return;
            driver.tick(wait);
            brindo = driver.get("straller.brindo").bounds();
            drawn = driver.drawnNear("gift-box-wrapped", brindo->centre());
            zone = thing.bounds();
        };
        ASSERT_TRUE(Walker(driver, "Snowvale", options).solveUntil([&] { return brindo.has_value(); }, 40));
        ASSERT_TRUE(drawn);
        EXPECT_LT(drawn->y, brindo->centre().y);  // its top in the upper half of him
        EXPECT_TRUE(zone->contains(drawn->centre()));
    }
}

TEST(SnowvaleMorning, WakesQuindleOnlyByRubsOverHer) {
    Driver driver;
    driver.open("Snowvale", 11);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleD").at("canAct"); }));
    driver.rub(driver.get("tree"));
    driver.rub(driver.get("tree"));
    EXPECT_EQ(driver.get("bubbleD.hint").currentLabel(), "fr_wakeUp");
    driver.rub(driver.get("hitPlaceWakeUp"));
    EXPECT_TRUE(driver.get("bubbleD").at("canAct"));
    driver.rub(driver.get("hitPlaceWakeUp"));
    EXPECT_EQ(driver.get("quindle2").currentLabel(), "ExpNormalWake");
    EXPECT_EQ(driver.get("scoreText").text(), "100");
}

// She wakes to a rub over her, so her dad's bubble shows a hand going to and fro over her and no tapping
// finger.
TEST(SnowvaleMorning, TheDadsBubbleShowsARubAndNoTap) {
    Driver driver;
    driver.open("Snowvale", 11);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleD").at("canAct"); }));
    Picture shown;
    driver.get("bubbleD").paint(Painter{shown});
    std::set<std::string> drawings;
    for (const Stroke& stroke : shown)
        if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what)) drawings.insert((*drawing)->name);
    EXPECT_THAT(drawings, testing::Contains("stroking-palm"));
    EXPECT_THAT(drawings, Not(testing::Contains("tap-finger")));
}

}  // namespace
}  // namespace merrimix
