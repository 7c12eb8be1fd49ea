#include <gmock/gmock.h>

#include <set>

#include "flow/game.h"
#include "games/grimspire/statics.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using grimspire::GrimspireStatics;

constexpr int kHall = 13;

// The back key in the middle of the hall leaves nothing sounding, and the next game begins with the
// teacher's knock again.
TEST(GrimspireHall, BackKeyLeavesItSilentAndTheNextGameBeginsAfresh) {
    Driver driver;
    driver.open("Grimspire", kHall);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("knockMc").currentFrame() == 2; }, 200));
    driver.signal(Signal::Back);
    driver.tick();
    EXPECT_TRUE(driver.audio.sounding().empty());
    driver.open("Grimspire", kHall);
    EXPECT_TRUE(driver.tickUntil([&] { return driver.get("knockMc").currentFrame() == 2; }, 200));
}

// The welcome's Play leads into the hall with no card, and every hall of a new game begins with the
// teacher's knock, however far the last game went.
TEST(GrimspireHall, EveryGameBeginsWithTheTeachersVisit) {
    Driver driver;
    driver.open("Grimspire");
    auto& statics = driver.statics<GrimspireStatics>();
    EXPECT_EQ(statics.currentLevel, 7);
    statics.openDoor = true;
    statics.doorArr.clear();
    driver.game().createWelcome();
    driver.tick(30);
    driver.tap("BtnPlay");
    driver.tick(2);
    ASSERT_TRUE(driver.findSymbol("Step13_Grimspire"));
    EXPECT_EQ(statics.currentLevel, kHall);
    EXPECT_FALSE(statics.openDoor);
    EXPECT_EQ(statics.doorArr, (std::vector<std::string>{"door1", "door2", "door4", "door3", "door6"}));
    EXPECT_TRUE(driver.tickUntil([&] { return driver.get("knockMc").currentFrame() == 2; }, 200));
}

// As soon as someone knocks, the hand points at the great door and a tap opens it: the child is not left
// for seconds with a knocking door that nothing shows and a tap does not open.
TEST(GrimspireHall, TheKnockingDoorOpensToATapFromTheFirstKnock) {
    Driver driver;
    driver.open("Grimspire", kHall);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("knockMc").currentFrame() == 2; }, 200));
    EXPECT_EQ(driver.get("hand1").currentFrame(), 11);
    driver.tap("door5");
    EXPECT_NE(driver.get("door5").currentFrame(), 1);
    EXPECT_TRUE(driver.tickUntil([&] { return driver.get("mam2").currentLabel() != "blank"; }, 200));
}

// The teacher's bubble, which asks to be taken back out, stays shut while she is not yet in the hall:
// it opened with the scene and showed her and the door over the knock.
TEST(GrimspireHall, TheTeachersBubbleStaysShutUntilSheAsks) {
    Driver driver;
    driver.open("Grimspire", kHall);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("knockMc").currentFrame() == 2; }, 200));
    driver.tick(30);
    EXPECT_EQ(driver.get("bubbleM").currentFrame(), 1);
}

// The teacher and then Quindle, carried to a door, show its sill ringed while they are carried, and are set
// down on that ring where it lies on the hall's floor below the door, as on the door itself.
TEST(GrimspireHall, TheOneCarriedToADoorIsSetDownOnTheRingOnItsSill) {
    Driver driver;
    driver.open("Grimspire", kHall);
    Walker walker(driver, "Grimspire");
    const auto asks = [&](const char* bubble) { return driver.askedIn(bubble) == "pickMe"; };
    const auto setDownBelowTheDoor = [&](const char* who, const std::string& door) {
        driver.tap(who);
        ASSERT_NE(driver.carried(), nullptr) << who;
        const Clip& sill = driver.get("spotDoor" + door.substr(door.size() - 1));
        EXPECT_TRUE(sill.visible) << who;
        const Rect ring = sill.bounds();
        ASSERT_GT(ring.bottom() - 4, driver.get(door).bounds().bottom()) << who;
        driver.tapAt({ring.centre().x, ring.bottom() - 4});
        driver.tick(2);
        EXPECT_EQ(driver.carried(), nullptr) << who;
        EXPECT_FALSE(sill.visible) << who;
    };
    walker.solve(1);  // lets the teacher in
    ASSERT_TRUE(driver.tickUntil([&] { return asks("bubbleM"); }, 600));
    setDownBelowTheDoor("mam2", "door5");
    walker.solve(1);  // opens the door that Quindle asks for
    ASSERT_TRUE(driver.tickUntil([&] { return asks("bubble"); }, 200));
    auto& statics = driver.statics<GrimspireStatics>();
    setDownBelowTheDoor("quindle", statics.doorArr1.back());
}

// Whoever is carried is put down where she then stands, and a press is taken over what it presses: a
// place that lay a step beside its drawing took the drop on a friend standing there, or a tap beside the
// one who was meant.
TEST(GrimspireRooms, EachPlaceToPressOrDropOnLiesOverWhatItStandsFor) {
    struct Place {
        int room;
        const char* zone;
        const char* what;  ///< the one who stands there after the drop, or the thing pressed
    };
    constexpr Place kPlaces[] = {
        // Face painting: the ghost balloon, the painter's table and stool, the chairs at the long table.
        {7, "hitQuindleBaloon", "quindle2"},
        {7, "hitPavvo", "corwy3"},
        {7, "hitMan", "man1"},
        {7, "hitTable", "pavvo4"},
        {7, "hitQuindleChair", "quindle4"},
        {7, "hitQuindleChair", "corwy4"},
        {7, "hitQuindle1", "quindle4"},
        {7, "hitCorwyChair", "corwy4"},
        {7, "hitPavvo1", "pavvo5"},
        // The party games: back from the board, each in her own place in the line; the three at a table; the
        // man in his corner.
        {8, "hitQuindle", "quindle4"},
        {8, "hitCorwy", "corwy4"},
        {8, "hitPavvo", "pavvo4"},
        {8, "hitJodi2", "corwy2"},
        {8, "hitJodi3", "corwy3"},
        {8, "hitJodi5", "corwy4"},
        {8, "hitMan1", "man"},
        {8, "hitMan", "man2"},
        // The costumes: the two in at the door, the two before the racks, Corwy there, the nail box, the
        // mirror, and Corwy by the mask.
        {9, "hitDoorBaby", "quindle5"},
        {9, "hitDoorBaby", "corwy4"},
        {9, "hitFirstPosition", "quindle"},
        {9, "hitFirstPosition", "corwy"},
        {9, "hitCorwyplace1", "corwy"},
        {9, "hitFingerNail", "nailMc"},
        {9, "hitBaby1Place", "quindle1"},
        {9, "hitCorwy1Dorrin1", "corwy1"},
        // The potion kitchen: the three by the fire, by the candy game, and the one who throws.
        {10, "hitJodi1", "corwy2"},
        {10, "hitJodi2", "corwy3"},
        {10, "hitPlace", "quindle4"},
        // The party: the friends to their seats and places, the teacher to her rug, the four together.
        {11, "hitDorrin", "dorrin3"},
        {11, "hitDorrin1", "dorrin1"},
        {11, "hitCorwy1", "prl2"},
        {11, "hitCorwy2", "corwy2"},
        {11, "hitMam", "mam3"},
        {11, "hitQuindle1", "prl1"},
        // The photos: each into its hole in the board, and each back in line for the bow game.
        {12, "hitBoardL", "corwy2"},
        {12, "hitBoardJ", "prl2"},
        {12, "hitBoardH", "quindle2"},
        {12, "hitBoardA", "dorrin2"},
        {12, "hitPrlNew", "prl5"},
        {12, "hitCorwyNew", "corwy5"},
        {12, "hitDorrinNew", "dorrin5"},
        {12, "hitQuindleNew", "quindle5"},
        {12, "hitBow", "corwy6"},
        // The four in their line on the stage, from Pirelle at its left end to Quindle, taken together.
        {12, "hitBowGame", "prl5"},
        {12, "hitBowGame", "quindle5"},
    };
    Driver driver;
    for (const Place& place : kPlaces) {
        if (!driver.findSymbol("Step" + std::to_string(place.room) + "_Grimspire")) {
            driver.open("Grimspire", place.room);
            driver.tick();
        }
        const Rect zone = driver.get(place.zone).bounds();
        const Rect drawn = driver.get(place.what).bounds();
        EXPECT_TRUE(zone.contains({drawn.centre().x, zone.centre().y}))
            << "room " << place.room << ": " << place.zone << " lies beside " << place.what;
    }
}

// Where one press lifts two or more together, the hint hand points at what takes that press as soon as
// they are asked for, on one of them: their bubble alone, all of them on the one palm, left a parent unsure
// whom to take and whether the others came too.
TEST(GrimspireRooms, TheHandShowsWhereToPressThoseWhoGoTogether) {
    std::set<std::string> unshown;
    for (const std::uint64_t seed : {1, 2}) {
        Driver driver(seed);
        std::string pressed;
        bool pointed = false;
        WalkOptions options{.seed = seed};
        options.tapping = [&](int, const Clip& thing) {
            const Clip* hand = driver.find("hand1");
            pressed = thing.name;
            pointed = hand && hand->pointsAt() == &thing;
        };
        options.dropping = [&](int room, const Clip&) {
            const Clip* held = driver.carried();
            if (held && held->name.starts_with("Djodi") && !pointed)
                unshown.insert("room " + std::to_string(room) + ", " + pressed);
        };
        Walker(driver, "Grimspire", options).walk();
    }
    EXPECT_THAT(unshown, testing::IsEmpty());
}

// On the welcome screen Quindle's word of the clock and the castle stands whole on the screen, where the
// screen's right edge cut the castle in two.
TEST(GrimspireWelcome, HerWordStandsWholeOnTheScreen) {
    Driver driver;
    driver.open("Grimspire");
    const Clip& quindle = driver.get("quindle");
    ASSERT_TRUE(driver.tickUntil([&] { return quindle.at("talkAnim"); }, 25 * 10));
    driver.tick(15);  // into the frames that show the word
    const Rect word = quindle.bounds();
    EXPECT_GE(word.x, 0);
    EXPECT_LE(word.x + word.width, 800);
}

}  // namespace
}  // namespace merrimix
