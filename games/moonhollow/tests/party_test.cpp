#include <gmock/gmock.h>

#include <set>

#include "games/moonhollow/statics.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using moonhollow::MoonhollowStatics;

/// The order that the stall's bubble shows, once the customer may be served.
std::string openOrder(Driver& driver) {
    driver.tickUntil([&] { return driver.get("bubble").at("canAct"); }, 25 * 20);
    driver.tick(12);  // and the recipe panel has come in
    return driver.get("bubble.hint").currentLabel();
}

/// Something that is no part of the order flies back to the counter, and the customer is the sadder
/// for it; it costs no score and no happiness.
TEST(MoonhollowStall, SendsAWrongTreatBackAndSaddensTheCustomer) {
    Driver driver;
    driver.open("Moonhollow", 7);
    const std::string order = openOrder(driver);
    const std::string wrong = order == "finger" ? "candy1" : "finger1";
    const Clip* customer = nullptr;
    for (const char* who : {"quindle", "pavvo", "dorrin", "kestrin"})
        if (!driver.get(who).at("blank")) customer = &driver.get(who);
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(customer->at("normal"));
    const std::string score = driver.get("scoreText").text();
    const int happiness = driver.get("gameBar").currentFrame();
    driver.tap(wrong);
    EXPECT_FALSE(driver.get(wrong).visible);
    driver.dropOn(driver.get("orderSpot"));
    driver.tick(15);
    EXPECT_TRUE(driver.get(wrong).visible) << wrong << " stays away for " << order;
    EXPECT_EQ(driver.carried(), nullptr);
    EXPECT_TRUE(customer->at("tense"));
    EXPECT_EQ(driver.get("scoreText").text(), score);
    EXPECT_EQ(driver.get("gameBar").currentFrame(), happiness);
}

/// Each friend takes home what the stall gave them: four different treats, which they carry in at the
/// dinner.
TEST(MoonhollowStall, SendsEachFriendHomeWithTheTreatItServed) {
    Driver driver;
    driver.open("Moonhollow", 7);
    Walker(driver, "Moonhollow").walkLevel();
    ASSERT_TRUE(driver.findSymbol("Step4_Dinner_Moonhollow"));
    EXPECT_EQ(driver.get("scoreText").text(), "400");
    MoonhollowStatics& night = driver.statics<MoonhollowStatics>();
    const std::set<std::string> orders = {night.quindleOrder, night.pavvoOrder, night.dorrinOrder,
                                          night.kestrinOrder};
    EXPECT_EQ(orders.size(), 4u);
    EXPECT_FALSE(orders.contains(""));
    driver.tick(20);
    for (const char* who : {"quindle", "pavvo", "dorrin", "kestrin"}) {
        const Clip* treat = driver.find(std::string(who) + "1.mc.person.mc");
        ASSERT_NE(treat, nullptr) << who;
        EXPECT_EQ(treat->currentLabel(), *night.order(who)) << who;
    }
}

/// Those who eat from a bowl lean over the table while they eat; after the meal every friend sits behind
/// it again, whatever each ate.
TEST(MoonhollowDinner, SeatsEveryFriendBehindTheTableAfterTheMeal) {
    Driver driver;
    driver.open("Moonhollow", 7);
    Walker(driver, "Moonhollow").walkLevel();
    ASSERT_TRUE(driver.findSymbol("Step4_Dinner_Moonhollow"));
    // On until the parents come in.
    ASSERT_TRUE(Walker(driver, "Moonhollow").solveUntil([&] { return !driver.get("dad").at("blank"); }, 40));
    const Clip& table = driver.get("table");
    const Clip& room = *table.parent();
    for (const char* who : {"quindle", "pavvo", "dorrin", "kestrin"})
        EXPECT_LT(room.indexOf(driver.get(who)), room.indexOf(table))
            << who << " ate " << *driver.statics<MoonhollowStatics>().order(who);
}

/// The party's box replays the stall from a full clock, and the friends order anew.
TEST(MoonhollowDance, ReplayStartsTheStallAgainWithNoOrders) {
    Driver driver;
    driver.open("Moonhollow");
    MoonhollowStatics& night = driver.statics<MoonhollowStatics>();
    night.quindleOrder = "soup1";
    night.pavvoOrder = "candy2";
    night.lTime = 200;
    night.totalScore.at(4) = 1000;
    driver.game().openLevel(9);
    ASSERT_TRUE(driver.tickUntil([&] { return night.clickLevelup; }, 25 * 20));
    EXPECT_EQ(driver.get("gameBar").currentFrame(), 100);
    driver.tap("btnReplay");
    driver.tick(2);
    ASSERT_TRUE(driver.findSymbol("Step4_Moonhollow"));
    EXPECT_EQ(driver.get("txtTime").text(), "05:00");
    EXPECT_EQ(driver.get("scoreText").text(), "0");
    EXPECT_EQ(night.quindleOrder, "");
    EXPECT_EQ(night.pavvoOrder, "");
}

}  // namespace
}  // namespace merrimix
