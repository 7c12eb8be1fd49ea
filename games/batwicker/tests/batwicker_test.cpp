#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "tools/rehearse/sounding.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

/// Level 1, played up to the moment that something shows.
class BatwickerLevel1 : public testing::Test {
protected:
    void playUntil(const std::function<bool()>& shown) {
        driver.open("Batwicker", 1);
        ASSERT_TRUE(walker.solveUntil(shown, 40));
    }

    Driver driver;
    Walker walker{driver, "Batwicker"};
};

// A level that runs out while one of its clips loops with a looping sound leaves nothing sounding behind
// it: the ringing phone stops ringing on the lose screen, and the game is silent once it has gone.
TEST_F(BatwickerLevel1, StopsARingingPhoneWhenTheTimeRunsOut) {
    driver.open("Batwicker", 1);
    walker.solve(10);  // the three crafts
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("phone").currentFrame() == 2; }, 200));
    EXPECT_THAT(driver.audio.sounding(), sounding("phone-ring"));

    ASSERT_TRUE(driver.tickUntil([&] { return driver.findSymbol("YouLose_") != nullptr; }, 300 * 25));
    driver.tick(10);
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("phone-ring")));
    EXPECT_EQ(driver.get("finalScore").text(), "1000");
    driver.tick(81);
    EXPECT_EQ(driver.app().hub().game(), nullptr);
    EXPECT_THAT(driver.audio.sounding(), IsEmpty());
}

// With a thing in the hand, the pause button both pauses and sends the thing back.
TEST_F(BatwickerLevel1, PausesAndSendsBackWhatIsCarried) {
    driver.open("Batwicker", 1);
    driver.tick(30);
    driver.tap("thread");
    ASSERT_FALSE(driver.shows("thread"));
    driver.tap("btnPause");
    EXPECT_TRUE(driver.findSymbol("PauseScreen_"));
    EXPECT_THAT(driver.audio.sounding(), Each(Pair(testing::_, 0)));
    driver.tick(15);
    driver.tap("btnPlay");
    driver.tick(2);
    EXPECT_TRUE(driver.shows("thread"));
    EXPECT_EQ(driver.get("scoreText").text(), "0");
}

// Lorvie is carried from the door to the table and no press elsewhere costs anything: she stays in hand.
TEST_F(BatwickerLevel1, KeepsLorvieInHandUntilSheIsSetDown) {
    driver.open("Batwicker", 1);
    walker.solve(11);  // the three crafts and the phone
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("hand1").currentFrame() == 9; }, 400));
    const int happiness = driver.get("gameBar").currentFrame();
    driver.tap("lorvie");
    ASSERT_TRUE(driver.carried());
    driver.tapAt({400, 140});
    driver.tick(20);
    EXPECT_TRUE(driver.carried());
    EXPECT_EQ(driver.get("gameBar").currentFrame(), happiness);
    walker.solve(1);
    EXPECT_EQ(driver.get("lorvie2").currentLabel(), "whatHappend");
}

// Her moods step on frame by frame while she holds a craft, and back between sobbing and tense.
TEST_F(BatwickerLevel1, StepsThroughTheMoodsOfAPoseThatHoldsACraft) {
    playUntil([&] { return driver.get("tissue").currentFrame() == 2; });
    const Clip& quindle = driver.get("quindle");
    ASSERT_TRUE(driver.tickUntil([&] { return quindle.currentLabel() == "ExpNormalPaper"; }, 100));
    driver.tick(10);
    for (const char* mood : {"ExpNormalPaper", "ExpTensePaper", "ExpSobbingPaper", "ExpTensePaper"}) {
        EXPECT_EQ(quindle.currentLabel(), mood);
        driver.tick(60);
    }
}

// A craft that is picked up or tapped where it lies lies on the table clear of the one who made it, inside
// the press area that takes the tap: Quindle's finished T-shirt, Lorvie's skirt, to be turned over, and
// Quindle's finished glass spider.
TEST(BatwickerCrafts, LieClearOfTheirMakerInsideTheirPressArea) {
    struct Row {
        int level;
        const char* bubble;
        const char* request;
        const char* craft;
        const char* press;
        const char* maker;
    };
    for (const Row& row : {Row{1, "bubbleH", "fr_finalTshirt", "twoMC", "twoMC", "quindle"},
                           Row{1, "bubbleA", "fr_invert", "skirt", "hitPlaceSkirt", "lorvie2"},
                           Row{2, "bubbleH", "fr_keepFinalGlass", "quindle3.madeSpider",
                               "hitPlaceKeepFinalGlass", "quindle3"}}) {
        Driver driver;
        driver.open("Batwicker", row.level);
        Walker walker(driver, "Batwicker");
        const auto asked = [&] { return driver.askedIn(row.bubble) == row.request; };
        const auto asking = [&] {  // anything, so that each request is answered as soon as it shows
            for (const char* bubble : {"bubbleH", "bubbleA"})
                if (const Clip* open = driver.find(bubble); open && open->at("canAct")) return true;
            return false;
        };
        for (int step = 0; step < 80 && !asked(); ++step) {
            driver.tickUntil(asking, 25 * 8);
            if (!asked()) walker.solve(1);
        }
        ASSERT_TRUE(asked()) << row.request;
        const Clip* craft = driver.find(row.craft);
        ASSERT_TRUE(craft && craft->shown()) << row.craft;
        const Rect drawn = craft->bounds();
        const Point middle{drawn.x + drawn.width / 2, drawn.y + drawn.height / 2};
        EXPECT_TRUE(driver.get(row.press).pressArea().contains(middle)) << row.craft;
        // The maker stands on the spot where the scene places them, the middle of their figure.
        EXPECT_GT(std::abs(middle.x - driver.get(row.maker).x), 60)
            << row.craft << " lies over " << row.maker;
    }
}

// The jar with stickers that stands on Corwy's desk is asked to go up into his hands, as his bubble shows it:
// the drop area that takes it covers the middle of him, where his hands are, and not the jar where it stands,
// which would look as if it were there already.
TEST(BatwickerCrafts, TheJarOnCorwysDeskGoesIntoHisHands) {
    Driver driver;
    driver.open("Batwicker", 4);
    Walker walker(driver, "Batwicker");
    const auto asked = [&] { return driver.askedIn("bubbleL") == "fr_keepJar"; };
    const auto asking = [&] {
        for (const char* bubble : {"bubbleH", "bubbleL", "bubbleM", "bubbleT"})
            if (const Clip* open = driver.find(bubble); open && open->at("canAct")) return true;
        return false;
    };
    for (int step = 0; step < 120 && !asked(); ++step) {
        driver.tickUntil(asking, 25 * 8);
        if (!asked()) walker.solve(1);
    }
    ASSERT_TRUE(asked());
    const Rect drawn = driver.get("jar2").bounds();
    const Point jar{drawn.x + drawn.width / 2, drawn.y + drawn.height / 2};
    const Rect area = driver.get("hitPlaceKeepJar").pressArea();
    EXPECT_FALSE(area.contains(jar));
    EXPECT_TRUE(area.contains({driver.get("corwy2").x, jar.y}));
}

/// Level 2, played up to the jewellery box.
class BatwickerLevel2 : public testing::Test {
protected:
    void SetUp() override {
        driver.open("Batwicker", 2);
        walker.emplace(driver, "Batwicker");
    }
    bool asks(const std::string& code) { return driver.askedIn("bubbleH") == code; }

    Driver driver;
    std::optional<Walker> walker;
};

// The clock that runs out while she takes the backing off her tattoo ends the level there: the clap
// that the tattoo's end would start never sounds over the lose screen.
TEST_F(BatwickerLevel2, RunsOutDuringTheTattooWithoutAClapAfterIt) {
    ASSERT_TRUE(walker->solveUntil([&] { return driver.get("quindle4").currentLabel() == "wow2"; }, 40));
    ASSERT_TRUE(driver.tickUntil([&] { return asks("fr_tattoo"); }, 100));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("txtTime").text() == "00:01"; }, 300 * 25));
    driver.tick(20);
    driver.tap("hitPlaceJJBox");
    driver.dropOn(driver.get("quindle4.hitMC"));
    ASSERT_EQ(driver.get("quindle4").currentLabel(), "removeTattoo");
    ASSERT_TRUE(driver.tickUntil([&] { return driver.findSymbol("YouLose_") != nullptr; }, 10));
    driver.tick(20);
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("clap")));
}

// What she puts on in the morning stays on her at the table and in every later pose.
TEST_F(BatwickerLevel2, KeepsHerDressAndJewelleryOnToTheEnd) {
    const Clip& atTable = driver.get("quindle3");
    ASSERT_TRUE(walker->solveUntil([&] { return atTable.shown() && atTable.trait("hat"); }, 60));
    for (const auto& [slot, thing] :
         std::vector<std::pair<std::string, std::string>>{{"outfit", "morning-dress"},
                                                          {"clip", "wear-hair-clip"},
                                                          {"necklace", "wear-bead-necklace"},
                                                          {"glasses", "wear-earrings"},
                                                          {"paint", "paint-bat-tattoo"},
                                                          {"hat", "wear-hairband"}}) {
        ASSERT_NE(atTable.trait(slot), nullptr) << slot;
        EXPECT_EQ(*atTable.trait(slot), thing);
    }
}

// Once she stands before the mirror, her reflection shows in its glass, not cut away off the stage.
TEST_F(BatwickerLevel2, ShowsHerReflectionInTheMirror) {
    const Clip& reflection = driver.get("reflection");
    ASSERT_TRUE(walker->solveUntil([&] { return reflection.shown(); }, 40));
    const Rect seen = reflection.bounds();
    ASSERT_FALSE(seen.empty());
    const Rect glass{546, 160, 100, 140};  // the mirror that hangs over the dresser
    EXPECT_TRUE(glass.contains(seen.centre())) << seen.x << ", " << seen.y;
    EXPECT_LE(seen.width, glass.width + 1);
}

// Her bubble shows her carried to the mirror: a drop on its glass sets her down before it, as one on the
// floor below it does.
TEST_F(BatwickerLevel2, SetsHerDownBeforeTheMirrorWhenDroppedOnIt) {
    for (int step = 0; step < 60 && !asks("fr_mirror"); ++step) {
        driver.tickUntil([&] { return driver.get("bubbleH").at("canAct"); }, 25 * 8);
        if (!asks("fr_mirror")) walker->solve(1);
    }
    ASSERT_TRUE(asks("fr_mirror"));
    driver.tap("quindle3");
    ASSERT_NE(driver.carried(), nullptr);
    driver.tapAt({596, 230});  // the middle of the glass
    EXPECT_EQ(driver.carried(), nullptr);
    EXPECT_TRUE(driver.get("reflection").shown());
}

/// Level 3, in the classroom.
class BatwickerLevel3 : public testing::Test {
protected:
    void SetUp() override {
        driver.open("Batwicker", 3);
        walker.emplace(driver, "Batwicker");
    }
    bool asks(const std::string& bubble, const std::string& code) { return driver.askedIn(bubble) == code; }
    /// Someone asked to be carried to another, and where she is dropped on that other.
    struct CarriedTo {
        const char* bubble;
        const char* asks;
        const char* lift;
        const char* onto;
    };
    /// Plays on to each request in turn, lifts the one carried, and drops her on the middle of the other.
    void dropsOnWhomTheBubbleShows(const std::vector<CarriedTo>& cases) {
        for (const CarriedTo& c : cases) {
            for (int step = 0; step < 120 && !asks(c.bubble, c.asks); ++step) {
                driver.tickUntil([&] { return driver.get(c.bubble).at("canAct"); }, 25 * 8);
                if (!asks(c.bubble, c.asks)) walker->solve(1);
            }
            ASSERT_TRUE(asks(c.bubble, c.asks)) << c.asks;
            driver.tap(c.lift);
            ASSERT_NE(driver.carried(), nullptr) << c.asks;
            const Clip& onto = driver.get(c.onto);
            ASSERT_TRUE(onto.shown()) << c.asks;
            driver.tapAt(onto.bounds().centre());
            EXPECT_EQ(driver.carried(), nullptr) << c.asks;
        }
    }

    Driver driver;
    std::optional<Walker> walker;
};

// Where a bubble shows someone carried to another, a drop on that other sets them down: the teacher on Corwy,
// Quindle on the teacher.
TEST_F(BatwickerLevel3, SetsDownOneCarriedToAnotherWhenDroppedOnThem) {
    dropsOnWhomTheBubbleShows(
        {{"bubbleT", "fr_corwy", "teacher", "corwy3"}, {"bubbleH", "fr_material", "quindle4", "teacher2"}});
}

// Fennet asks for her box once, on the second pass of Quindle's string, though the string goes on
// looping until Corwy has snatched the box.
TEST_F(BatwickerLevel3, AsksForTheBoxOnceWhileTheStringLoops) {
    ASSERT_TRUE(walker->solveUntil([&] { return driver.get("quindle4").currentLabel() == "putStrng"; }, 40));
    ASSERT_TRUE(driver.tickUntil([&] { return asks("bubbleM", "fr_box"); }, 100));
    walker->solve(1);  // the box
    ASSERT_TRUE(driver.tickUntil([&] { return asks("bubbleL", "fr_towelTubes"); }, 300));
    EXPECT_EQ(driver.get("quindle4").currentLabel(), "putStrng");
    EXPECT_FALSE(driver.get("bubbleM").at("canAct"));
}

// Waiting with the towel tubes, she steps through the moods; an ordinary step into "tense" never
// says that there is nothing left, as the tense after her look at the material does.
TEST_F(BatwickerLevel3, WaitsForTheTubesWithoutSayingAgainThatNothingIsLeft) {
    const Clip& quindle = driver.get("quindle5");
    ASSERT_TRUE(walker->solveUntil([&] { return driver.get("gMC").shown(); }, 60));  // the gift is put away
    ASSERT_TRUE(driver.tickUntil([&] { return asks("bubbleH", "fr_object"); }, 600));
    driver.tick(61 + 60);
    EXPECT_EQ(quindle.currentLabel(), "tense");
    driver.tick(40);
    EXPECT_EQ(quindle.currentLabel(), "tense");
}

// Running out of time loses the level with its score alone, and nothing sounds on after it.
TEST_F(BatwickerLevel3, RunsOutToTheLoseScreenWithTheScoreAlone) {
    walker->solve(7);  // the table, and the seats
    ASSERT_TRUE(driver.tickUntil([&] { return driver.findSymbol("YouLose_") != nullptr; }, 300 * 25));
    EXPECT_EQ(driver.get("finalScore").text(), "700");
    driver.tick(81);
    EXPECT_THAT(driver.audio.sounding(), IsEmpty());
}

// At each tap on her mat the friends' own poses, with the ghosts in their hands, stay hidden while she sets
// the ghosts and the cap down: her animation draws them watching with empty hands.
TEST_F(BatwickerLevel3, HidesTheFriendsWithTheirGhostsWhileSheSetsThemDown) {
    for (const char* code : {"fr_keepGhost", "fr_keepGhost2"}) {
        for (int step = 0; step < 60 && !asks("bubbleH", code); ++step) {
            driver.tickUntil([&] { return driver.get("bubbleH").at("canAct"); }, 25 * 8);
            if (!asks("bubbleH", code)) walker->solve(1);
        }
        ASSERT_TRUE(asks("bubbleH", code));
        driver.tap("hitPlaceKeepGhost");
        const Clip& quindle = driver.get("quindle3");
        ASSERT_TRUE(quindle.currentLabel().starts_with("puttingHat")) << code;
        while (quindle.currentLabel().starts_with("puttingHat")) {
            ASSERT_FALSE(driver.get("corwy2").shown()) << code;
            ASSERT_FALSE(driver.get("fennet2").shown()) << code;
            driver.tick(1);
        }
    }
}

// Fennet's bubble for a ghost draws her in the blue cap only while she still wears it: the ghosts and the
// cap come in any order, and once the cap is Quindle's, Fennet is bareheaded in the bubble as in the room.
TEST(BatwickerLevel3Ghosts, DrawFennetInHerCapOnlyWhileSheHasIt) {
    std::set<bool> seen;
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Driver driver(seed);
        driver.open("Batwicker", 3);
        Walker walker(driver, "Batwicker");
        const auto asksGhost = [&] { return driver.askedIn("bubbleM") == "fr_ghost2"; };
        for (int step = 0; step < 40 && !driver.tickUntil(asksGhost, 50); ++step) walker.solve(1);
        ASSERT_TRUE(asksGhost()) << seed;
        const bool capGiven = driver.get("quindle3").currentLabel().find("Cap") != std::string::npos;
        seen.insert(capGiven);
        EXPECT_EQ(driver.get("bubbleM.hint.ghostToFennetBare").shown(), capGiven) << seed;
        EXPECT_EQ(driver.get("bubbleM.hint.ghostToFennetCapped").shown(), !capGiven) << seed;
    }
    EXPECT_EQ(seen.size(), 2u);
}

// When she asks for her balloon to be hung up, she holds it out where a press takes it: the red of the
// balloon in her hand lies inside the press area, not on her dress beside it.
// When she is asked to her star, a press on Quindle where she sits lifts her, also low on her, where the
// place of the ghosts on her mat, pressable again, lies over her.
TEST_F(BatwickerLevel3, LiftsQuindleFromHerSeatWhereTheGhostsPlaceLiesOverHer) {
    for (int step = 0; step < 120 && !asks("bubbleH", "fr_place"); ++step) {
        driver.tickUntil([&] { return driver.get("bubbleH").at("canAct"); }, 25 * 8);
        if (!asks("bubbleH", "fr_place")) walker->solve(1);
    }
    ASSERT_TRUE(asks("bubbleH", "fr_place"));
    const Rect ghosts = driver.get("hitPlaceKeepGhost").pressArea();
    ASSERT_TRUE(driver.get("quindle3").bounds().contains(ghosts.centre()));
    driver.tapAt(ghosts.centre());
    EXPECT_NE(driver.carried(), nullptr);
}

TEST_F(BatwickerLevel3, HoldsTheBalloonOutWhereAPressTakesIt) {
    ASSERT_TRUE(walker->solveUntil(
        [&] {
            const Clip* corwy = driver.find("corwy3");  // he has snatched the box
            return corwy && corwy->currentLabel().starts_with("snatch");
        },
        60));
    ASSERT_TRUE(driver.tickUntil([&] { return asks("bubbleH", "fr_hangBalloon"); }, 25 * 60));
    const std::vector<std::optional<Colour>> hers = driver.drawnBy("quindle4");
    // Red that is hers, above her red shoes
    const Rect figure = driver.get("quindle4").bounds();
    const Rect press = driver.get("hitPlaceTakeBalloon").pressArea();
    int red = 0, inside = 0;
    for (int y = static_cast<int>(figure.y); y < figure.y + figure.height - 40 && y < 480; ++y)
        for (int x = static_cast<int>(figure.x); x < figure.x + figure.width && x < 800; ++x) {
            const std::optional<Colour> c = hers[static_cast<std::size_t>(y * 800 + x)];
            if (!c || c->r < 190 || c->g > 90 || c->b > 100) continue;
            ++red;
            inside += press.contains({x + 0.5, y + 0.5});
        }
    ASSERT_GT(red, 100) << "no balloon in her hand";
    EXPECT_GT(inside, red * 8 / 10) << inside << " of " << red << " red points inside the press area";
}

// Whatever is asked for from Quindle's basket, the hint hand's ring lies on that very thing as it sticks up
// out of the basket, and not on the basket's rim beside the others.
TEST(BatwickerLevel3Basket, TheHandPointsAtTheThingAskedForInTheBasket) {
    const std::map<std::string, std::string> inBasket = {
        {"fr_ghost1", "ghost1"}, {"fr_ghost2", "ghost2"},     {"fr_sBalloon", "bMC"},
        {"fr_hangBat", "batMC"}, {"fr_hString", "stickerMC"}, {"fr_orangeGlass", "glassMC"}};
    Driver driver;
    std::set<std::string> checked;
    WalkOptions options;
    options.tapping = [&](int level, const Clip& thing) {
        if (level != 3 || thing.name != "basketMC") return;
        std::string asked;
        for (const char* bubble : {"bubbleH", "bubbleL", "bubbleM"})
            if (const std::string picture = driver.askedIn(bubble); inBasket.contains(picture))
                asked = picture;
        ASSERT_FALSE(asked.empty());
        const Clip& hand = driver.get("hand1");
        std::optional<Point> ring;
        for (const ClipPtr& pointer : hand.children())
            if (pointer->visible) ring = pointer->stageMatrix().apply(Point{0, 0});
        ASSERT_TRUE(ring) << asked;
        EXPECT_TRUE(thing.child(inBasket.at(asked)).bounds().contains(*ring)) << asked;
        checked.insert(asked);
    };
    driver.open("Batwicker", 3);
    Walker(driver, "Batwicker", options).walkLevel();
    EXPECT_EQ(checked.size(), inBasket.size());
}

// The orange spider that Lorvie asks for waits on the shelf among the paper ghosts: as soon as she asks, the
// hint hand's ring lies on it, so that it does not pass for the room's decoration.
TEST(BatwickerLevel1Shelf, TheHandPointsAtTheOrangeSpiderAsSoonAsItIsAskedFor) {
    Driver driver;
    bool checked = false;
    WalkOptions options;
    options.tapping = [&](int level, const Clip& thing) {
        if (level != 1 || thing.name != "spider2") return;
        const Clip& hand = driver.get("hand1");
        std::optional<Point> ring;
        for (const ClipPtr& pointer : hand.children())
            if (pointer->visible) ring = pointer->stageMatrix().apply(Point{0, 0});
        ASSERT_TRUE(ring);
        EXPECT_TRUE(thing.bounds().contains(*ring));
        checked = true;
    };
    driver.open("Batwicker", 1);
    Walker(driver, "Batwicker", options).walkLevel();
    EXPECT_TRUE(checked);
}

// Every tap that level 4 asks for has the hint hand's ring on what is to be tapped, the child at the desk or
// the roll standing on it: none is left to the bubble alone.
TEST(BatwickerLevel4Taps, TheHandPointsAtWhatIsToBeTapped) {
    const std::map<std::string, std::string> taps = {{"corwy2", "fr_clickCorwy"},
                                                     {"twoMC", "fr_doHorizontal"},
                                                     {"quindle2", "fr_placeRick"},
                                                     {"threeMC", "fr_stand"},
                                                     {"teacher", "fr_kids"}};
    Driver driver;
    std::set<std::string> checked;
    WalkOptions options;
    options.tapping = [&](int level, const Clip& thing) {
        const auto tap = taps.find(thing.name);
        if (level != 4 || tap == taps.end()) return;
        bool asked = false;
        for (const char* bubble : {"bubbleH", "bubbleL", "bubbleT"})
            if (driver.askedIn(bubble) == tap->second) asked = true;
        if (!asked) return;  // a tap from another request, as a lift to be carried
        const Clip& hand = driver.get("hand1");
        std::optional<Point> ring;
        for (const ClipPtr& pointer : hand.children())
            if (pointer->visible) ring = pointer->stageMatrix().apply(Point{0, 0});
        ASSERT_TRUE(ring) << tap->second;
        EXPECT_TRUE(thing.bounds().contains(*ring)) << tap->second;
        checked.insert(tap->second);
    };
    driver.open("Batwicker", 4);
    Walker(driver, "Batwicker", options).walkLevel();
    EXPECT_EQ(checked.size(), taps.size());
}

/// Level 4, the craft lesson.
class BatwickerLevel4 : public BatwickerLevel3 {
protected:
    void SetUp() override {
        driver.open("Batwicker", 4);
        walker.emplace(driver, "Batwicker");
    }
};

// Fennet takes the teacher to her table, and goes with her: a drop on the other, whom the bubble shows, sets
// each down.
TEST_F(BatwickerLevel4, SetsDownOneCarriedToAnotherWhenDroppedOnThem) {
    dropsOnWhomTheBubbleShows({{"bubbleM", "fr_teacher", "teacher", "fennet2"},
                               {"bubbleM", "fr_wantTeacher", "fennet2", "teacher2"}});
}

// Quindle glues on until Corwy has stuck his jar: her pom comes only after his jar and his tap.
TEST_F(BatwickerLevel4, GluesOnUntilCorwysJarIsStuck) {
    ASSERT_TRUE(walker->solveUntil([&] { return driver.get("quindle2").currentLabel() == "putGlue2"; }, 20));
    ASSERT_TRUE(driver.tickUntil([&] { return asks("bubbleL", "fr_jar"); }, 200));
    driver.tick(400);
    EXPECT_EQ(driver.get("quindle2").currentLabel(), "putGlue2");
    EXPECT_FALSE(asks("bubbleH", "fr_pom"));
    walker->solve(2);  // the jar, and the tap on Corwy
    EXPECT_TRUE(driver.tickUntil([&] { return asks("bubbleH", "fr_pom"); }, 200));
}

// A marker that a stray tap picked up while Fennet, back from the teacher, asks for her seat is put
// down, and she goes back to her seat: her place comes only once she is lifted.
TEST_F(BatwickerLevel4, TakesFennetBackToHerSeatAfterAStrayMarker) {
    ASSERT_TRUE(
        walker->solveUntil([&] { return driver.get("fennet3").currentLabel() == "showToTeacher"; }, 40));
    ASSERT_TRUE(driver.tickUntil([&] { return asks("bubbleM", "fr_pick2"); }, 400));
    driver.tap("whiteSketch");
    ASSERT_TRUE(driver.carried());
    ASSERT_EQ(driver.carried()->name, "DwhiteSketch");
    ASSERT_FALSE(driver.shows("fennet2"));
    EXPECT_TRUE(walker->solveUntil([&] { return driver.shows("fennet2"); }, 3));
    EXPECT_FALSE(driver.carried());
}

// While a child is carried to the line-up, the teacher's bubble is down but she goes on waiting.
// In the line-up each child goes onto the star on the floor before their table, which the bubble shows as
// the place: a drop on the star sets them down there. That star alone is ringed while the child is asked
// there and carried, and the ring goes once the child stands on it.
TEST_F(BatwickerLevel4, SetsEachChildDownOnTheirStarInTheLine) {
    struct Spot {
        std::string who, star, ring;
    };
    const std::map<std::string, Spot> line = {{"fr_place4", {"quindle2", "lineMark1", "ringLine1"}},
                                              {"fr_place5", {"corwy2", "lineMark2", "ringLine2"}},
                                              {"fr_place6", {"fennet2", "lineMark3", "ringLine3"}}};
    const auto ringed = [&] {
        std::set<std::string> shown;
        for (const auto& [code, spot] : line)
            if (driver.shows(spot.ring)) shown.insert(spot.ring);
        return shown;
    };
    std::set<std::string> setDown;
    const auto asked = [&] {
        for (const auto& [code, who] : line)
            if (!setDown.contains(code) && asks("bubbleT", code)) return code;
        return std::string();
    };
    while (setDown.size() < line.size()) {
        for (int step = 0; step < 120 && asked().empty(); ++step)
            if (!driver.tickUntil([&] { return !asked().empty(); }, 25 * 8)) walker->solve(1);
        const std::string code = asked();
        ASSERT_FALSE(code.empty());
        const Spot& spot = line.at(code);
        driver.tick(1);
        EXPECT_EQ(ringed(), std::set<std::string>{spot.ring}) << code;
        driver.tap(spot.who);
        ASSERT_NE(driver.carried(), nullptr) << code;
        ASSERT_TRUE(driver.shows(spot.star)) << code;
        driver.tick(1);
        EXPECT_EQ(ringed(), std::set<std::string>{spot.ring}) << code << " carried";
        driver.tapAt(driver.get(spot.star).bounds().centre());
        EXPECT_EQ(driver.carried(), nullptr) << code;
        driver.tick(1);
        EXPECT_THAT(ringed(), IsEmpty()) << code << " set down";
        setDown.insert(code);
    }
}

// Fennet's table is ringed while she is first asked to it, though it is ringed for her again later.
TEST_F(BatwickerLevel4, RingsFennetsTableWhileSheIsAskedToIt) {
    walker->solve(1);  // the teacher's tap
    ASSERT_TRUE(driver.tickUntil([&] { return asks("bubbleM", "fr_place3"); }, 25 * 30));
    driver.tick(1);
    EXPECT_TRUE(driver.shows("ringFennetDesk"));
    EXPECT_FALSE(driver.shows("ringQuindleDesk"));
}

TEST_F(BatwickerLevel4, GrowsImpatientWhileAChildIsCarriedToTheLine) {
    ASSERT_TRUE(
        walker->solveUntil([&] { return driver.get("twoMC").currentFrame() == 15; }, 60));  // the tees
    ASSERT_TRUE(
        driver.tickUntil([&] { return asks("bubbleT", "fr_place4") || asks("bubbleT", "fr_place5"); }, 300));
    driver.tap(asks("bubbleT", "fr_place4") ? "quindle2" : "corwy2");
    ASSERT_TRUE(driver.carried());
    EXPECT_FALSE(driver.get("bubbleT").at("canAct"));
    driver.tick(62);
    EXPECT_EQ(driver.get("teacher").currentLabel(), "tense");
    EXPECT_TRUE(driver.carried());
}

}  // namespace
}  // namespace merrimix
