#include <gmock/gmock.h>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

constexpr int kPartyGames = 8;

// Her balloon has burst in her face, and only stroking it comforts her: nine strokes do nothing that
// shows, the tenth answers her.
TEST(GrimspirePartyGames, TenStrokesComfortHer) {
    Driver driver;
    driver.open("Grimspire", kPartyGames);
    Walker walker(driver, "Grimspire");
    walker.solve(5);  // up to the pump that bursts her balloon
    ASSERT_TRUE(
        driver.tickUntil([&] { return driver.get("bubbleH.hint").currentLabel() == "moveHand"; }, 600));
    const Clip& face = driver.get("hitFace");
    const Point middle = face.bounds().centre();
    const auto stroke = [&](int count) {
        for (int i = 0; i < count; ++i) {
            driver.stage().pointer().move(middle + Point{i % 2 ? 12.0 : -12.0, 0});
            driver.tick();
        }
    };
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleH").currentLabel() == "canAct"; }, 30));
    const std::string before = driver.get("scoreText").text();
    stroke(9);
    EXPECT_EQ(driver.get("scoreText").text(), before);
    stroke(1);
    EXPECT_EQ(std::stoi(driver.get("scoreText").text()), std::stoi(before) + 100);
}

}  // namespace
}  // namespace merrimix
