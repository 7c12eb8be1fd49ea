#include <gmock/gmock.h>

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

}  // namespace
}  // namespace merrimix
