#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

#include "tools/rehearse/sounding.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

std::shared_ptr<Clip> handle(Clip& clip) {
    return clip.shared_from_this();
}

TEST(Acornby, TheBedroomAddsNoGradeOfItsOwnSoThatTheFarmsStandsForLevelOne) {
    Driver driver;
    Walker(driver, "Acornby").walk();
    ASSERT_EQ(driver.state(), Game::State::Win);
    EXPECT_EQ(driver.statics<Statics>().starCount, 4) << "one grade for each of the four levels";
    EXPECT_EQ(driver.get("mySmiley").currentFrame(), 1);
    // The farm's Next goes on by itself, and the dinner asks for the win screen itself: neither tells
    // the host of a level won.
    EXPECT_THAT(driver.analytics.views, testing::Not(testing::Contains(testing::HasSubstr("Game"))));
}

TEST(Acornby, TheFarmGoesOnFromTheBedroomsClockScoreAndBar) {
    Driver driver;
    driver.open("Acornby", 1);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("hand1").currentFrame() == 2; }, 30 * 60));
    driver.tap("hitQuindle");  // out of bed, and onto the rug
    driver.dropOn(driver.get("hitPlace"));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("hand1").currentFrame() == 4; }, 30 * 30));
    const std::string left = driver.get("txtTime").text();
    driver.tick(100);  // the arrow has stopped the bedroom's clock
    EXPECT_EQ(driver.get("txtTime").text(), left);

    driver.tap("bathArrow");
    ASSERT_TRUE(driver.findSymbol("Step5_Acornby"));
    EXPECT_EQ(driver.get("txtTime").text(), left);
    EXPECT_EQ(driver.get("scoreText").text(), "200");
    EXPECT_EQ(driver.get("gameBar").currentFrame(), 9);
}

TEST(Acornby, RunsAtThirtyTicksASecondAndTheGameAfterItKeepsItsOwnClock) {
    Driver driver;
    const int rate = driver.stage().frameRate();
    driver.open("Acornby", 1);
    EXPECT_EQ(driver.stage().frameRate(), 30);
    driver.signal(Signal::Back);
    ASSERT_EQ(driver.state(), Game::State::None);
    EXPECT_EQ(driver.stage().frameRate(), rate);

    driver.open("Tinselby", 1);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("txtTime").text() == "03:59"; }, 100));
    const long began = driver.stage().ticks();
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("txtTime").text() == "03:58"; }, 100));
    EXPECT_EQ(driver.stage().ticks() - began, rate);
}

TEST(Acornby, TheFarmsClockLosesTheLevelAndCancelsAFlightHome) {
    Driver driver;
    driver.open("Acornby", 5);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("txtTime").text() == "00:01"; }, 30 * 250));
    driver.tick(20);
    const auto scissor = handle(driver.get("scissor"));
    driver.tap("scissor");
    driver.tapAt({400, 200});  // nowhere: the scissors fly back, and the clock runs out meanwhile
    ASSERT_TRUE(driver.tickUntil([&] { return driver.state() == Game::State::Lose; }, 10));
    driver.tick(30);
    EXPECT_FALSE(scissor->visible) << "the flight was cancelled with the level";
    EXPECT_EQ(driver.statics<Statics>().totalScore[5], 200);
    EXPECT_THAT(driver.analytics.views, testing::Contains(testing::HasSubstr("GameLose")));
}

// The box's Next ends each level once the box rests. The pet turkey's clicks as it does; the kitchen's is
// silent, for its sounds ended with the level.
TEST(Acornby, TheKitchensNextIsSilentAndThePetTurkeysClicks) {
    struct Case {
        int level;
        const char* figure;
        const char* lastAct;  ///< her pose once the level's last request has been answered
        int clicks;
    };
    for (const Case& each : {Case{2, "baby", "spoonAnim", 0}, Case{3, "baby2", "shoeAnim", 1}}) {
        const auto& [level, figure, lastAct, clicks] = each;
        Driver driver;
        driver.open("Acornby", level);
        Walker walker(driver, "Acornby");
        const auto done = [&] { return driver.get(figure).at(lastAct); };
        ASSERT_TRUE(walker.solveUntil(done, 200)) << level;
        ASSERT_TRUE(driver.tickUntil([&] { return driver.get("levelUp").at("end"); }, 30 * 10)) << level;
        const auto clicked = [&] {
            int times = 0;
            for (const char* path : {"acornby/sounds/click.ogg", "art/sounds/click.ogg"})
                times += driver.audio.timesPlayed(path);
            return times;
        };
        const int before = clicked();
        driver.tap("btnNext");
        EXPECT_EQ(clicked() - before, clicks) << level;
        EXPECT_NE(driver.state(), Game::State::Level) << "the level has ended";
    }
}

// The dinner's clock may run out while the family waits after the thanks, up to the last tick of that
// wait: the box then opens once, with no bonus and the worst grade counted once, and nothing is lost.
TEST(AcornbyDinner, ARunOutClockAfterTheThanksOpensTheBoxOnce) {
    int endedInTheWait = 0;
    // After so long a wait before the first answer, the clock runs out somewhere between the last act
    // and the box; each of those moments must end the dinner once.
    for (int idle = 2480; idle <= 2600; idle += 6) {
        Driver driver;
        driver.open("Acornby", 4);
        driver.tick(idle);
        Walker walker(driver, "Acornby");
        try {
            walker.solveUntil([&] { return driver.get("quindle").at("eatturky"); }, 80);
        } catch (const std::exception&) {
            continue;  // lost before the last act
        }
        driver.tickUntil(
            [&] { return driver.state() != Game::State::Level || driver.get("levelUp").at("end"); }, 30 * 20);
        if (driver.state() != Game::State::Level) {
            EXPECT_EQ(driver.state(), Game::State::Lose) << idle;
            continue;  // lost before the thanks were said
        }
        if (driver.get("happyScore").text() != "0") continue;  // the box opened in time
        ++endedInTheWait;
        EXPECT_EQ(driver.statics<Statics>().starCount, 3) << "one grade, the worst, after " << idle;
        EXPECT_EQ(driver.statics<Statics>().totalScore[4], 2700) << idle;
        driver.tick(60);
        EXPECT_EQ(driver.statics<Statics>().starCount, 3) << "and only once, after " << idle;
    }
    EXPECT_GT(endedInTheWait, 0) << "no run ended in the wait";
}

// Leaving for the menu in the middle of any level silences the game, which opens again at its welcome.
TEST(Acornby, LeavingInMidLevelSilencesItAndItOpensAgainAtItsWelcome) {
    for (const int level : {1, 5, 2, 3, 4}) {
        Driver driver;
        driver.open("Acornby", level);
        Walker(driver, "Acornby").solve(3);
        driver.signal(Signal::Back);
        driver.tick(5);
        EXPECT_EQ(driver.app().hub().game(), nullptr) << level;
        for (const auto& [path, volume] : driver.audio.sounding())
            EXPECT_EQ(path.find("acornby"), std::string::npos) << path << " outlives level " << level;
        driver.tap("Acornby");
        ASSERT_TRUE(driver.tickUntil([&] { return driver.shows("BtnPlay"); }, 200)) << level;
        EXPECT_EQ(driver.game().statics.currentLevel, 1) << level;
    }
}

// The kitchen counts 25 ticks a second and the pet turkey's level 21; each is lost when its clock runs
// out, and the lose screen has the points so far.
TEST(Acornby, TheKitchenAndThePetTurkeyAreLostWhenTheirClocksRunOut) {
    for (const auto& [level, ticks] : {std::pair{2, 360 * 25}, {3, 180 * 21}}) {
        Driver driver;
        driver.open("Acornby", level);
        Walker(driver, "Acornby").solve(2);
        const int score = std::stoi(driver.get("scoreText").text());
        EXPECT_GT(score, 0);
        ASSERT_TRUE(driver.tickUntil([&] { return driver.state() == Game::State::Lose; }, ticks)) << level;
        EXPECT_EQ(driver.statics<Statics>().totalScore[static_cast<std::size_t>(level)], score) << level;
        EXPECT_LT(driver.stage().ticks(), ticks + 400) << "the clock ran at its own rate";
        EXPECT_GT(driver.stage().ticks(), ticks - 100);
    }
}

// The bottle and the bowl show by a frame that something was taken, and a copy that flies home takes
// that frame back: the used bottle and the bowl with its cherry on the pie included.
TEST(AcornbyKitchen, TheOilAndTheCherriesStepOnWhenTakenAndBackWhenTheyComeHome) {
    Driver driver;
    driver.open("Acornby", 2);
    Walker walker(driver, "Acornby");
    const auto takeAndLetGo = [&](const char* item, int carried, int home) {
        driver.tap(item);
        EXPECT_EQ(driver.get(item).currentFrame(), carried) << item;
        driver.tapAt({560, 110});  // the bare wall
        driver.tick(20);
        EXPECT_EQ(driver.carried(), nullptr);
        EXPECT_EQ(driver.get(item).currentFrame(), home) << item;
    };
    driver.tick(30);
    takeAndLetGo("oil", 2, 1);
    EXPECT_EQ(driver.get("Doil").currentFrame(), 1);
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("oil").currentFrame() == 3; }, 20));
    takeAndLetGo("oil", 4, 3);
    EXPECT_EQ(driver.get("Doil").currentFrame(), 2) << "the used bottle";
    takeAndLetGo("cherry", 2, 1);
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("cherry").currentFrame() == 3; }, 60));
    takeAndLetGo("cherry", 4, 3);
}

// After her fright she is comforted by stroking: 35 strokes over her while she sobs, and none counts
// while the child's hand holds something.
TEST(AcornbyPet, ThirtyFiveStrokesComfortHerButNotWithAToyInHand) {
    Driver driver;
    driver.open("Acornby", 3);
    const auto asks = [&](const char* request) { return driver.askedIn("bubble") == request; };
    const auto asksToBeComforted = [&] { return asks("moveHand"); };
    ASSERT_TRUE(driver.tickUntil([&] { return asks("fr_toy"); }, 30));
    driver.tap("bunny");
    driver.dropOn(driver.get("hit"));  // she plays until the turkey flies in and frightens her
    ASSERT_TRUE(driver.tickUntil(asksToBeComforted, 30 * 10));
    const Point her = driver.get("hit").bounds().centre();
    // The hint strokes her hair from her side, on her and clear of her middle.
    ASSERT_TRUE(driver.shows("strokeHint"));
    const Rect hint = driver.get("strokeHint").bounds();
    EXPECT_TRUE(hint.overlaps(driver.get("hit").bounds()));
    EXPECT_FALSE(hint.contains(her));
    const auto stroke = [&](int strokes) {
        for (int i = 0; i < strokes; ++i) {
            driver.stage().pointer().move(her + Point{i % 2 ? 12.0 : -12.0, 0});
            driver.tick();
        }
    };
    driver.tap("teddy");
    stroke(40);
    driver.tapAt({300, 110});  // the teddy goes back to its shelf
    driver.tick(20);
    ASSERT_TRUE(asksToBeComforted());
    stroke(34);
    EXPECT_TRUE(asksToBeComforted()) << "one stroke short";
    stroke(1);
    EXPECT_EQ(driver.get("bubble").currentFrame(), 1);
    EXPECT_EQ(driver.get("baby").currentLabel(), "lookTurkey");
    EXPECT_FALSE(driver.shows("strokeHint"));
}

// Where her bubble shows her carried to something, she is set down when she is dropped on that thing
// itself, and not only on the patch of floor where she then stands beside it.
TEST(Acornby, SheIsSetDownWhenDroppedOnWhatHerBubbleShows) {
    struct Case {
        int level;
        int answersBefore;
        const char* asks;
        const char* lift;
        Point onIt;
        const char* setDown;
    };
    const Case cases[] = {
        {1, 0, "fr_pickMe", "hitQuindle", {752, 250}, "baby1"},  // the bedroom's door, right of the fireplace
        {5, 0, "pickMe", "baby", {522, 312}, "baby1"},           // the ears of the wheat
        {5, 8, "dropNearCart", "hit1", {326, 326}, "baby3"},     // the cart, right of her place by it
        {3, 3, "pickMe", "baby", {322, 300}, "baby1"},           // the cupboard with the phone on it
        // the pad at the end of the worktop, drawn beside her faint self where she will stand
        {2, 4, "takeMe", "hit1", {240, 380}, "baby"},
        {2, 15, "wannaDecorate", "hit2", {240, 380}, "baby"},
    };
    for (const Case& c : cases) {
        Driver driver;
        driver.open("Acornby", c.level);
        Walker(driver, "Acornby").solve(c.answersBefore);
        ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("bubble") == c.asks; })) << c.asks;
        driver.tap(c.lift);
        ASSERT_NE(driver.carried(), nullptr) << c.asks;
        driver.tapAt(c.onIt);
        EXPECT_EQ(driver.carried(), nullptr) << c.asks;
        EXPECT_TRUE(driver.shows(c.setDown)) << c.asks;
    }
}

// What lies on the worktop, left to right, where it lies and as it is drawn in a bubble.
std::vector<std::string> onTheWorktop(Driver& driver, const Rect& within, bool inside) {
    static const std::set<std::string, std::less<>> kLaid = {
        "hot-pad", "stuffing-bowl-empty", "place-mat", "wood-board", "plate-turkey", "plate-fruit"};
    std::vector<std::pair<double, std::string>> found;
    for (const Stroke& stroke : driver.stage().picture())
        if (const auto* drawn = std::get_if<DrawingPtr>(&stroke.what);
            drawn && kLaid.contains((*drawn)->name) && stroke.halo.radius == 0) {
            const Rect box = stroke.matrix.apply((*drawn)->box).intersected(stroke.view);
            if (within.contains(box.centre()) == inside) found.emplace_back(box.centre().x, (*drawn)->name);
        }
    std::ranges::sort(found);
    std::vector<std::string> names;
    for (const auto& [x, name] : found) names.push_back(name);
    return names;
}

// Where something goes onto the pad, the mat or the board, or along the worktop from one to another, the
// bubble draws after the arrow that place alone, bare: the one that lies under the drop zone in the room, and
// none of the other two, so that where the thing goes stands apart from the thing.
TEST(AcornbyKitchen, TheBubbleDrawsThePlaceUnderTheDropZoneAlone) {
    static const std::set<std::string, std::less<>> kPlaces = {"hot-pad", "place-mat", "wood-board"};
    const std::pair<const char*, const char*> cases[] = {
        {"wantPlate", "hitPlate"}, {"takeTray", "placeTray"},   {"putPlateAside", "platePos"},
        {"wantPie", "hitPlate"},   {"placeTurkey", "hitPlate"},
    };
    Driver driver;
    driver.open("Acornby", 2);
    Walker walker(driver, "Acornby");
    for (const auto& [request, zone] : cases) {
        SCOPED_TRACE(request);
        const auto asked = [&] { return driver.askedIn("bubble") == request; };
        for (int answers = 0; answers < 80 && !driver.tickUntil(asked, 30 * 3); ++answers) walker.solve(1);
        ASSERT_TRUE(asked());
        const Rect bubble = driver.get("bubble").bounds();
        const Rect place = driver.get(zone).bounds();
        std::string under;
        for (const std::string& name : onTheWorktop(driver, bubble, false))
            if (const auto box = driver.drawnNear(name, place.centre());
                kPlaces.contains(name) && box && place.contains(box->centre()))
                under = name;
        ASSERT_FALSE(under.empty());
        std::vector<std::string> shown;
        for (const std::string& name : onTheWorktop(driver, bubble, true))
            if (kPlaces.contains(name)) shown.push_back(name);
        EXPECT_EQ(shown, std::vector<std::string>{under});
        walker.solve(1);
    }
}

// Her bubble shows the bowl of stuffing going onto the bird in its tray: it is taken there, and not only on
// the bit of worktop beside the tray where the bowl then stands.
TEST(AcornbyKitchen, TheStuffingIsTakenOnTheBirdAsHerBubbleShows) {
    Driver driver;
    driver.open("Acornby", 2);
    Walker walker(driver, "Acornby");
    const auto asks = [&](const char* request) { return driver.askedIn("bubble") == request; };
    for (int answers = 0; answers < 30 && !driver.tickUntil([&] { return asks("wantStuffing"); }, 30 * 3);
         ++answers)
        walker.solve(1);
    ASSERT_TRUE(asks("wantStuffing"));
    driver.tap("stuffing");
    ASSERT_NE(driver.carried(), nullptr);
    driver.tapAt(driver.get("tray").bounds().centre());
    EXPECT_EQ(driver.carried(), nullptr);
    EXPECT_TRUE(driver.tickUntil([&] { return asks("clickBowl"); }, 30 * 5));
}

// After a portion is served she holds the fork up beside her glass, clear of the press area on her face:
// a press on the fork itself hands it over, as one on her does.
TEST(AcornbyDinner, APressOnTheForkSheHoldsUpHandsItOver) {
    Driver driver;
    driver.open("Acornby", 4);
    Walker walker(driver, "Acornby");
    const auto asks = [&](const char* request) {
        const Clip* hint = driver.find("bubble.hint");
        return hint && hint->currentLabel() == request;
    };
    ASSERT_TRUE(walker.solveUntil([&] { return asks("h_fork"); }, 60));
    walker.solve(
        2);  // the first fork is taken from the mug and put down by her, who serves a portion with it
    ASSERT_TRUE(driver.tickUntil(
        [&] { return asks("h_forkBack") && driver.get("hand").currentFrame() == 8 && !driver.carried(); },
        30 * 30));
    driver.tick(30);  // her bubble comes to rest
    const Point onTheFork = driver.get("quindle.heldFork").bounds().centre();
    ASSERT_FALSE(driver.get("quindle.hit").contains(onTheFork));
    driver.tapAt(onTheFork);
    ASSERT_NE(driver.carried(), nullptr);
    EXPECT_EQ(driver.carried()->name, "Dfork1");
}

// A knife or a fork stands in its mug as her bubble shows it alone: a press on its top, above the mug's rim,
// takes one out, and the mug stays on the table with one fewer.
TEST(AcornbyDinner, APressOnAKnifeOrForkInItsMugTakesOneOut) {
    for (const auto& [request, mug, drawing, copy] :
         {std::tuple{"h_knife", "knife1", "dinner-knife", "Dknife1"},
          {"h_fork", "fork1", "dinner-fork", "Dfork1"}}) {
        SCOPED_TRACE(request);
        Driver driver;
        driver.open("Acornby", 4);
        Walker walker(driver, "Acornby");
        ASSERT_TRUE(walker.solveUntil(
            [&] {
                const Clip* hint = driver.find("bubble.hint");
                return hint && hint->currentLabel() == request;
            },
            60));
        ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubble").at("canAct"); }, 30 * 10));
        const Clip& inMug = driver.get(mug);
        const int before = inMug.currentFrame();
        const std::optional<Rect> drawn = driver.drawnNear(drawing, inMug.position());
        const std::optional<Rect> cup = driver.drawnNear("cup", inMug.position());
        ASSERT_TRUE(drawn && cup);
        ASSERT_LT(drawn->bottom(), cup->bottom());  // its handle is in the mug
        ASSERT_LT(drawn->y + 10, cup->y);           // and its top stands up out of it
        // with a good part of its brown handle over the rim, as the bubble draws it; blades alone read as
        // other knives than the bubble's
        EXPECT_GT(cup->y - (drawn->bottom() - drawn->height / 2), drawn->height / 4);
        driver.tapAt({drawn->centre().x, drawn->y + 4});
        ASSERT_NE(driver.carried(), nullptr);
        EXPECT_EQ(driver.carried()->name, copy);
        EXPECT_TRUE(driver.shows(mug));
        EXPECT_EQ(inMug.currentFrame(), before + 1);
    }
}

// Each asks for the pie as it stands then, a slice cut from it for each served before: a whole pie in the
// bubble beside a cut one on the table read as another pie.
TEST(AcornbyDinner, ThePieIsAskedForAsItStands) {
    Driver driver;
    driver.open("Acornby", 4);
    Walker walker(driver, "Acornby");
    for (const auto& [bubble, request] :
         {std::pair{"grbubble", "h_pie"}, {"gbubble", "h_pie"}, {"bubble", "h_pie1"}}) {
        SCOPED_TRACE(request);
        const auto asked = [&] { return driver.askedIn(bubble) == request; };
        for (int answers = 0; answers < 40 && !driver.tickUntil(asked, 30 * 15); ++answers) walker.solve(1);
        ASSERT_TRUE(asked());
        const std::optional<Rect> onTable = driver.drawnNear("farm-pie", driver.get("pie").position());
        const std::optional<Rect> asked_for =
            driver.drawnNear("farm-pie", driver.get(bubble).bounds().centre());
        ASSERT_TRUE(onTable && asked_for);
        EXPECT_NEAR(asked_for->width / asked_for->height, onTable->width / onTable->height, 0.05);
        walker.solve(1);
    }
}

// A bite of pie starts the eating sound, which loops, and the clip stops it a few frames later. When
// something takes the eaters out of their bites before that, the sound stops with them, and does not go on
// over the table until somebody bites again.
TEST(Acornby, TheEatingFallsQuietWhenABiteIsCutShort) {
    Driver driver;
    driver.open("Acornby", 4);
    Walker walker(driver, "Acornby");
    ASSERT_TRUE(walker.solveUntil(
        [&] {
            return driver.get("granny").at("eatpie") &&
                   testing::Value(driver.audio.sounding(), sounding("eat."));
        },
        120));
    for (const char* who : {"granny", "grandpa", "quindle"}) driver.get(who).gotoAndStop("normal");
    driver.tick(2);
    EXPECT_THAT(driver.audio.sounding(), testing::Not(sounding("eat.")));
}

}  // namespace
}  // namespace merrimix
