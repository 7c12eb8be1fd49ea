#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "stage/symbol.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

constexpr int kCostumeRoom = 9;

bool asks(Driver& driver, const char* bubble, std::string_view wish) {
    return driver.askedIn(bubble) == wish;
}

std::string worn(Driver& driver, const char* pose, const char* slot) {
    const std::string* thing = driver.get(pose).trait(slot);
    return thing ? *thing : "";
}

/// Where a thing is drawn on the stage, whatever box it is pressed in.
Rect drawn(const Clip& thing) {
    const Symbol& symbol = thing.symbol();
    return symbol.look ? (thing.stageMatrix() * symbol.content).apply(symbol.look->bounds()) : thing.bounds();
}

int score(Driver& driver) {
    return std::atoi(driver.get("scoreText").text().c_str());
}

// The cut eyelashes are carried to a close-up of her eye. Put down before it has opened, they stay in the
// hand, and nothing is scored; once it has opened, they go on.
TEST(GrimspireCostumeRoom, EyelashesGoOnOnlyOnceTheCloseUpHasOpened) {
    Driver driver;
    driver.open("Grimspire", kCostumeRoom);
    Walker walker(driver, "Grimspire");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("quindle3").at("scissorAnim"); }, 60));
    ASSERT_TRUE(driver.tickUntil([&] { return asks(driver, "bubbleH", "wantEyeLashes1"); }, 200));
    const int before = score(driver);
    driver.tap("hiteyeDropPlace");
    ASSERT_NE(driver.carried(), nullptr);
    driver.dropOn(driver.get("hitEyesZoom"));
    driver.tick(2);
    ASSERT_NE(driver.carried(), nullptr);
    EXPECT_EQ(driver.carried()->name, "DeyeSlash1");
    EXPECT_EQ(score(driver), before);

    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("faceZoom").at("eyesNormal"); }, 100));
    driver.dropOn(driver.get("hitEyesZoom"));
    driver.tick(2);
    EXPECT_EQ(driver.carried(), nullptr);
    EXPECT_EQ(score(driver), before + 100);
}

// The red mask that she holds out for Corwy is pressed where it shows: in the hand on her far side from him,
// clear of him, where it lay against his cheek.
TEST(GrimspireCostumeRoom, TheRedMaskInHerHandIsPressedWhereItShows) {
    constexpr std::uint64_t kBranchWithTheMasks = 9191;
    Driver driver(kBranchWithTheMasks);
    driver.open("Grimspire", kCostumeRoom);
    Walker walker(driver, "Grimspire", {.seed = kBranchWithTheMasks});
    const Clip& quindle = driver.get("quindle3");
    const auto holdsItOut = [&] {
        const std::string& pose = quindle.currentLabel();
        return pose == "ExpNormalBMask" || pose == "ExpTenseBMask" || pose == "ExpSobbingBMask";
    };
    // She tells him of the gift, and holds it out as he asks for it.
    ASSERT_TRUE(walker.solveUntil([&] { return quindle.currentLabel() == "talkMask"; }, 200));
    ASSERT_TRUE(driver.tickUntil([&] { return asks(driver, "bubbleL", "wantEyeMask1"); }, 200));
    ASSERT_TRUE(holdsItOut());
    const Rect zone = driver.get("hitEyeMask1").pressArea();
    EXPECT_LT(zone.centre().x, quindle.x);
    EXPECT_FALSE(zone.overlaps(driver.get("corwy3").bounds()));
    driver.tapAt(zone.centre());
    ASSERT_NE(driver.carried(), nullptr);
    EXPECT_EQ(driver.carried()->name, "DeyesMaskMc1");
}

// The mask that Corwy dropped, picked up once he asks for it back, shows the hand at the stand where it goes.
TEST(GrimspireCostumeRoom, TheDroppedMaskShowsTheWayToItsStand) {
    Driver driver;
    driver.open("Grimspire", kCostumeRoom);
    std::optional<std::string> handAsItGoesBack;
    WalkOptions options;
    options.dropping = [&](int, const Clip& place) {
        if (place.name == "hitMaskPlace") handAsItGoesBack = driver.get("hand1").currentLabel();
    };
    Walker walker(driver, "Grimspire", options);
    ASSERT_TRUE(walker.solveUntil([&] { return handAsItGoesBack.has_value(); }, 200));
    EXPECT_EQ(*handAsItGoesBack, "maskLbl");
}

// What is taken from the floor and the shelves is pressed where it shows: the mask that Corwy drops, and
// the vampire teeth, were pressed on the floor and the wall above them.
TEST(GrimspireCostumeRoom, ThingsArePressedWhereTheyShow) {
    Driver driver;
    driver.open("Grimspire", kCostumeRoom);
    driver.tick(2);
    const std::pair<const char*, const char*> kThings[] = {
        {"mask1", "mask1"},
        {"toothMc", "hitToothPlace"},
        {"earsMc", "hitEarsPlace"},
        {"mustachMc", "hitMustachPlace"},
        {"scisorsMc", "hitScissorPlce"},
        {"eyeSlash", "hitEyeSlashPlace"},
        {"eyesMaskMc", "hitEyeMask"},
        {"nailMc", "hitFingerNail"},
    };
    for (const auto& [thing, press] : kThings)
        EXPECT_TRUE(driver.get(press).pressArea().contains(drawn(driver.get(thing)).centre())) << thing;
}

// A dress is carried as the dress alone, not as a little rack with the dress on it beside the dress.
TEST(GrimspireCostumeRoom, ADressIsCarriedAlone) {
    Driver driver;
    driver.open("Grimspire", kCostumeRoom);
    for (const char* copy : {"DangelDressMc", "DdevilDressMc", "DbooDressMc", "DskeletonDressMc"})
        EXPECT_TRUE(driver.get(copy).children().empty()) << copy;
}

// Carried, she wears what she has on, alone to the mirror and with Corwy to the make-up table, where the
// copy that is carried showed her in her pinafore.
TEST(GrimspireCostumeRoom, SheIsCarriedInWhatSheWears) {
    Driver driver(3);
    driver.open("Grimspire", kCostumeRoom);
    Walker walker(driver, "Grimspire");
    ASSERT_TRUE(
        walker.solveUntil([&] { return worn(driver, "quindle", "outfit") == "gs-angel-devil-dress"; }, 10));
    ASSERT_TRUE(driver.tickUntil([&] { return asks(driver, "bubbleH", "wantMirror"); }, 200));
    driver.tap("quindle");
    ASSERT_NE(driver.carried(), nullptr);
    EXPECT_EQ(worn(driver, "Dquindle", "outfit"), "gs-angel-devil-dress");
    EXPECT_EQ(worn(driver, "Dquindle", "hat"), "gs-angel-devil-band");
    driver.dropOn(driver.get("hitBaby1Place"));
    const auto inTheDevilDress = [&] {
        for (const char* pose : {"quindle", "quindle1", "quindle2"})
            if (worn(driver, pose, "outfit") == "gs-devil-dress") return true;
        return false;
    };
    ASSERT_TRUE(walker.solveUntil(inTheDevilDress, 20));
    ASSERT_TRUE(driver.tickUntil([&] { return asks(driver, "bubbleH", "wantTable"); }, 200));
    driver.tap("hitMirrorBaby");
    ASSERT_NE(driver.carried(), nullptr);
    EXPECT_EQ(worn(driver, "Djodi.quindleLifted", "outfit"), "gs-devil-dress");
    EXPECT_EQ(worn(driver, "Djodi.quindleLifted", "hat"), "gs-devil-horns");
}

// A rack whose dress is not on it gives none: the devil dress hangs on its rack only once the angel dress
// is on her.
/// Any colour of lips will do before the tick. On these seeds a clumsy child's stray tap chooses another
/// than the one the hint hand shows.
TEST(GrimspireCostumeRoom, IsFinishedByAClumsyChildWhoPaintsTheLipsAnyColour) {
    for (const std::uint64_t seed : {5007, 5037}) {
        Driver driver(seed);
        driver.open("Grimspire", 9);
        EXPECT_NO_THROW(Walker(driver, "Grimspire", {.seed = seed, .clumsy = true}).walkLevel()) << seed;
    }
}

TEST(GrimspireCostumeRoom, AnEmptyRackGivesNoDress) {
    Driver driver;
    driver.open("Grimspire", kCostumeRoom);
    driver.tick(20);
    driver.tapAt(driver.get("devilDressMc").bounds().centre());
    EXPECT_EQ(driver.carried(), nullptr);
    driver.tap("angelDressMc");
    ASSERT_NE(driver.carried(), nullptr);
    EXPECT_EQ(driver.carried()->name, "DangelDressMc");
}

// What she is given to wear shows on her at once, and on every pose that shows her later, the twin in the
// mirror too: the lip colour stays until the wet wipe takes it off.
TEST(GrimspireCostumeRoom, HerCostumeFollowsHerFromPoseToPose) {
    Driver driver(3);
    driver.open("Grimspire", kCostumeRoom);
    Walker walker(driver, "Grimspire");
    const auto at = [&](const char* pose, const char* label) {
        return [&driver, pose, label] { return driver.get(pose).at(label); };
    };
    ASSERT_TRUE(walker.solveUntil(at("quindle", "normal"), 10));
    EXPECT_EQ(worn(driver, "quindle", "outfit"), "gs-angel-devil-dress");
    ASSERT_TRUE(walker.solveUntil(at("quindle1", "smileinAglDevil"), 10));
    ASSERT_TRUE(driver.tickUntil([&] { return asks(driver, "bubbleL", "wantCorwyDorrin"); }, 200));
    for (const char* pose : {"quindle1", "quindle4"}) {
        EXPECT_EQ(worn(driver, pose, "outfit"), "gs-angel-devil-dress") << pose;
        EXPECT_EQ(worn(driver, pose, "back"), "gs-angel-devil-wings") << pose;
        EXPECT_TRUE(driver.get(pose).at("normal")) << pose;
    }
    ASSERT_TRUE(walker.solveUntil(at("quindle2", "skelScrryCorwy"), 20));
    ASSERT_TRUE(driver.tickUntil(at("quindle2", "laugh"), 200));
    EXPECT_EQ(worn(driver, "quindle2", "outfit"), "gs-skeleton-suit");
    EXPECT_EQ(worn(driver, "quindle2", "back"), "none");
    ASSERT_TRUE(walker.solveUntil(at("quindle3", "wetWipesAnim"), 40));
    EXPECT_EQ(worn(driver, "quindle3", "outfit"), "gs-devil-dress");
    EXPECT_EQ(worn(driver, "quindle3", "beard"), "gs-lips-orangeLip");
    ASSERT_TRUE(driver.tickUntil(at("quindle3", "laugh"), 200));
    EXPECT_EQ(worn(driver, "quindle3", "beard"), "none");
}

// Each dress is asked for in a bubble that shows her as she stands there: in the devil dress when the ghost
// comes after it, where it showed her in the skeleton suit that she had taken off. On either branch.
TEST(GrimspireCostumeRoom, TheBubbleShowsHerInWhatSheWears) {
    for (const std::uint64_t seed : {3, 9393}) {
        Driver driver(seed);
        driver.open("Grimspire", kCostumeRoom);
        Walker walker(driver, "Grimspire", {.seed = seed});
        std::set<std::string> seen;
        const auto asksADress = [&] {
            for (const char* wish : {"wantDevilDress", "wantBooDress", "wantDevilDress1"})
                if (!seen.contains(wish) && asks(driver, "bubbleH", wish)) return seen.insert(wish), true;
            return false;
        };
        const auto asking = [&] {
            const auto open = [&](const char* bubble) {
                return driver.get(bubble).currentLabel() == "canAct";
            };
            return open("bubbleH") || open("bubbleL");
        };
        for (int answers = 0; answers < 100 && seen.size() < 2; ++answers, walker.solve(1)) {
            if (!driver.tickUntil(asking, 300) || !asksADress()) continue;
            const Clip& picture = driver.get("bubbleH").child("hint");
            for (const char* slot : {"outfit", "hat", "paint"}) {
                const std::string* drawn = picture.trait(std::string("quindle.") + slot);
                EXPECT_EQ(drawn ? *drawn : "", worn(driver, "quindle2", slot))
                    << seed << " " << picture.currentLabel() << " " << slot;
            }
        }
        EXPECT_EQ(seen.size(), 2u) << seed;
        EXPECT_TRUE(seen.contains("wantBooDress")) << seed;
    }
}

}  // namespace
}  // namespace merrimix
