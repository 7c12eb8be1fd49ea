#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "games/spookfair/statics.h"
#include "tools/rehearse/blunders.h"
#include "tools/rehearse/sounding.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

constexpr int kLevel1Answers = 25;  // a door is an answer of its own

/// From the menu through level 1 and its second tutorial card, into the dark party room. A button is
/// pressed a second after it has come to rest, as a child would.
void reachThePartyRoom(Driver& driver) {
    driver.open("Spookfair");
    Walker(driver, "Spookfair").solve(kLevel1Answers);
    const auto ready = [&](const char* button) {
        const Clip* box = driver.find("levelUp");
        return driver.shows(button) && driver.get(button).bounds().y > 0 &&
               (std::string_view(button) != "btnNext" || (box && box->at("end")));
    };
    while (!driver.findSymbol("SelectionScreen_") && driver.stage().ticks() < 400 * 25) {
        driver.tick();
        for (const char* button : {"btnNext", "btnStart"})
            if (ready(button)) {
                driver.tick(25);
                driver.tap(button);
            }
    }
    ASSERT_TRUE(driver.findSymbol("SelectionScreen_"));
}

double loudestOf(const Driver& driver, const std::string& name) {
    double loudest = -1;
    for (const auto& [path, volume] : driver.audio.sounding())
        if (path.find(name) != std::string::npos) loudest = std::max(loudest, volume);
    return loudest;
}

struct Level {
    int number, score, seconds;
};

class SpookfairLevels : public testing::TestWithParam<Level> {};

TEST_P(SpookfairLevels, AreWonWithEveryActInTime) {
    Driver driver;
    driver.open("Spookfair", GetParam().number);
    LevelResult result;
    WalkOptions options{.levelEnded = [&](const LevelResult& ended) { result = ended; }};
    Walker(driver, "Spookfair", options).walkLevel();
    EXPECT_EQ(result.score, GetParam().score);
    EXPECT_LT(result.seconds, GetParam().seconds);
}

// With wrong drops, stray taps, pauses and trips to the background, on a clock that is held.
TEST_P(SpookfairLevels, AreWonByAClumsyChild) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        Driver driver(seed);
        driver.open("Spookfair", GetParam().number);
        LevelResult result;
        WalkOptions options{
            .seed = seed, .clumsy = true, .levelEnded = [&](const LevelResult& ended) { result = ended; }};
        Walker(driver, "Spookfair", options).walkLevel();
        EXPECT_EQ(result.score, GetParam().score) << "with seed " << seed;
    }
}

// Blunders from points all along the level: nothing is logged, and nothing sounds once the game is gone.
TEST_P(SpookfairLevels, SurviveBlundersAndLeaveNoSoundBehind) {
    for (const int answers : {0, 4, 8, 12}) {
        Driver driver(answers + 1);
        driver.open("Spookfair", GetParam().number);
        Walker(driver, "Spookfair").solve(answers);
        Random random(answers + 7);
        for (int i = 0; i < 40 && driver.app().hub().game(); ++i) blunder(driver, random);
        driver.signal(Signal::Back);
        driver.tick();
        EXPECT_TRUE(driver.audio.sounding().empty()) << "after " << answers << " answers";
    }
}

TEST_P(SpookfairLevels, AreLostWhenTheClockRunsOut) {
    Driver driver;
    driver.open("Spookfair", GetParam().number);
    driver.tickUntil([&] { return driver.findSymbol("YouLose_") != nullptr; }, 300 * 25);
    EXPECT_NEAR(driver.stage().ticks(), GetParam().seconds * 25, 2 * 25);
}

INSTANTIATE_TEST_SUITE_P(Spookfair, SpookfairLevels,
                         testing::Values(Level{1, 2200, 150}, Level{2, 3700, 250}, Level{3, 1700, 120},
                                         Level{4, 1200, 150}),
                         [](const auto& row) { return "Level" + std::to_string(row.param.number); });

/// Plays the party games on, answer by answer, until `until` holds; then waits until `then` does.
void playPartyGamesUntil(Driver& driver, const std::function<bool()>& until,
                         const std::function<bool()>& then) {
    driver.open("Spookfair", 2);
    Walker walker(driver, "Spookfair");
    walker.solveUntil(until, 80);
    ASSERT_TRUE(driver.tickUntil(then, 300));
}

TEST(Spookfair, KeepsItsOwnLinkButtonsOutOfSightInsideTheHub) {
    const auto hidden = [](Driver& driver, std::initializer_list<const char*> links,
                           const std::string& where) {
        for (const char* link : links) {
            ASSERT_TRUE(driver.find(link)) << link << " in " << where;
            EXPECT_FALSE(driver.shows(link)) << link << " in " << where;
        }
    };
    for (const int level : {1, 3}) {
        Driver driver;
        driver.open("Spookfair", level);
        driver.tick(5);
        hidden(driver, {"button_FB", "nivapo"}, "level " + std::to_string(level));
    }
    Driver party;
    reachThePartyRoom(party);
    hidden(party, {"button_FB", "nivapo", "btnUrl"}, "the party room");
    Driver pages;
    pages.open("Spookfair");
    pages.tap("BtnInstruction");
    pages.tick(25);
    hidden(pages, {"button_FB", "nivapo"}, "the instructions");
}

// With one door swung, her bubble shows the wardrobe as it stands, whichever door went first, and the
// other door still answers her.
TEST(SpookfairLevel1, ShowsTheWardrobeAsItStandsAfterOneDoor) {
    for (const auto& [first, second, half] :
         {std::tuple{"door2", "door1", "openDoor-right"}, {"door1", "door2", "openDoor-left"}}) {
        SCOPED_TRACE(first);
        Driver driver;
        driver.open("Spookfair", 1);
        const auto asked = [&](std::string_view picture) { return driver.askedIn("bubble") == picture; };
        Walker(driver, "Spookfair").solve(4);  // the bus, getting up, the phone and the invitation
        ASSERT_TRUE(driver.tickUntil([&] { return asked("openDoor"); }));
        driver.tap(first);
        EXPECT_TRUE(asked(half));
        const int stars = driver.get("gameBar").currentFrame();
        driver.tap(second);
        driver.tick();
        EXPECT_GT(driver.get("gameBar").currentFrame(), stars);
    }
}

// Quindle's bubble shows the one she calls sitting behind the tub: he is the one the hand points at, and
// dropped onto the tub itself, as the bubble draws it, he sits down behind it.
TEST(SpookfairLevel2, SeatsTheCalledBoyDroppedOnTheTubWhereHerBubbleShowsHim) {
    Driver driver;
    driver.open("Spookfair", 2);
    const auto called = [&] { return driver.askedIn("hhint", "end") == "h_callboy"; };
    int answers = 0;
    for (Walker walker(driver, "Spookfair"); !called() && answers < 12; ++answers) {
        walker.solve(1);
        driver.tickUntil(called, 150);
    }
    ASSERT_TRUE(called()) << answers;
    driver.tick();
    Point ring{-1, -1};
    for (const ClipPtr& pointer : driver.get("hand1").children())
        if (pointer->visible) ring = pointer->stageMatrix().apply(Point{0, 0});
    ASSERT_TRUE(driver.get("boy").bounds().contains(ring)) << ring.x << ", " << ring.y;
    driver.tapAt(ring);
    ASSERT_NE(driver.carried(), nullptr);
    EXPECT_EQ(driver.carried()->name, "Dmboy");
    driver.tapAt(driver.get("tub").bounds().centre());
    driver.tick();
    EXPECT_EQ(driver.carried(), nullptr);
    EXPECT_TRUE(driver.get("tableboy").visible && !driver.get("tableboy").at("blank"));
}

// After her apple the girl has left her seat; the seat's hand then waits for the boy, and a press there
// takes him, never the girl who is not there.
TEST(SpookfairLevel2, TakesNobodyFromAnEmptySeat) {
    Driver driver;
    playPartyGamesUntil(
        driver, [&] { return driver.find("blackcloth") && driver.get("tableboy").at("removecloth"); },
        [&] { return driver.get("hand1").currentFrame() == 16; });
    EXPECT_TRUE(driver.get("tablegirl").at("blank"));
    driver.tapAt(driver.get("ghit").bounds().centre());
    ASSERT_TRUE(driver.carried());
    EXPECT_EQ(driver.carried()->name, "Dmboy");
}

// Once she has her apple, the hand waits for the girl to be fetched from the table: a press on the boy,
// whom no open bubble calls, takes nobody.
TEST(SpookfairLevel2, FetchesNobodyWhomNoBubbleCalls) {
    Driver driver;
    playPartyGamesUntil(
        driver,
        [&] {
            const Clip* girl = driver.find("tablegirl");
            return girl && girl->at("pickapple");
        },
        [&] { return driver.get("hand1").currentFrame() == 6; });
    driver.tapAt(driver.get("bbhit").bounds().centre());
    EXPECT_EQ(driver.carried(), nullptr);
    EXPECT_EQ(driver.get("hand1").currentFrame(), 6);
}

// On this seed her impatience falls on the very tick on which her drawing ends, before the drawing asks
// for the white pen.
TEST(SpookfairLevel2, IsWonByAClumsyChildWhoseFretEndsADrawing) {
    Driver driver(8);
    driver.open("Spookfair", 2);
    LevelResult result;
    WalkOptions options{
        .seed = 8, .clumsy = true, .levelEnded = [&](const LevelResult& ended) { result = ended; }};
    Walker(driver, "Spookfair", options).walkLevel();
    EXPECT_EQ(result.score, 3700);
}

// On a touch screen the party games are played with a finger, which leaves no cursor hand where it
// lifted; the hand still counts as shown when the next press comes, so that the finger picks things up.
// At the dinner she is calmed by strokes, which a finger gives on the glass, and which count as well.
TEST(Spookfair, IsWonWithAFingerThatLeavesNoHandBehind) {
    for (const auto& [level, score] : {std::pair{2, 3700}, {3, 1700}}) {
        SCOPED_TRACE(level);
        Driver driver;
        driver.tapper = 1;
        driver.open("Spookfair", level);
        LevelResult result;
        int handLeft = 0, lifted = 0;  // ticks with no finger down, and those of them that show the hand
        int hovering = 0;  // ticks after the first touch on which the pointer shows with no finger down
        bool touched = false;
        driver.afterTick = [&](Driver::Duration) {
            const PointerInput& pointer = driver.stage().pointer();
            touched = touched || pointer.buttonDown();
            hovering += touched && pointer.seen() && !pointer.buttonDown();
            if (pointer.seen()) return;
            ++lifted;
            const Clip* hand = driver.find("bigHand");
            handLeft += hand && hand->shown() && hand->alpha > 0;
        };
        Walker(driver, "Spookfair", {.levelEnded = [&](const LevelResult& ended) { result = ended; }})
            .walkLevel();
        EXPECT_EQ(result.score, score);
        EXPECT_GT(lifted, 0);
        EXPECT_EQ(handLeft, 0);
        EXPECT_EQ(hovering, 0);
    }
}

// The wrong ingredient flies back to the shelf, and the heroine at the table minds.
TEST(SpookfairLevel2, SendsTheWrongIngredientBack) {
    Driver driver;
    const auto asked = [&] { return driver.askedIn("hint", "end") == "ojelly"; };
    driver.open("Spookfair", 2);
    Walker(driver, "Spookfair").solve(16);  // the apple game's fifteen acts, and on to the candy potion
    ASSERT_TRUE(driver.tickUntil(asked, 300));
    const int bar = driver.get("gameBar").currentFrame();
    driver.tap("spider");
    driver.dropOn(driver.get("hhit"));
    driver.tick(15);
    EXPECT_EQ(driver.get("spider").currentFrame(), 1);
    EXPECT_EQ(driver.get("tablequindle").currentLabel(), "tense");
    EXPECT_EQ(driver.get("gameBar").currentFrame(), std::max(1, bar - 2));
}

// Two wrong drops set her sobbing; the right one then stops the sob as she pours it in, where the sob
// went on under her pouring, and under her drawing on the pumpkin, until her next mood.
TEST(SpookfairLevel2, FallsQuietAsSheTakesWhatSheAskedForWhileSobbing) {
    Driver driver;
    const auto asked = [&] { return driver.askedIn("hint", "end") == "ojelly"; };
    driver.open("Spookfair", 2);
    Walker(driver, "Spookfair").solve(16);  // on to the candy potion
    ASSERT_TRUE(driver.tickUntil(asked, 300));
    for (int i = 0; i < 2; ++i) {
        driver.tap("spider");
        driver.dropOn(driver.get("hhit"));
        driver.tick(15);
    }
    ASSERT_EQ(driver.get("tablequindle").currentLabel(), "sobbing");
    ASSERT_THAT(driver.audio.sounding(), sounding("quindle-sob"));
    driver.tap("ojelly");
    driver.dropOn(driver.get("hhit"));
    driver.tick(5);
    EXPECT_EQ(driver.get("tablequindle").currentLabel(), "ojelly");
    EXPECT_THAT(driver.audio.sounding(), testing::Not(sounding("quindle-sob")));
}

// Whatever the child does at the party table, her sob is heard only while she shows it: what she asked
// for, a tap on her or the blindfold quiets her as she turns to it. On these clumsy seeds it went on
// under her picking from the bowl blindfolded, her stirring and her apple.
TEST(SpookfairLevel2, SobsOnlyWhileSheShowsIt) {
    for (const std::uint64_t seed : {3, 5, 14}) {
        Driver driver(seed);
        driver.open("Spookfair", 2);
        const auto unseen = countHeardUnseen(driver, "quindle-sob", "sob", {"quindle", "tablequindle"});
        Walker(driver, "Spookfair", {.seed = seed, .clumsy = true}).walkLevel();
        EXPECT_EQ(*unseen, 0) << "with seed " << seed;
    }
}

// Any of the three glasses takes the juice, and then it is that glass that she gives Quindle.
TEST(SpookfairLevel3, IsWonWithTheJuiceInAnyGlass) {
    Driver driver;
    driver.open("Spookfair", 3);
    Walker walker(driver, "Spookfair");
    const auto asked = [&] { return driver.askedIn("bubble") == "fillGlass"; };
    for (int answers = 0; answers < 40 && !driver.tickUntil(asked, 100); ++answers) walker.solve(1);
    driver.tap("jug");
    driver.dropOn(driver.get("glass2"));
    LevelResult result;
    WalkOptions options{.levelEnded = [&](const LevelResult& ended) { result = ended; }};
    Walker(driver, "Spookfair", options).walkLevel();
    EXPECT_EQ(result.score, 1700);
}

// The press that pours the juice leaves the glass on the table, where it fills; full, it is taken up
// without a click and given to her.
TEST(SpookfairLevel3, FillsTheGlassOnTheTableAndGivesItOnceFull) {
    Driver driver;
    driver.open("Spookfair", 3);
    Walker walker(driver, "Spookfair");
    const auto asks = [&](const char* picture) { return driver.askedIn("bubble") == picture; };
    for (int answers = 0; answers < 40 && !driver.tickUntil([&] { return asks("fillGlass"); }, 100);
         ++answers)
        walker.solve(1);
    driver.tap("jug");
    driver.dropOn(driver.get("glass1"));
    EXPECT_EQ(driver.carried(), nullptr);
    ASSERT_TRUE(driver.shows("glass1"));
    EXPECT_EQ(driver.get("glass1").currentFrame(), 2) << "it fills where it stands";
    driver.tap("glass1");
    EXPECT_EQ(driver.carried(), nullptr) << "a glass that fills is not taken up";
    ASSERT_TRUE(driver.tickUntil([&] { return asks("giveJuice"); }));
    EXPECT_EQ(driver.get("glass1").currentFrame(), 3);
    const int clicks = driver.audio.timesPlayed("art/sounds/click.ogg");
    driver.tap("glass1");
    ASSERT_EQ(driver.carried(), driver.find("Dglass"));
    EXPECT_EQ(driver.get("Dglass").currentFrame(), 3);
    EXPECT_EQ(driver.audio.timesPlayed("art/sounds/click.ogg"), clicks);
    driver.dropOn(driver.get("baby"));
    EXPECT_TRUE(driver.tickUntil([&] { return !asks("giveJuice"); }));
    EXPECT_EQ(driver.carried(), nullptr);
}

// The stand holds two pink pops as she first asks for hers: only the one that it gives her glows on it.
TEST(SpookfairLevel3, LightsThePopOnTheStandThatSheIsGiven) {
    Driver driver;
    driver.open("Spookfair", 3);
    Walker walker(driver, "Spookfair");
    const auto asks = [&] { return driver.askedIn("bubble") == "fr_cakePop"; };
    for (int answers = 0; answers < 20 && !driver.tickUntil(asks, 100); ++answers) walker.solve(1);
    ASSERT_EQ(driver.get("cakePop").currentFrame(), 1);
    driver.tick();
    // Where the stand draws its pops, lit or not.
    const auto pops = [&](bool lit) {
        std::vector<Point> at;
        Picture picture;
        driver.stage().root().paint({.picture = picture});
        const Rect stand = driver.get("cakePop").bounds();
        for (const Stroke& stroke : picture)
            if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what);
                drawing && (*drawing)->name == "cake-pop" && (stroke.halo.radius > 0) == lit &&
                stand.contains(stroke.matrix.apply(Point{0, 0})))
                at.push_back(stroke.matrix.apply(Point{0, 0}));
        return at;
    };
    const std::vector<Point> lit = pops(true);
    ASSERT_EQ(lit.size(), 1u);
    driver.tap("cakePop");
    ASSERT_EQ(driver.carried(), driver.find("DcakePop"));
    EXPECT_EQ(driver.get("DcakePop").currentFrame(), 1) << "hers";
    for (const Point& left : pops(false))
        EXPECT_GT(std::hypot(left.x - lit[0].x, left.y - lit[0].y), 4) << "the lit pop is still on the stand";
}

TEST(SpookfairLevel4, EndsTheGameOnTheWinScreen) {
    Driver driver;
    driver.open("Spookfair", 4);
    Walker walker(driver, "Spookfair");
    walker.walkLevel();
    EXPECT_TRUE(driver.findSymbol("YouWin_"));
}

// Her bubble takes the last door from the moment of the magic, before she turns to ask for it.
TEST(SpookfairLevel4, GoesOnFromTheLastDoorToWhichSheWasTakenBeforeSheAsked) {
    Driver driver;
    driver.open("Spookfair", 4);
    struct Clapping {};
    driver.afterTick = [&](Driver::Duration) {
        if (const Clip* quindle = driver.find("baby1"); quindle && quindle->at("clap4")) throw Clapping{};
    };
    EXPECT_THROW(Walker(driver, "Spookfair").solve(40), Clapping);
    driver.afterTick = {};
    driver.tap("baby1");
    driver.dropOn(driver.get("hitDoor3"));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("baby2").at("sayTrickAnim"); }, 250));
    LevelResult result;
    WalkOptions options{.levelEnded = [&](const LevelResult& ended) { result = ended; }};
    Walker(driver, "Spookfair", options).walkLevel();
    EXPECT_GT(result.score, 0);
}

// What she carries is the one copy of its name, found where she holds it.
TEST(SpookfairLevel1, CarriesEachCostumeAsTheOneCopyOfItsName) {
    for (const char* costume : {"dress1", "dress2"}) {
        Driver driver;
        driver.open("Spookfair", 1);
        Walker(driver, "Spookfair").solve(6);
        ASSERT_EQ(driver.get("door2").currentFrame(), 2) << "the wardrobe is open";
        driver.tap(costume);
        ASSERT_NE(driver.carried(), nullptr) << costume;
        EXPECT_EQ(&driver.get(std::string("D") + costume), driver.carried()) << costume;
    }
}

TEST(SpookfairLevel1, LeavesTheEffectsAudibleAfterItsEnd) {
    Driver driver;
    reachThePartyRoom(driver);
    for (int i = 0; i < 40 && loudestOf(driver, "door-creak") < 0; ++i) driver.tick();
    EXPECT_GT(loudestOf(driver, "door-creak"), 0);  // the door of the dark room creaks open
}

// Lifted from the rug she is picked up as a thing is, with its click; from the wardrobe, without.
TEST(SpookfairLevel1, ClicksAsSheIsLiftedFromTheRugOnly) {
    struct Row {
        int answersBefore;
        const char* request;
        const char* her;
        int clicks;
    };
    for (const Row& row : {Row{1, "makeMeStand", "baby", 1}, Row{14, "wannaReady", "baby1", 0}}) {
        Driver driver;
        driver.open("Spookfair", 1);
        Walker(driver, "Spookfair").solve(row.answersBefore);
        ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("bubble") == row.request; }, 25 * 30))
            << row.request;
        const int before = driver.audio.timesPlayed("art/sounds/click.ogg");
        driver.tap(row.her);
        ASSERT_TRUE(driver.carried()) << row.request;
        EXPECT_EQ(driver.audio.timesPlayed("art/sounds/click.ogg") - before, row.clicks) << row.request;
    }
}

TEST(SpookfairPartyRoom, SwitchesTheLightOnAndTakesQuindleToHerWish) {
    Driver driver;
    reachThePartyRoom(driver);
    EXPECT_FALSE(driver.shows("baby"));
    Walker walker(driver, "Spookfair");
    walker.solve(1);  // the light switch, which the hand shows
    EXPECT_EQ(driver.get("button1").currentFrame(), 2);

    walker.solve(1);  // she is carried to the door of her wish
    EXPECT_TRUE(driver.shows("baby1") || driver.shows("baby2"));
    EXPECT_FALSE(driver.shows("baby3"));  // trick or treat comes last
}

// While her bubble asks for the light, she wishes for no door, so there is nowhere to carry her.
TEST(SpookfairPartyRoom, TakesNoQuindleWhileHerBubbleAsksForTheLight) {
    Driver driver;
    reachThePartyRoom(driver);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("bubble") == "fr_button"; }));
    driver.tap("baby");
    EXPECT_FALSE(driver.carried());
    EXPECT_TRUE(driver.shows("baby"));

    Walker(driver, "Spookfair").solve(1);
    EXPECT_EQ(driver.get("button1").currentFrame(), 2);
}

// Carried to a door that is not her wish, she comes back and is upset; the bubble is open again at once.
TEST(SpookfairPartyRoom, SendsQuindleBackFromTheWrongDoor) {
    Driver driver;
    reachThePartyRoom(driver);
    Walker(driver, "Spookfair").solve(1);  // the light switch
    const auto wish = [&] { return driver.askedIn("bubble"); };
    driver.tickUntil([&] { return !wish().empty(); }, 300);
    const std::string wrong = wish() == "fr_games" ? "hitDinner" : "hitGames";
    driver.tap("baby");
    ASSERT_TRUE(driver.carried());
    driver.dropOn(driver.get(wrong));
    driver.tick(15);
    EXPECT_FALSE(driver.carried());
    EXPECT_TRUE(driver.shows("baby"));
    EXPECT_EQ(driver.get("baby").currentLabel(), "tense");
    EXPECT_FALSE(wish().empty());
}

// The coin of level 1's Next lands after the level has gone, and still counts its star.
TEST(SpookfairPartyRoom, CountsTheStarOfTheLevelBefore) {
    Driver driver;
    driver.open("Spookfair", 1);
    const int before = std::stoi(driver.get("starText").text());
    reachThePartyRoom(driver);
    EXPECT_EQ(driver.get("starText").text(), std::to_string(before + 1));
}

// On a later visit her wait counts from the room's first tick, not from the moment her bubble opens.
TEST(SpookfairPartyRoom, OnALaterVisitSheFirstFretsOnTheRoomsEightyFirstTick) {
    Driver driver;
    driver.open("Spookfair");
    auto& statics = driver.statics<spookfair::SpookfairStatics>();
    statics.dressChosen = statics.partyStart = true;  // as after level 1 and a first visit
    driver.tap("BtnPlay");
    driver.tickUntil([&] { return driver.shows("btnStart"); }, 100);
    driver.tap("btnStart");
    ASSERT_TRUE(driver.findSymbol("SelectionScreen_"));
    const long opened = driver.stage().ticks();
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("baby").at("watch"); }, 200));
    EXPECT_NEAR(static_cast<double>(driver.stage().ticks() - opened), 81, 2);
}

TEST(SpookfairPartyRoom, PausesUnderTheOverlayAndResumes) {
    Driver driver;
    reachThePartyRoom(driver);
    driver.tap("btnPause");
    ASSERT_TRUE(driver.findSymbol("PauseScreen_"));
    driver.tap("btnPlay");
    EXPECT_FALSE(driver.findSymbol("PauseScreen_"));
    driver.tick(20);
    EXPECT_GT(driver.get("door").currentFrame(), 1);  // the room goes on
}

// Back to the menu in the middle of the dinner, and in again: the run starts afresh, with level 1.
TEST(SpookfairScreens, StartAfreshAfterALeaveForTheMenu) {
    Driver driver;
    driver.open("Spookfair", 3);
    Walker(driver, "Spookfair").solve(3);
    driver.signal(Signal::Back);
    driver.tick();
    EXPECT_TRUE(driver.audio.sounding().empty());
    driver.open("Spookfair");
    Walker(driver, "Spookfair").solve(1);
    EXPECT_TRUE(driver.findSymbol("Step1_Spookfair"));
    EXPECT_EQ(driver.get("scoreText").text(), "100");
}

// No single tap leaves the app: the welcome's close button asks the menu's question first.
TEST(SpookfairScreens, CloseAsksBeforeItQuitsTheApp) {
    Driver driver;
    driver.open("Spookfair");
    driver.tap("btnClose");
    EXPECT_FALSE(driver.device.hasQuit);
    ASSERT_TRUE(driver.device.answer);
    EXPECT_EQ(driver.device.asked.title, "Do you realy want to exit?");
    driver.device.answer(false);
    EXPECT_FALSE(driver.device.hasQuit);
    driver.tap("btnClose");
    driver.device.answer(true);
    EXPECT_TRUE(driver.device.hasQuit);
}

}  // namespace
}  // namespace merrimix
