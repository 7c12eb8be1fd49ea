#include <gmock/gmock.h>

#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "games/moonhollow/statics.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using moonhollow::MoonhollowStatics;
using testing::IsEmpty;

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

/// Before anything of a made treat is on the plate, the hint hand points at its first part: a bowl from
/// the pile for a soup, the eyeball of its colour for an eye treat.
TEST(MoonhollowStall, PointsAtTheFirstPartOfEachTreat) {
    const std::map<std::string, std::string> firstPart = {
        {"soup1", "bowl"}, {"soup2", "bowl"}, {"green", "green"}, {"red", "red"}, {"blue", "blue"}};
    std::set<std::string> seen;
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        Driver driver(seed);
        driver.open("Moonhollow", 7);
        const std::string order = openOrder(driver);
        const auto part = firstPart.find(order);
        if (part == firstPart.end()) continue;  // a finger or a candy is only handed over
        seen.insert(order);
        ASSERT_TRUE(driver.tickUntil([&] { return driver.get("hand1").pointsAt() != nullptr; }, 25 * 5))
            << order;
        EXPECT_EQ(driver.get("hand1").pointsAt(), &driver.get(part->second)) << order;
    }
    EXPECT_GE(seen.size(), 2u);
}

/// The bubble of a treat made on the plate asks for its steps one by one, as the counter then stands: the
/// first part onto the empty plate, then what goes on it, and only once it is made the treat to the customer.
TEST(MoonhollowStall, TheOrdersBubbleShowsTheStepToTakeNext) {
    std::set<std::string> seen;
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        Driver driver(seed);
        driver.open("Moonhollow", 7);
        const std::string order = openOrder(driver);
        const bool eye = order == "green" || order == "red" || order == "blue";
        if (!eye && order != "soup1" && order != "soup2") continue;
        seen.insert(eye ? "eye" : "soup");
        const auto step = [&] { return driver.get("bubble.hint.step").currentFrame(); };
        EXPECT_EQ(step(), 1) << order;
        driver.tap(eye ? order : "bowl");
        driver.dropOn(driver.get("hitPlate"));
        driver.tick(2);
        EXPECT_EQ(step(), 2) << order;
        if (!eye) continue;
        driver.tap("ball");
        driver.dropOn(driver.get("hitBowl"));
        driver.tick(2);
        EXPECT_EQ(step(), 3) << order;
        EXPECT_NE(driver.find("bubble.hint.step.who"), nullptr) << order;
    }
    EXPECT_EQ(seen.size(), 2u);
}

/// Of the fingers, sweets and lollipops that lie alike on the shelf, just one glows while one of them is
/// ordered, as its bubble shows it; it stops once the order is served.
TEST(MoonhollowStall, SetsApartTheOneOfAlikeTreatsThatIsOrdered) {
    const std::map<std::string, std::vector<std::string>> alike = {
        {"finger", {"finger1", "finger2", "finger3", "finger4", "finger5"}},
        {"candy1", {"candy1", "candy2"}},
        {"candy2", {"candy3", "candy4", "candy5"}}};
    std::set<std::string> seen;
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        Driver driver(seed);
        driver.open("Moonhollow", 7);
        const std::string order = openOrder(driver);
        std::vector<std::string> glowing;
        for (const auto& [kind, treats] : alike)
            for (const std::string& treat : treats)
                if (driver.get(treat).glow.radius > 0) glowing.push_back(treat);
        const auto group = alike.find(order);
        if (group == alike.end()) {
            EXPECT_THAT(glowing, IsEmpty()) << order;
            continue;
        }
        seen.insert(order);
        ASSERT_THAT(glowing, testing::ElementsAre(group->second.front())) << order;
        driver.tap(glowing.front());
        driver.dropOn(driver.get("orderSpot"));
        driver.tick(2);
        for (const std::string& treat : group->second) EXPECT_EQ(driver.get(treat).glow.radius, 0) << treat;
    }
    EXPECT_GE(seen.size(), 2u);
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

/// The rightmost column in which `who` is drawn over the scene, the props in the hands included: what
/// changes when it is hidden.
int rightmostDrawn(Driver& driver, const std::string& who) {
    const std::vector<std::optional<Colour>> drawn = driver.drawnBy(who);
    int rightmost = -1;
    for (int y = 0; y < 480; ++y)
        for (int x = rightmost + 1; x < 800; ++x)
            if (drawn[static_cast<std::size_t>(y * 800 + x)]) rightmost = x;
    return rightmost;
}

/// Dad and then Mum each hold a glass out towards the child it is for, and the bubble shows that glass
/// alone: a press on the glass in the hand must take it, so each press area reaches as far as the
/// glass held out.
TEST(MoonhollowDinner, TakesEachGlassFromTheHandThatHoldsItOut) {
    Driver driver;
    driver.open("Moonhollow", 8);
    Walker walker(driver, "Moonhollow");
    for (const auto& [bubble, holder, zone] :
         {std::tuple{"bubbleD", "dad", "hitDad"}, {"bubbleM", "mom", "hitMom"}}) {
        const std::string hint = std::string(bubble) + ".hint";
        ASSERT_TRUE(walker.solveUntil([&] { return driver.get(hint).at("wantGlass"); }, 20)) << holder;
        driver.tick(25);  // the bubble is up, and the glass held out
        const int glass = rightmostDrawn(driver, holder);
        ASSERT_GE(glass, 0) << holder << " is drawn nowhere";
        const Rect press = driver.get(zone).pressArea();
        EXPECT_GE(press.x + press.width, glass) << holder << "'s glass lies beyond the press area";
        walker.solve(1);
    }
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
