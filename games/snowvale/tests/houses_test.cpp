#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flow/game.h"
#include "games/snowvale/statics.h"
#include "platform/disk_files.h"
#include "platform/render/renderer.h"
#include "tools/rehearse/sounding.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using testing::Not;

using S = snowvale::SnowvaleStatics;

/// A press where a finger would tap it, whatever takes it.
void pressOn(Driver& driver, const char* name) {
    driver.tapAt(driver.get(name).bounds().centre());
}

bool glows(Driver& driver, const char* house) {
    return driver.get(house).glow.radius > 0;
}

/// A game in which these houses have had their presents, and the map is about to be shown.
std::set<const Drawing*> drawingsOf(const Picture& picture) {
    std::set<const Drawing*> drawings;
    for (const Stroke& stroke : picture)
        if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what)) drawings.insert(drawing->get());
    return drawings;
}

void openMap(Driver& driver, std::initializer_list<bool snowvale::SnowvaleStatics::*> visited,
             int secondsLeft = 360, int score = 0) {
    driver.open("Snowvale");
    snowvale::SnowvaleStatics& statics = driver.statics<S>();
    statics.firstTimeDone = visited.size() > 0;
    for (bool snowvale::SnowvaleStatics::*house : visited) statics.*house = true;
    statics.step3Time = secondsLeft;
    statics.step3Score = score;
    driver.game().openLevel(5);
}

TEST(SnowvaleMap, FirstLetsTheCartArriveOnceAndThenEachHouseLeadsToItsRoom) {
    Driver driver;
    openMap(driver, {});
    driver.tick(30);
    pressOn(driver, "dorrinHome");  // too early: the houses are not lit yet
    EXPECT_EQ(driver.get("dorrinHome").currentFrame(), 1);
    EXPECT_FALSE(driver.statics<S>().dorrinHomeClicked);

    // The arriving cart hands over to the standing one once, and Quindle says let's go.
    ASSERT_TRUE(driver.tickUntil([&] { return glows(driver, "fennetHome"); }));
    EXPECT_TRUE(driver.get("cart").at("standMode"));
    EXPECT_TRUE(driver.statics<S>().firstTimeDone);
    EXPECT_GT(driver.get("tobrickHome.homeNameMC").currentFrame(), 1);  // the friend's sign has come up

    driver.stage().pointer().move(driver.get("fennetHome").bounds().centre());
    driver.tick();
    EXPECT_EQ(driver.device.cursor, Cursor::Hand);  // for a mouse, as over a button
    driver.tap("fennetHome");
    EXPECT_TRUE(driver.statics<S>().fennetHomeClicked);
    EXPECT_FALSE(glows(driver, "dorrinHome"));
    pressOn(driver, "dorrinHome");  // the cart is already on its way
    EXPECT_FALSE(driver.statics<S>().dorrinHomeClicked);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.findSymbol("FennetRoom") != nullptr; }));
    EXPECT_EQ(driver.statics<S>().currentLevel, 9);
}

// The frame that lights the houses finds their glow rasterised: the halo of each of their drawings
// was foreseen while the cart came.
TEST(SnowvaleMap, ForeseesTheHousesLitBeforeTheyLight) {
    using Seen = std::set<const Drawing*>;
    const auto halos = [](const Picture& picture) {
        Seen drawings;
        for (const Stroke& stroke : picture)
            if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what);
                drawing && stroke.halo.radius > 0)
                drawings.insert(drawing->get());
        return drawings;
    };
    Driver driver;
    openMap(driver, {});
    Seen foreseen;
    ASSERT_TRUE(driver.tickUntil([&] {
        if (glows(driver, "fennetHome")) return true;
        foreseen = halos(driver.stage().foreseen());
        return false;
    }));
    const Seen shown = halos(driver.stage().picture());
    ASSERT_FALSE(shown.empty());
    EXPECT_THAT(foreseen, testing::IsSupersetOf(shown));
}

/// The pixels that a window of that size without a graphics card shows of each picture it is given.
struct SoftwareWindow {
    SoftwareWindow(const Files& files, int width, int height)
        : image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
          output(SDL_CreateSoftwareRenderer(image.get())),
          renderer(*output, files, Renderer::Method::Automatic, [this] { return image.get(); }) {}

    /// Drawn whole, or only where it differs from `before`, drawn last.
    std::vector<Uint32> shown(const Picture& picture, const Picture* before = nullptr) {
        renderer.draw(picture, kStageRect, before);
        SDL_RenderFlush(output.get());
        std::vector<Uint32> pixels;
        for (int y = 0; y < image->h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const char*>(image->pixels) + y * image->pitch);
            for (int x = 0; x < image->w; ++x) pixels.push_back(row[x] & 0xFFFFFF);
        }
        return pixels;
    }

    Owned<SDL_Surface> image;
    Owned<SDL_Renderer> output;
    Renderer renderer;
};

// A lit house glows round its outline and its badge; the halos of the friend in the badge lie wholly
// under them, and are told so. Not drawn, whole or again only where each frame changed, they leave
// the map as it was with them, pixel for pixel, as the badges grow and the friends sway, on a small
// window and a large one.
TEST(SnowvaleMap, TheHalosOfTheFriendsInTheBadgesOfTheLitHousesAreToldHidden) {
    DiskFiles files;
    Driver driver(1, {.files = &files});
    openMap(driver, {});
    ASSERT_TRUE(driver.tickUntil([&] { return glows(driver, "fennetHome"); }));
    const auto halos = [](const Picture& picture) {
        return std::ranges::count_if(
            picture, [](const Stroke& stroke) { return stroke.halo.radius > 0 && !stroke.haloHidden; });
    };
    const auto friendsHaloHidden = [&](bool hidden) {
        for (const char* house : {"dorrinHome", "tobrickHome", "pirelleHome", "fennetHome"})
            driver.get(std::string(house) + ".homeNameMC").children().back()->haloHidden = hidden;
    };
    // For each size: the map as it is, whole and again where it changed, and as it was with the
    // friends' halos drawn.
    struct Windows {
        Windows(const Files& files, int width, int height)
            : whole(files, width, height), again(files, width, height), withTheirs(files, width, height) {}
        SoftwareWindow whole, again, withTheirs;
    };
    std::vector<std::unique_ptr<Windows>> sizes;
    for (const auto& [width, height] : {std::pair{800, 480}, std::pair{1920, 1152}})
        sizes.push_back(std::make_unique<Windows>(files, width, height));
    Picture before;
    for (int frame = 0; frame < 20; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        Picture drawn = driver.stage().picture();
        friendsHaloHidden(false);
        const Picture withTheirs = driver.stage().picture();
        friendsHaloHidden(true);
        ASSERT_GT(halos(withTheirs), halos(drawn) + 4 * 20);  // some twenty parts each
        for (const auto& windows : sizes) {
            const std::vector<Uint32> shown = windows->withTheirs.shown(withTheirs);
            ASSERT_TRUE(windows->whole.shown(drawn) == shown) << windows->whole.image->w;
            ASSERT_TRUE(windows->again.shown(drawn, frame > 0 ? &before : nullptr) == shown)
                << windows->whole.image->w;
        }
        before = std::move(drawn);
        driver.tick();
    }
}

TEST(SnowvaleMap, LaterLightsOnlyTheHousesStillToVisitAtOnce) {
    Driver driver;
    openMap(driver, {&S::dorrinHomeClicked, &S::pirelleHomeClicked});
    driver.tick(1);
    EXPECT_FALSE(glows(driver, "dorrinHome"));
    EXPECT_EQ(driver.get("dorrinHome").currentFrame(), 2);  // with its lights on, and its present
    EXPECT_TRUE(glows(driver, "tobrickHome"));
    EXPECT_EQ(driver.get("tobrickHome.homeNameMC").currentFrame(), 1);
    pressOn(driver, "pirelleHome");
    EXPECT_TRUE(driver.get("cart.cart2.quindle").at("normal"));
    driver.tap("btnPause");
    EXPECT_TRUE(driver.findSymbol("PauseScreen_"));
    driver.tap("btnPlay");
    driver.tap("tobrickHome");
    EXPECT_TRUE(driver.get("cart.cart2.santa").at("tobrick"));
    EXPECT_EQ(driver.get("tobrickHome").currentFrame(), 2);
}

// The cart flies on behind the pause screen, and its room waits there, paused, until the child is back.
TEST(SnowvaleMap, AHouseChosenJustBeforeAPauseOpensItsRoomStillPaused) {
    Driver driver;
    openMap(driver, {&S::pirelleHomeClicked});
    driver.tick(1);
    driver.tap("tobrickHome");
    driver.signal(Signal::Deactivate);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.findSymbol("TobrickRoom") != nullptr; }, 200));
    driver.tick(100);
    EXPECT_TRUE(driver.findSymbol("PauseScreen_"));
    EXPECT_TRUE(driver.statics<S>().Paused);
    EXPECT_EQ(driver.game().sound.musicLevel(), 0);
    EXPECT_EQ(driver.get("txtTime").text(), "06:00");
    EXPECT_FALSE(driver.get("bubbleA").at("canAct"));  // he has not asked yet

    driver.signal(Signal::Activate);
    driver.tap("btnPlay");
    EXPECT_FALSE(driver.statics<S>().Paused);
    EXPECT_EQ(driver.game().sound.musicLevel(), 40);
    EXPECT_TRUE(driver.tickUntil([&] { return driver.get("bubbleA").at("canAct"); }, 60));
}

/// The map after the fourth visit, with its box up.
class SnowvaleMapBox : public testing::Test {
protected:
    void open(int secondsLeft) {
        openMap(
            driver,
            {&S::dorrinHomeClicked, &S::tobrickHomeClicked, &S::pirelleHomeClicked, &S::fennetHomeClicked},
            secondsLeft, 2900);
        ASSERT_TRUE(driver.tickUntil([this] { return driver.get("levelUp").at("end"); }));
        driver.tick(25);  // for the stars
    }
    std::string shown(const char* text) { return driver.get(std::string("levelUp.scoreBox.") + text).text(); }

    Driver driver;
};

TEST_F(SnowvaleMapBox, GradesTheSecondsThatTheLastRoomLeft) {
    for (const auto& [secondsLeft, grade] : {std::pair{120, 1}, {31, 1}, {30, 2}, {16, 2}, {15, 3}}) {
        open(secondsLeft);
        EXPECT_EQ(shown("levelScore"), "2900");
        EXPECT_EQ(shown("bonusScore"), std::to_string(secondsLeft * 10));
        EXPECT_EQ(driver.statics<S>().totalScore[3], 2900 + secondsLeft * 10);
        EXPECT_EQ(driver.statics<S>().star, grade) << secondsLeft << " seconds left";
    }
}

TEST_F(SnowvaleMapBox, ReplayAsksAgainAndCountsTheGradeOnce) {
    open(120);
    const int stars = driver.statics<S>().starCount;
    driver.tap("btnReplay");
    EXPECT_FALSE(driver.statics<S>().clickLevelup);
    EXPECT_TRUE(driver.statics<S>().isReplayCalled);
    ASSERT_TRUE(driver.tickUntil([this] { return driver.get("cart.cart2.quindle").at("canWe"); }));
    EXPECT_THAT(driver.audio.sounding(), sounding("map"));
    ASSERT_TRUE(driver.tickUntil([this] { return driver.statics<S>().clickLevelup; }));
    EXPECT_EQ(shown("levelScore"), "2900");
    EXPECT_EQ(driver.statics<S>().starCount, stars);
}

TEST_F(SnowvaleMapBox, NextLeadsOnAndHomeStartsANewGame) {
    open(120);
    driver.tap("btnNext");
    EXPECT_FALSE(driver.findSymbol("SelectionScreen"));
    EXPECT_TRUE(driver.statics<S>().clickLevelup);  // as every box's Next leaves it

    open(120);
    driver.tap("btnHome");
    EXPECT_TRUE(driver.findSymbol("Welcome_"));
    EXPECT_FALSE(driver.statics<S>().fennetHomeClicked || driver.statics<S>().firstTimeDone);
    EXPECT_EQ(driver.statics<S>().step3Time, 360);
    EXPECT_EQ(driver.statics<S>().starCount, 0);
}

TEST_F(SnowvaleMapBox, ForeseesTheCardThatNextLeadsTo) {
    open(120);
    const auto foreseen = drawingsOf(driver.stage().foreseen());
    driver.tap("btnNext");
    const Clip* card = driver.findSymbol("Tutorial_");
    ASSERT_TRUE(card);
    Picture shown;
    card->paint(Painter{shown});
    EXPECT_THAT(foreseen, testing::IsSupersetOf(drawingsOf(shown)));
}

/// A friend's room, at its first request.
class SnowvaleRoom : public testing::Test {
protected:
    void open(int level, int secondsLeft = 360) {
        driver.open("Snowvale");
        driver.statics<S>().step3Time = secondsLeft;
        driver.statics<S>().step3Score = 1200;
        driver.statics<S>().step3Happiness = 20;
        driver.game().openLevel(level);
    }
    int bar() { return driver.get("gameBar").currentFrame(); }

    Driver driver;
};

TEST_F(SnowvaleRoom, StartsFromTheSharedClockAndLosesWhenItRunsOut) {
    open(7, 1);
    EXPECT_EQ(driver.get("txtTime").text(), "00:01");
    EXPECT_EQ(driver.get("scoreText").text(), "1200");
    EXPECT_EQ(bar(), 20);
    driver.tick(24);
    EXPECT_FALSE(driver.findSymbol("YouLose_"));
    driver.tick(1);
    EXPECT_TRUE(driver.findSymbol("YouLose_"));
    EXPECT_EQ(driver.statics<S>().totalScore[3], 1200);
    EXPECT_EQ(driver.statics<S>().step3Time, 1);  // only the way back to the map writes it
}

TEST_F(SnowvaleRoom, AWrongDropCostsNothingUntilTheBubbleHasOpened) {
    open(7);
    driver.tick(8);  // Tobrick is about to ask for the cookies
    driver.tap("plate");
    driver.dropOn(driver.get("tobrick"));
    driver.tick(12);
    EXPECT_EQ(bar(), 20);
    EXPECT_EQ(driver.get("plate").currentFrame(), 1);
    EXPECT_TRUE(driver.get("tobrick").at("normal"));

    ASSERT_TRUE(driver.tickUntil([this] { return driver.askedIn("bubbleA") == "fr_cookies"; }));
    driver.tap("plate");
    EXPECT_EQ(driver.get("plate").currentFrame(), 2);
    driver.dropOn(driver.get("door"));
    EXPECT_EQ(bar(), 18);
    EXPECT_TRUE(driver.get("tobrick").at("tense"));
    EXPECT_THAT(driver.audio.sounding(), sounding("boy2-tense"));
    driver.tick(12);
    EXPECT_EQ(driver.get("plate").currentFrame(), 1);

    driver.tap("plate");
    driver.dropOn(driver.get("tobrick"));
    EXPECT_EQ(driver.get("scoreText").text(), "1300");
    EXPECT_TRUE(driver.get("tobrick").at("eat"));
    driver.tick(30);
    EXPECT_EQ(bar(), 21);  // the room's first rise is three frames
}

TEST_F(SnowvaleRoom, DorrinsPensComeBackToTheirCup) {
    open(6);
    pressOn(driver, "stand");  // not before he asks
    EXPECT_EQ(driver.carried(), nullptr);
    ASSERT_TRUE(driver.tickUntil([this] { return driver.askedIn("bubbleA") == "fr_rPen"; }));
    driver.tap("stand");
    EXPECT_EQ(driver.carried()->name, "DrPen");
    driver.dropOn(driver.get("tableMC"));
    driver.tick(12);
    EXPECT_EQ(driver.get("stand").currentFrame(), 1);
    EXPECT_EQ(bar(), 18);
    EXPECT_TRUE(driver.get("dorrin").at("tense"));
}

TEST_F(SnowvaleRoom, LoopsGoOnForTheirPassesBeforeTheStoryDoes) {
    open(6);
    Walker(driver, "Snowvale").solve(1);  // the red pen
    driver.tick(60);                      // two passes of his drawing
    EXPECT_TRUE(driver.get("dorrin").at("draw1"));
    EXPECT_TRUE(driver.tickUntil([this] { return driver.askedIn("bubbleA") == "fr_yPen"; }, 60));

    open(7);
    Walker(driver, "Snowvale").solve(1);  // the cookies
    ASSERT_TRUE(driver.tickUntil([this] { return driver.get("bell").currentFrame() == 2; }));
    driver.tick(30);  // the bell has rung twice
    EXPECT_FALSE(driver.get("tobrick").at("iThink"));
    EXPECT_TRUE(driver.tickUntil([this] { return driver.get("tobrick").at("iThink"); }, 20));
    EXPECT_THAT(driver.audio.sounding(), sounding("sleigh-bells"));  // it rings on until the door opens
}

TEST_F(SnowvaleRoom, ASpecialCarryStaysOnThePointerUntilItIsPutDownRight) {
    open(8);
    Walker(driver, "Snowvale").solve(1);  // Santa takes out the light
    ASSERT_TRUE(driver.tickUntil([this] { return driver.askedIn("bubbleH") == "fr_light"; }));
    driver.tap("hitPlaceLight");
    const int bar = this->bar();
    driver.dropOn(driver.get("santa"));
    driver.dropOn(driver.get("bedsheet"));
    EXPECT_EQ(driver.carried()->name, "Dlight");
    EXPECT_EQ(this->bar(), bar);
    driver.dropOn(driver.get("quindle"));
    EXPECT_EQ(driver.carried(), nullptr);
    EXPECT_TRUE(driver.get("quindle").at("tiltLight"));
}

// The star that Santa holds up is taken by a press on it as it is drawn, its star as well as its stick, and
// not only where its press area once lay, over his face beside it.
TEST_F(SnowvaleRoom, TheStarSantaHoldsUpIsTakenWhereItIsDrawn) {
    for (const auto& [across, down] : {std::pair{0.5, 0.1}, std::pair{0.15, 0.3}, std::pair{0.5, 0.8}}) {
        SCOPED_TRACE(std::to_string(across) + ", " + std::to_string(down));
        open(8);
        Walker(driver, "Snowvale").solve(1);  // Santa takes out the light
        ASSERT_TRUE(driver.tickUntil([this] { return driver.askedIn("bubbleH") == "fr_light"; }));
        // the star nearest to him, not the one in the bubble
        const std::optional<Rect> drawn =
            driver.drawnNear("magic-light", driver.get("santa").bounds().centre());
        ASSERT_TRUE(drawn);
        driver.tapAt({drawn->x + across * drawn->width, drawn->y + down * drawn->height});
        ASSERT_NE(driver.carried(), nullptr);
        EXPECT_EQ(driver.carried()->name, "Dlight");
    }
}

// Her bubble shows the present going onto the bed where Pirelle sleeps, so it is put down anywhere on the
// bed, and not only at its foot beside Quindle.
TEST_F(SnowvaleRoom, PirellesPresentGoesDownOnHerBed) {
    open(8);
    Walker(driver, "Snowvale").solve(4);  // up to the present that Santa holds out
    ASSERT_TRUE(driver.tickUntil([this] { return driver.askedIn("bubbleH") == "fr_gift2"; }));
    driver.tap("hitPlaceGift");
    ASSERT_NE(driver.carried(), nullptr);
    const Rect bed = driver.get("bedsheet").bounds();
    driver.tapAt({bed.x + 0.4 * bed.width, bed.y + 0.5 * bed.height});
    EXPECT_EQ(driver.carried(), nullptr);
    EXPECT_TRUE(driver.get("gift").visible);
}

// Grown impatient, Santa still holds Fennet's present out where a press takes it.
TEST_F(SnowvaleRoom, ThePresentSantaHoldsOutIsTakenWhereItIsDrawnAlsoWhenHeIsImpatient) {
    open(9);
    Walker(driver, "Snowvale").solve(4);  // up to the present that he takes out of his sack
    ASSERT_TRUE(driver.tickUntil([this] { return driver.get("santa2").at("ExpTenseGift"); }));
    // the gift in his hands, not the one in a bubble
    const std::optional<Rect> drawn = driver.drawnNear("gift-pink", driver.get("santa2").bounds().centre());
    ASSERT_TRUE(drawn);
    driver.tapAt(drawn->centre());
    ASSERT_NE(driver.carried(), nullptr);
    EXPECT_EQ(driver.carried()->name, "DmGift");
}

TEST_F(SnowvaleRoom, FennetTakesOnlyHerOwnPresent) {
    open(9);
    ASSERT_TRUE(driver.tickUntil([this] { return driver.askedIn("bubbleM") == "fr_gift"; }));
    driver.tap("star");
    driver.dropOn(driver.get("fennet"));  // the star is for the tree, not for her
    EXPECT_FALSE(driver.get("fennet").at("putGift"));
    driver.tick(12);
    EXPECT_TRUE(driver.get("star").visible);
    driver.tap("gift");
    driver.dropOn(driver.get("fennet"));
    EXPECT_TRUE(driver.get("fennet").at("putGift"));
}

TEST_F(SnowvaleRoom, LeavesByTheIconForTheMapItForesawWithTheClockScoreAndBar) {
    open(8);
    Walker(driver, "Snowvale").solve(5);
    ASSERT_TRUE(driver.tickUntil([this] { return driver.get("btnIcon").at("end"); }));
    driver.tick(2);
    const std::string time = driver.get("txtTime").text();
    const int seconds = 60 * std::stoi(time.substr(0, 2)) + std::stoi(time.substr(3));
    const int bar = this->bar();
    EXPECT_THAT(driver.audio.sounding(), sounding("highlight"));
    const std::set<const Drawing*> foreseen = drawingsOf(driver.stage().foreseen());
    driver.tap("btnIcon");
    ASSERT_TRUE(driver.findSymbol("SelectionScreen"));
    Picture shown;
    driver.findSymbol("SelectionScreen")->paint(Painter{shown});
    EXPECT_THAT(foreseen, testing::IsSupersetOf(drawingsOf(shown))) << "the map was not foreseen";
    EXPECT_EQ(driver.statics<S>().step3Score, 1800);
    EXPECT_EQ(driver.statics<S>().step3Time, seconds);
    EXPECT_EQ(driver.statics<S>().step3Happiness, bar);
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("highlight")));
    EXPECT_THAT(driver.audio.sounding(), sounding("map"));
}

TEST(SnowvaleFennetsCookies, GoRoundInAnyOrderAndToTheUncleLast) {
    std::set<std::string> orders;
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        Driver driver(seed);
        driver.open("Snowvale", 9);
        Walker walker(driver, "Snowvale");
        walker.solve(5);  // up to the cookies
        std::string order;
        for (int helping = 0; helping < 4; ++helping) {
            ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleJ").at("canAct"); }));
            order += driver.get("bubbleJ.hint").currentLabel().back();
            walker.solve(1);
        }
        EXPECT_EQ(order.back(), '4');
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 2u);
}

}  // namespace
}  // namespace merrimix
