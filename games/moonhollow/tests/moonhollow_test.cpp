#include <gmock/gmock.h>

#include "games/moonhollow/statics.h"
#include "tools/rehearse/sounding.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using moonhollow::CostumeFlags;
using moonhollow::MoonhollowStatics;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

TEST(MoonhollowLivingRoom, RunsOutOfTimeWithItsScoreOnTheLoseScreen) {
    Driver driver;
    driver.open("Moonhollow", 1);
    Walker(driver, "Moonhollow").solve(2);  // the wish and the television
    driver.tickUntil([&] { return driver.findSymbol("YouLose_") != nullptr; }, 25 * 500);
    // The lose screen adds up the groups' results, which the living room's score is part of.
    EXPECT_EQ(driver.get("finalScore").text(), "200");
    EXPECT_EQ(driver.statics<MoonhollowStatics>().totalScore1, 200);
    driver.tick(81);
    EXPECT_EQ(driver.app().hub().game(), nullptr);
    EXPECT_THAT(driver.audio.sounding(), IsEmpty());
}

/// The cartoon's music is held low, and a pause gives it back at that level until the television is off.
TEST(MoonhollowLivingRoom, ResumesTheMusicAtTheCartoonsLevel) {
    Driver driver;
    driver.open("Moonhollow");
    driver.tap("BtnPlay");
    driver.tap("btnStart");  // the card starts the music that the living room then holds low
    const auto music = [&] { return driver.audio.sounding()["moonhollow/music/living-room.ogg"]; };
    const auto pauseAndResume = [&] {
        driver.signal(Signal::Deactivate);
        driver.tick(5);
        driver.signal(Signal::Activate);
        driver.tap("btnPlay");
        driver.tick(2);
    };
    driver.tick(20);
    const double cartoon = music();
    ASSERT_GT(cartoon, 0);
    pauseAndResume();
    EXPECT_DOUBLE_EQ(music(), cartoon);

    Walker(driver, "Moonhollow").solve(2);  // the wish and the television
    pauseAndResume();
    EXPECT_GT(music(), cartoon);
}

/// The mother's bubble opens on the child whose turn it is, not on whoever its picture held before.
TEST(MoonhollowLivingRoom, OpensTheCookieBubbleOnTheChildWhoseTurnItIs) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        Driver driver(seed);
        driver.open("Moonhollow", 1);
        Walker(driver, "Moonhollow", {.seed = seed}).solve(3);  // the wish, the television, the light
        ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleM").currentFrame() != 1; }, 25 * 10));
        const std::string first = driver.get("bubbleM.hint.who").currentLabel();
        ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleM").at("canAct"); }, 25 * 5));
        driver.tap("hitCookies");
        EXPECT_EQ(first, driver.get("hand1").currentLabel()) << "seed " << seed;
    }
}

/// Each cookie goes to one child, drawn anew; the mother's bubble shows that child, as the hand then does.
TEST(MoonhollowLivingRoom, ShowsWhoseTurnItIsForACookieAndTheCookiesLeft) {
    Driver driver;
    driver.open("Moonhollow", 1);
    Walker walker(driver, "Moonhollow");
    const auto cookiesAsked = [&] { return driver.askedIn("bubbleM") == "giveCookies"; };
    for (int step = 0; step < 6 && !cookiesAsked(); ++step) walker.solve(1);
    ASSERT_TRUE(driver.tickUntil(cookiesAsked, 25 * 5));
    for (int cookie = 0; cookie < 3; ++cookie) {
        ASSERT_TRUE(driver.tickUntil(cookiesAsked, 25 * 5));
        // Her bubble's plate holds as many cookies as hers.
        EXPECT_EQ(driver.get("bubbleM.hint.plateNow.plate").currentFrame(),
                  driver.get("mom.plate").currentFrame());
        driver.tap("hitCookies");
        const std::string turn = driver.get("hand1").currentLabel();
        ASSERT_THAT(turn, testing::AnyOf("quindle", "dorrin", "kestrin", "pavvo"));
        EXPECT_EQ(driver.get("bubbleM.hint.who").currentLabel(), turn);
        driver.dropOn(driver.get(turn));
        driver.tick(2);
    }
}

TEST(MoonhollowCostume, NamesEachPieceByItsWearerAndNumber) {
    CostumeFlags costume;
    costume.set("pavvoDress4", true);
    costume.set("kestrinDress5", true);
    for (const char* name : {"pavvoDress5", "dorrinDress", "quindleDressX", "catDress1", "quindleDress0"})
        costume.set(name, true);  // no such pieces
    EXPECT_TRUE(costume.on("pavvo", 4));
    EXPECT_TRUE(costume.on("kestrinDress5"));
    int worn = 0;
    for (const char* who : {"quindle", "dorrin", "pavvo", "kestrin"})
        for (int piece = 0; piece <= 6; ++piece) worn += costume.on(who, piece);
    EXPECT_EQ(worn, 2);
}

/// Every figure of a friend shows exactly the pieces that are on, in any scene.
TEST(MoonhollowCostume, DressesTheFriendsInThePiecesThatAreOn) {
    struct Case {
        std::vector<const char*> pieces;
        const char* figure;
        const char* slot;
        const char* worn;
    };
    const Case cases[] = {
        {{}, "quindle", "outfit", "pinafore"},
        {{"quindleDress3"}, "quindle", "outfit", "witch-skirt"},
        {{"quindleDress2", "quindleDress3"}, "quindle", "outfit", "witch"},
        {{"quindleDress1"}, "quindle", "hat", "wear-witch-hat"},
        {{"dorrinDress1"}, "dorrin", "outfit", "frank-100"},
        {{"dorrinDress2", "dorrinDress3"}, "dorrin", "outfit", "frank-011"},
        {{"dorrinDress1"}, "dorrin", "paint", "paint-frankenstein"},
        {{"pavvoDress4"}, "pavvo", "back", "vampire-cape"},
        {{"pavvoDress1"}, "pavvo", "outfit", "vampire-suit"},
        {{"kestrinDress4"}, "kestrin", "outfit", "mummy-001"},
        {{"kestrinDress4"}, "kestrin", "gloves", "none"},
        {{"kestrinDress4", "kestrinDress5"}, "kestrin", "gloves", "wear-bandage-hand"},
        {{"kestrinDress1"}, "kestrin", "mask", "mask-mummy"},
    };
    Driver driver;
    driver.open("Moonhollow", 1);
    for (const Case& test : cases) {
        CostumeFlags& costume = driver.statics<MoonhollowStatics>().costume;
        costume.setAll(false);
        for (const char* piece : test.pieces) costume.set(piece, true);
        driver.tick();
        const std::string* worn = driver.get(test.figure).trait(test.slot);
        ASSERT_NE(worn, nullptr) << test.figure << " " << test.slot;
        EXPECT_EQ(*worn, test.worn) << test.figure << " " << test.slot;
    }
}

/// The win screen's parade comes up in the sky beside the friends, not on their heads.
TEST(MoonhollowScreens, ParadeTheLanternAndTheBatClearOfTheFriends) {
    Driver driver;
    driver.open("Moonhollow", 9);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.statics<MoonhollowStatics>().clickLevelup; }, 25 * 20));
    driver.tap("btnNext");
    ASSERT_TRUE(driver.tickUntil([&] { return driver.find("halloweenMc") != nullptr; }, 25));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("halloweenMc").currentFrame() >= 20; }, 25 * 3));
    for (const ClipPtr& piece : driver.get("halloweenMc").children()) {
        if (piece->bounds().width > 200) continue;  // the confetti, which falls over everyone
        for (const char* who : {"quindle", "dorrin", "pavvo", "kestrin"})
            EXPECT_FALSE(piece->overlaps(driver.get(who))) << piece->name << " on " << who;
    }
}

TEST(MoonhollowCostumes, SendAWronglyDroppedPieceBackAtNoCost) {
    Driver driver;
    driver.open("Moonhollow", 3);
    Walker walker(driver, "Moonhollow");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("optMc1").currentFrame() == 9; }, 10));
    const std::string score = driver.get("scoreText").text();
    const int happiness = driver.get("gameBar").currentFrame();
    const std::string piece = driver.get("optMc1.opt1").currentLabel();
    driver.tap("hitoptMc1opt1");
    EXPECT_TRUE(driver.get("optMc1.opt1").at("blank"));
    driver.dropOn(driver.get("pumpkin"));
    driver.tick(12);
    EXPECT_EQ(driver.get("optMc1.opt1").currentLabel(), piece);
    EXPECT_EQ(driver.get("scoreText").text(), score);
    EXPECT_EQ(driver.get("gameBar").currentFrame(), happiness);
}

/// A child's icon shakes to be chosen, and settles again even while the game is paused.
TEST(MoonhollowCostumes, ShakeAnIconThatSettlesEvenInAPause) {
    Driver driver;
    driver.open("Moonhollow", 3);
    Walker(driver, "Moonhollow").solve(1);
    const auto turned = [&] {
        int icons = 0;
        for (const char* who : {"quindle", "pavvo", "dorrin", "kestrin"})
            icons += driver.get(std::string("iconMc.") + who + "Mc").rotation != 0;
        return icons;
    };
    ASSERT_TRUE(driver.tickUntil([&] { return turned() == 1; }, 25 * 10));
    driver.signal(Signal::Deactivate);
    ASSERT_TRUE(driver.findSymbol("PauseScreen_"));
    driver.tick(25);
    EXPECT_EQ(turned(), 0);
}

/// While an icon shakes, the bubble over it shows that friend going to the wardrobe.
TEST(MoonhollowCostumes, SayWhomToDressOverTheShakingIcon) {
    Driver driver;
    driver.open("Moonhollow", 3);
    Walker(driver, "Moonhollow").solve(1);
    std::string shaking;
    ASSERT_TRUE(driver.tickUntil(
        [&] {
            for (const char* who : {"quindle", "pavvo", "dorrin", "kestrin"})
                if (driver.get(std::string("iconMc.") + who + "Mc").rotation != 0) shaking = who;
            return !shaking.empty();
        },
        25 * 10));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleH").at("canAct"); }, 25));
    EXPECT_EQ(driver.get("bubbleH.hint").currentLabel(), shaking);
    const Rect icon = driver.get(std::string("iconMc.") + shaking + "Mc").bounds();
    EXPECT_NEAR(driver.get("bubbleH").x, icon.x + icon.width / 2, icon.width / 2);
}

/// While a friend dresses, the bubble over them shows a piece that they do not wear yet, and shuts as
/// the last one goes on.
TEST(MoonhollowCostumes, ShowTheOneDressingAPieceTheyDoNotWearYet) {
    Driver driver;
    driver.open("Moonhollow", 3);
    Walker walker(driver, "Moonhollow");
    const auto shown = [&] { return driver.get("bubbleH.hint").currentLabel(); };
    const auto wears = [&](const std::string& piece) {  // "pavvo2" is Pavvo's second piece
        return driver.statics<MoonhollowStatics>().costume.on(piece.substr(0, piece.size() - 1),
                                                              piece.back() - '0');
    };
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("optMc1").currentFrame() == 9; }, 10));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleH").at("canAct"); }, 25));
    const std::string who = shown().substr(0, shown().size() - 1);
    const auto dressed = [&] {
        int pieces = 0;
        for (int piece = 1; piece <= 4; ++piece) pieces += wears(who + std::to_string(piece));
        return pieces;
    };
    while (dressed() < 4) {
        ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleH").at("canAct"); }, 25 * 10))
            << dressed();
        EXPECT_FALSE(wears(shown())) << shown();
        EXPECT_TRUE(shown().starts_with(who)) << shown();
        const int before = dressed();
        ASSERT_TRUE(walker.solveUntil([&] { return dressed() > before; }, 4)) << before;
    }
    EXPECT_EQ(driver.get("bubbleH").currentFrame(), 1);
}

/// Pavvo's cape goes on when it is dropped anywhere on his chest and shoulders, where it then hangs, not
/// only on a strip at his shoulders.
TEST(MoonhollowCostumes, TakeTheCapeDroppedOnPavvosChest) {
    bool tried = false;
    for (std::uint64_t seed = 1; seed <= 6 && !tried; ++seed) {
        Driver driver;
        driver.open("Moonhollow", 3);
        Walker walker(driver, "Moonhollow", {.seed = seed});
        const auto& costume = driver.statics<MoonhollowStatics>().costume;
        std::string slot;
        const auto capeInAPanel = [&] {
            for (const char* panel : {"optMc1", "optMc2"})
                for (const char* place : {"opt1", "opt2"})
                    if (const Clip* piece = driver.find(std::string(panel) + "." + place);
                        driver.get(panel).currentFrame() == 9 && piece && piece->at("pavvo4"))
                        slot = std::string("hit") + panel + place;
            return !slot.empty();
        };
        if (!walker.solveUntil(capeInAPanel, 100)) continue;
        tried = true;
        driver.tap(slot);
        driver.tapAt({400, 372});  // the middle of his chest
        driver.tick(25);
        EXPECT_TRUE(costume.on("pavvo", 4)) << "seed " << seed;
    }
    EXPECT_TRUE(tried);
}

/// Kestrin's rolls all wrap whatever part of him is still bare, so a roll dropped on the wrong part
/// leaves another roll for that part's place. On these seeds a clumsy child does just that.
TEST(MoonhollowCostumes, AreFinishedByAClumsyChildWhoWrapsKestrinWithTheWrongRolls) {
    for (const std::uint64_t seed : {5015, 5049}) {
        Driver driver(seed);
        driver.open("Moonhollow", 3);
        EXPECT_NO_THROW(Walker(driver, "Moonhollow", {.seed = seed, .clumsy = true}).walkLevel()) << seed;
    }
}

/// Walks the costume scene until Kestrin has come to be dressed and Quindle's thought asks for a roll;
/// gives the zone of a slot that holds one.
std::string kestrinsRollsAreOut(Driver& driver, Walker& walker) {
    const auto kestrinCame = [&] { return !driver.get("kestrin").at("blank"); };
    if (!walker.solveUntil(kestrinCame, 100)) return "";
    std::string slot;
    const auto aRollAsked = [&] {
        for (const char* panel : {"optMc1", "optMc2"})
            for (const char* place : {"opt1", "opt2"})
                if (const Clip* piece = driver.find(std::string(panel) + "." + place);
                    driver.get(panel).currentFrame() == 9 && piece &&
                    piece->currentLabel().starts_with("kestrin"))
                    slot = std::string("hit") + panel + place;
        return !slot.empty() && driver.get("bubbleH").at("canAct");
    };
    driver.tickUntil(aRollAsked, 25 * 10);
    return slot;
}

/// A roll goes on the bare part of Kestrin that it is dropped on, wherever on that part; the zones of
/// his body and legs lie over the strip of his hands, which are wrapped where they hang.
TEST(MoonhollowCostumes, WrapThePartOfKestrinThatTheRollIsDroppedOn) {
    struct Case {
        const char* where;
        Point point;
        int part;
    };
    const Case cases[] = {
        {"head", {400, 268}, 1},  {"belly", {400, 388}, 2},     {"thighs", {400, 410}, 3},
        {"shins", {400, 436}, 3}, {"left hand", {362, 408}, 4}, {"right hand", {446, 408}, 4},
    };
    for (const Case& drop : cases) {
        Driver driver;
        driver.open("Moonhollow", 3);
        Walker walker(driver, "Moonhollow");
        const std::string slot = kestrinsRollsAreOut(driver, walker);
        ASSERT_FALSE(slot.empty());
        driver.tap(slot);
        driver.tapAt(drop.point);
        const auto& costume = driver.statics<MoonhollowStatics>().costume;
        driver.tickUntil([&] { return costume.on("kestrin", drop.part); }, 25 * 4);
        for (int part = 1; part <= 4; ++part)
            EXPECT_EQ(costume.on("kestrin", part), part == drop.part) << drop.where << ", part " << part;
    }
}

/// Whatever part of Kestrin the child wraps first, a thought then asks for the next roll: also when his
/// hands come first, and after the second hand a roll dropped on his thighs wraps his legs.
TEST(MoonhollowCostumes, AskForTheNextRollAfterKestrinsHandsAreWrappedFirst) {
    Driver driver;
    driver.open("Moonhollow", 3);
    Walker walker(driver, "Moonhollow");
    const auto& costume = driver.statics<MoonhollowStatics>().costume;
    const std::string slot = kestrinsRollsAreOut(driver, walker);
    ASSERT_FALSE(slot.empty());
    driver.tap(slot);
    driver.tapAt({362, 408});  // his left hand
    // The roll for the second hand comes onto the pointer by itself.
    ASSERT_TRUE(driver.tickUntil([&] { return costume.on("kestrin", 4); }, 25 * 4));
    ASSERT_NE(driver.carried(), nullptr);
    driver.tapAt({446, 408});  // his right hand
    ASSERT_TRUE(driver.tickUntil([&] { return costume.on("kestrin", 5); }, 25 * 4));
    EXPECT_TRUE(driver.tickUntil([&] { return driver.get("bubbleH").at("canAct"); }, 25 * 2));
    const std::string& asked = driver.get("bubbleH.hint").currentLabel();
    EXPECT_TRUE(asked.starts_with("kestrin")) << asked;

    std::string next;
    for (const char* zone : {"hitoptMc1opt1", "hitoptMc2opt1", "hitoptMc1opt2", "hitoptMc2opt2"})
        if (driver.get(zone).takesInput &&
            !driver.get(std::string(zone).substr(3, 6) + "." + std::string(zone).substr(9)).at("blank"))
            next = zone;
    ASSERT_FALSE(next.empty());
    driver.tap(next);
    driver.tapAt({400, 410});  // his thighs
    EXPECT_TRUE(driver.tickUntil([&] { return costume.on("kestrin", 3); }, 25 * 4));
}

/// While Kestrin wraps himself in a roll no other can be taken, so none is offered: no thought and no glow
/// until he is done, when the next roll glows and is taken at a tap.
TEST(MoonhollowCostumes, OfferNoRollWhileKestrinWraps) {
    Driver driver;
    driver.open("Moonhollow", 3);
    Walker walker(driver, "Moonhollow");
    const auto& costume = driver.statics<MoonhollowStatics>().costume;
    const std::string slot = kestrinsRollsAreOut(driver, walker);
    ASSERT_FALSE(slot.empty());
    const auto glowing = [&] {
        std::vector<std::string> lit;
        for (const char* zone : {"hitoptMc1opt1", "hitoptMc2opt1", "hitoptMc1opt2", "hitoptMc2opt2"})
            if (driver.get(std::string(zone).substr(3, 6) + "." + std::string(zone).substr(9)).glow.radius >
                0)
                lit.push_back(zone);
        return lit;
    };
    driver.tap(slot);
    driver.tapAt({400, 436});  // his shins: the longest wrap
    driver.tick(10);
    ASSERT_FALSE(costume.on("kestrin", 3));
    EXPECT_EQ(driver.get("bubbleH").currentFrame(), 1) << "a thought while he wraps";
    EXPECT_THAT(glowing(), IsEmpty());

    ASSERT_TRUE(driver.tickUntil([&] { return costume.on("kestrin", 3); }, 25 * 4));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleH").at("canAct"); }, 25 * 2));
    const std::vector<std::string> lit = glowing();
    ASSERT_EQ(lit.size(), 1u);
    driver.tap(lit.front());
    EXPECT_NE(driver.carried(), nullptr);
}

TEST(MoonhollowCostumes, ReplayStartsTheNightAgainWithNobodyDressed) {
    Driver driver;
    driver.open("Moonhollow", 3);
    Walker walker(driver, "Moonhollow");
    // The last answer is the broom, on which Quindle flies off to the box.
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("quindle1").at("flyAnim"); }, 100));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.statics<MoonhollowStatics>().clickLevelup; }, 25 * 20));
    EXPECT_TRUE(driver.statics<MoonhollowStatics>().costume.on("kestrinDress5"));
    driver.tap("btnReplay");
    driver.tick(2);
    EXPECT_TRUE(driver.findSymbol("Step1_Moonhollow"));
    EXPECT_EQ(driver.get("txtTime").text(), "08:00");
    EXPECT_EQ(driver.get("scoreText").text(), "0");
    EXPECT_EQ(*driver.get("quindle").trait("outfit"), "pinafore");
    EXPECT_THAT(driver.audio.sounding(), Contains(Pair(HasSubstr("living-room"), testing::Gt(0))));
}

}  // namespace
}  // namespace merrimix
