#include <gmock/gmock.h>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

constexpr int kParty = 11;

// Corwy and Dorrin, whose bubbles show them going to the mummy's box, are put down on the box as well as
// on the floor beside it where each stands, where only the floor took them.
TEST(GrimspireParty, TheyArePutDownOnTheMummysBoxTheirBubblesShow) {
    Driver driver;
    driver.open("Grimspire", kParty);
    driver.tick(2);
    const Point box = driver.get("box").bounds().centre();
    for (const char* zone : {"hitCorwy2", "hitDorrin1"})
        EXPECT_TRUE(driver.get(zone).pressArea().contains(box)) << zone;
}

}  // namespace
}  // namespace merrimix
