// What a level is made of is read as it starts and let go once it has gone, so that a child who plays
// on does not carry every level that she has played.

#include <gmock/gmock.h>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

TEST(LevelMemory, ALevelLeftBehindIsLetGoAndIsReadAgainTheSame) {
    Driver driver;
    driver.open("Sample", 1);
    driver.tick();
    const Picture first = driver.stage().picture();
    const Point pointer = driver.stage().pointer().position();
    const std::weak_ptr<const Symbol> scene = driver.findSymbol("Step1_Sample")->sharedSymbol();

    Walker(driver, "Sample").walkLevel();
    driver.tick(5);
    EXPECT_TRUE(scene.expired());

    driver.app().openLevel(1);
    driver.stage().pointer().move(pointer);  // the cursor's hand, where it was
    driver.tick();
    EXPECT_NE(driver.findSymbol("Step1_Sample")->sharedSymbol(), scene.lock());
    EXPECT_TRUE(driver.stage().picture() == first);
}

}  // namespace
}  // namespace merrimix
