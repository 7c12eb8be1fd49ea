#include <gmock/gmock.h>

#include <map>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

constexpr int kPotionKitchen = 10;

// When the witch's magic starts by itself, Quindle's wish for it is over: the hint hand goes, and a
// later tap on the witch neither scores nor brings the ghost back.
TEST(GrimspirePotionKitchen, MagicThatStartsByItselfEndsTheWishForIt) {
    Driver driver;
    driver.open("Grimspire", kPotionKitchen);
    Walker walker(driver, "Grimspire");
    walker.solve(2);  // the kitchen door, and the store room's
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("ghost").currentLabel() == "goAnim"; }, 25 * 30));
    EXPECT_EQ(driver.get("hand1").currentFrame(), 1);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("ghost").currentLabel() == "blank"; }, 200));
    const std::string score = driver.get("scoreText").text();
    driver.tapAt(driver.get("hitWitch1").bounds().centre());
    driver.tick(20);
    EXPECT_EQ(driver.get("ghost").currentLabel(), "blank");
    EXPECT_EQ(driver.get("scoreText").text(), score);
}

// Those whom a bubble sends to the kitchen door, or to the cauldron for a turn at the candy, are put down
// where it shows them: on the door, or on the cauldron, as well as where the hint hand points beside them.
TEST(GrimspirePotionKitchen, TheChildrenArePutDownWhereTheBubbleShows) {
    Driver driver;
    driver.open("Grimspire", kPotionKitchen);
    Walker walker(driver, "Grimspire");
    const auto asking = [&](std::string_view wish) -> const char* {
        for (const char* bubble : {"bubbleH", "bubbleL", "bubbleJ"})
            if (driver.askedIn(bubble) == wish) return bubble;
        return nullptr;
    };
    const auto scored = [&](const char* score) {
        return [&driver, score] { return driver.get("scoreText").text() == score; };
    };
    ASSERT_TRUE(walker.solveUntil(scored("1300"), 40));  // the potion is stirred
    ASSERT_TRUE(driver.tickUntil([&] { return asking("pickUs1"); }, 25 * 20));
    driver.tap("hitJodi1");
    ASSERT_NE(driver.carried(), nullptr);
    driver.tapAt(driver.get("doorMc").bounds().centre());
    driver.tick(2);
    EXPECT_EQ(driver.carried(), nullptr);

    ASSERT_TRUE(walker.solveUntil(scored("1500"), 10));  // the witch has begun the game
    ASSERT_TRUE(driver.tickUntil([&] { return asking("pickMe"); }, 25 * 20));
    const std::string bubble = asking("pickMe");
    driver.tap(bubble == "bubbleL" ? "corwy3" : bubble == "bubbleJ" ? "prl3" : "quindle3");
    ASSERT_NE(driver.carried(), nullptr);
    driver.tapAt(driver.get("pot1").bounds().centre());
    driver.tick(2);
    EXPECT_EQ(driver.carried(), nullptr);
}

// The bowl that each child asks for in turn is drawn with the sweets that are left in it: three, then two,
// then one, where every bubble showed two.
TEST(GrimspirePotionKitchen, TheBowlInTheBubbleHoldsWhatIsLeft) {
    Driver driver;
    driver.open("Grimspire", kPotionKitchen);
    Walker walker(driver, "Grimspire");
    std::vector<int> shown;
    for (int answers = 0; answers < 60 && shown.size() < 3; ++answers, walker.solve(1)) {
        const auto asksForCandy = [&]() -> const Clip* {
            for (const char* bubble : {"bubbleH", "bubbleL", "bubbleJ"}) {
                const Clip* open = driver.findOutermost(bubble);
                if (open && open->currentLabel() == "canAct" &&
                    open->child("hint").currentLabel() == "wantCandy")
                    return &open->child("hint");
            }
            return nullptr;
        };
        if (!driver.tickUntil([&] { return asksForCandy() != nullptr; }, 120)) continue;
        const Clip& bowl = asksForCandy()->child("bowlLeft");
        EXPECT_EQ(bowl.currentFrame(), driver.get("candy").currentFrame());
        shown.push_back(bowl.currentFrame());
    }
    EXPECT_THAT(shown, testing::ElementsAre(1, 2, 3));
}

// Asked to the fire and to the kitchen door, the three see its ring clear of the white frame round them,
// where the hand points as she takes them; they are set down by a drop on that ring, as the hand then points
// at it.
TEST(GrimspirePotionKitchen, TheRingWhereTheThreeGoStandsClearOfTheirFrame) {
    Driver driver;
    driver.open("Grimspire", kPotionKitchen);
    const std::map<std::string, std::string> rings{{"hitJodi", "spotFire"}, {"hitJodi1", "spotKitchenDoor"}};
    std::vector<std::string> taken;
    WalkOptions options;
    options.tapping = [&](int, const Clip& thing) {
        const auto ring = rings.find(thing.name);
        if (ring == rings.end()) return;
        driver.tick(20);  // the frame at its widest breath
        const Clip& spot = driver.get(ring->second);
        EXPECT_TRUE(spot.visible) << ring->second;
        EXPECT_FALSE(spot.bounds().overlaps(driver.get("hand1").bounds())) << ring->second;
        taken.push_back(ring->second);
    };
    options.dropping = [&](int, const Clip& place) {
        if (driver.carried() && driver.carried()->name == "Djodi1") {
            EXPECT_TRUE(place.name.starts_with("spot")) << place.name;
        }
    };
    Walker walker(driver, "Grimspire", options);
    walker.walkLevel();
    EXPECT_THAT(taken, testing::ElementsAre("spotFire", "spotKitchenDoor"));
}

}  // namespace
}  // namespace merrimix
