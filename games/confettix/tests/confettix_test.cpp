#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "tools/rehearse/sounding.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using testing::Contains;
using testing::Each;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

/// The living room, with the first request answered.
class ConfettixLevel : public testing::Test {
protected:
    void SetUp() override {
        driver.open("Confettix", 1);
        Walker(driver, "Confettix").solve(1);
        driver.tick(2);
    }
    std::string time() { return driver.get("txtTime").text(); }
    bool boxRests() { return driver.get("levelUp").at("end") && driver.game().statics.clickLevelup; }
    /// Gives the other fourteen answers, and waits for the box's stars.
    void playToTheBox() {
        Walker(driver, "Confettix").solve(14);
        ASSERT_TRUE(driver.tickUntil([&] { return boxRests(); }, 25 * 20));
    }

    Driver driver;
};

TEST_F(ConfettixLevel, RunsOutToTheLoseScreenWithItsScoreAndThenTheMenu) {
    driver.tickUntil([&] { return driver.findSymbol("YouLose_") != nullptr; }, 25 * 200);
    EXPECT_EQ(driver.get("finalScore").text(), "100");
    EXPECT_EQ(driver.game().statics.starCount, 0);  // a lost level earns no grade
    driver.tick(61);
    EXPECT_EQ(driver.app().hub().game(), nullptr);
    EXPECT_THAT(driver.audio.sounding(), IsEmpty());
}

TEST_F(ConfettixLevel, TheLoseScreensReplayPlaysTheLostLevelAgainWithItsMusic) {
    driver.tickUntil([&] { return driver.findSymbol("YouLose_") != nullptr; }, 25 * 200);
    driver.tap("BtnReplay");
    EXPECT_TRUE(driver.findSymbol("Step1_Confettix"));
    EXPECT_EQ(time(), "03:00");
    EXPECT_THAT(driver.audio.sounding(), Contains(Pair(HasSubstr("living-room"), Gt(0))));
}

TEST_F(ConfettixLevel, IsLeftForTheMenuAndStartsAfresh) {
    driver.tap("btn_back");
    EXPECT_THAT(driver.audio.sounding(), IsEmpty());
    driver.tap("Confettix");
    driver.tap("BtnPlay");
    driver.tap("btnStart");
    EXPECT_TRUE(driver.findSymbol("Step1_Confettix"));
    EXPECT_EQ(driver.get("scoreText").text(), "0");
}

// Playing a level again must not add its grade to the game's rating a second time.
TEST_F(ConfettixLevel, CountsTheGradeOfAReplayedLevelOnce) {
    playToTheBox();
    const int grade = driver.game().statics.star;
    ASSERT_EQ(driver.game().statics.starCount, grade);
    driver.tap("levelUp.scoreBox.btnReplay");
    EXPECT_EQ(driver.get("scoreText").text(), "0");
    Walker(driver, "Confettix").solve(1);
    playToTheBox();
    EXPECT_EQ(driver.game().statics.starCount, driver.game().statics.star);
    EXPECT_EQ(driver.game().statics.totalScore[1],
              1500 + std::stoi(driver.get("levelUp.scoreBox.bonusScore").text()));
}

TEST_F(ConfettixLevel, TheBoxGoesHomeAndForgetsTheScores) {
    playToTheBox();
    driver.tap("levelUp.scoreBox.btnHome");
    EXPECT_TRUE(driver.findSymbol("Welcome_Confettix"));
    EXPECT_EQ(driver.game().statics.starCount, 0);
    EXPECT_EQ(driver.game().statics.gameScore(), 0);
}

TEST(ConfettixLivingRoom, BrindoShowsQuindlesPatienceUntilHeHasHisStick) {
    Driver driver;
    driver.open("Confettix", 1);
    const Clip& brindo = driver.get("brindo");
    const Clip& baby = driver.get("baby");
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleH").at("canAct"); }, 100));
    driver.tap("fishStick");
    driver.tap("mom");  // the rod is not what is asked for
    EXPECT_EQ(brindo.currentLabel(), "tense");
    EXPECT_EQ(baby.currentLabel(), "normal");
    ASSERT_TRUE(driver.tickUntil([&] { return brindo.at("crying"); }, 70));

    Walker(driver, "Confettix").solve(1);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleH").at("canAct"); }, 200));
    EXPECT_EQ(brindo.currentLabel(), "playWithDrum1");
    ASSERT_TRUE(driver.tickUntil([&] { return baby.at("watch"); }, 70));
}

// Carried where the bubble shows, one is set down by a drop on what it shows, as by one on the floor before
// it: Quindle on the CD player and on Dad, Santa on the bicycle, Suvette and Quindle on the round table in
// the snow, and the two together on the snowball out on the snow. The cabin's are below.
TEST(Confettix, OneCarriedIsSetDownWhenDroppedOnWhatTheBubbleShows) {
    struct Case {
        int level;
        const char* bubble;
        const char* asks;
        const char* lift;
        const char* onto;
    };
    const Case cases[] = {
        {1, "bubbleH", "wantCdPlayer", "baby", "cdPlayer"},
        {1, "bubbleH", "wantDad", "baby", "dad"},
        {2, "bubbleM", "pickSanta", "santa", "cycleMc"},
        {4, "bubbleK", "pickSuvetteFrTable", "suvette1", "outSideTable"},
        {4, "bubbleH", "pickBabyFrTable", "baby1", "outSideTable"},
        {4, "bubbleH", "wantSnowPlace", "hitBaby3Both", "iceBallMc"},
    };
    std::optional<Driver> driver;
    std::optional<Walker> walker;
    // Something is asked: a bubble is open, or the hand alone points.
    const auto asking = [&] {
        for (const char* name : {"bubbleD", "bubbleH", "bubbleK", "bubbleL", "bubbleM"})
            if (const Clip* bubble = driver->find(name); bubble && bubble->at("canAct")) return true;
        const Clip* hand = driver->find("hand1");
        return hand && hand->currentFrame() > 1;
    };
    int level = 0;
    for (const Case& c : cases) {
        if (c.level != level) {
            walker.reset();
            driver.emplace();
            driver->open("Confettix", level = c.level);
            walker.emplace(*driver, "Confettix");
        }
        const auto asks = [&] { return driver->askedIn(c.bubble) == c.asks; };
        for (int step = 0; step < 200 && !asks(); ++step) {
            driver->tickUntil(asking, 25 * 8);
            if (!asks()) walker->solve(1);
        }
        ASSERT_TRUE(asks()) << c.asks;
        driver->tap(c.lift);
        ASSERT_NE(driver->carried(), nullptr) << c.asks;
        driver->tapAt(driver->get(c.onto).bounds().centre());
        EXPECT_EQ(driver->carried(), nullptr) << c.asks;
    }
}

TEST(ConfettixLivingRoom, MomWaitsForBrindoWithoutGrowingTense) {
    Driver driver;
    driver.open("Confettix", 1);
    Walker walker(driver, "Confettix");
    walker.solve(5);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleM").at("canAct"); }, 25 * 20));
    const int happiness = driver.get("gameBar").currentFrame();
    driver.tick(300);
    driver.tap("remoteMc");
    driver.tap("mom");
    driver.tick(20);
    EXPECT_EQ(driver.get("mom").currentLabel(), "tenseLookAtBrindo");
    EXPECT_EQ(driver.get("gameBar").currentFrame(), happiness);
}

TEST(ConfettixInterlude, BringsTheShipInToTheSoundOfTheSeaAndItsHorn) {
    Driver driver;
    driver.open("Confettix", 5);
    const Clip& ship = driver.get("cruise");
    EXPECT_THAT(driver.audio.sounding(), Contains(Pair(HasSubstr("sea"), Gt(0))));
    EXPECT_THAT(driver.audio.sounding(), testing::Not(Contains(Pair(HasSubstr("ship-horn"), testing::_))));
    driver.tapAt({400, 300});  // nothing here answers the child
    ASSERT_TRUE(driver.tickUntil([&] { return ship.currentFrame() >= 5; }, 10));
    EXPECT_THAT(driver.audio.sounding(), Contains(Pair(HasSubstr("ship-horn"), Gt(0))));
    EXPECT_EQ(driver.game().statics.gameScore(), 0);
}

// Going to the background while the ship comes in must leave the party that starts behind the pause
// screen as silent as the pause, with its track brought back when the child resumes.
TEST(ConfettixInterlude, StartsThePartyBehindThePauseWithoutRaisingItsMusic) {
    Driver driver;
    driver.open("Confettix", 5);
    driver.signal(Signal::Deactivate);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.findSymbol("Step2_Confettix") != nullptr; }, 100));
    EXPECT_THAT(driver.audio.sounding(), Each(Pair(testing::_, 0)));
    EXPECT_TRUE(driver.findSymbol("PauseScreen_"));
    driver.signal(Signal::Activate);
    driver.tap("btnPlay");
    EXPECT_THAT(driver.audio.sounding(), Contains(Pair(HasSubstr("cruise"), Gt(0))));
}

TEST(ConfettixParty, HoldsTheBandDownAtTheStartAndServesEachGlassToTheGuestDrawn) {
    Driver driver;
    driver.open("Confettix", 5);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.findSymbol("Step2_Confettix") != nullptr; }, 100));
    const Statics& statics = driver.game().statics;
    // The track is held at a quarter while the drummer plays.
    EXPECT_THAT(driver.audio.sounding(),
                Contains(Pair(HasSubstr("cruise"), testing::DoubleNear(0.25, 0.01))));

    Walker walker(driver, "Confettix");
    walker.solve(1);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleL").at("canAct"); }, 25 * 20));
    const std::string shown = driver.get("bubbleL.hint.drinkFor").currentLabel();
    driver.tap("hitTrayPlace");
    const std::string hint = driver.get("hand1").currentLabel();
    ASSERT_THAT(hint, testing::EndsWith("DrinkLbl"));
    const std::string guest = hint.substr(0, hint.size() - 8);
    EXPECT_EQ(shown, guest);  // the bubble shows whose glass it is before the tray is touched
    const std::string other = guest == "doc" ? "dad1" : "doc";
    driver.tap(other);  // not the one whose turn it is
    ASSERT_NE(driver.carried(), nullptr);
    driver.dropOn(driver.get(guest));
    EXPECT_EQ(driver.carried(), nullptr);
    EXPECT_EQ(driver.get(guest).currentLabel(), "drinkJuice");
    EXPECT_EQ(driver.get("scoreText").text(), "200");
    EXPECT_EQ(statics.currentLevel, 2);
}

// The glasses are taken by a tap on her tray or on any of them: it must stay in her hands, under that tap,
// however long she waits for it.
TEST(ConfettixParty, TheLadyHoldsOutHerTrayWhileSheGrowsTenseWaiting) {
    Driver driver;
    driver.open("Confettix", 5);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.findSymbol("Step2_Confettix") != nullptr; }, 100));
    Walker(driver, "Confettix").solve(1);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleL").at("canAct"); }, 25 * 20));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("lady").currentLabel() == "tense"; }, 25 * 60));
    ASSERT_TRUE(driver.shows("lady.ladyMc.trayMc"));
    const Rect tray = driver.get("lady.ladyMc.trayMc").bounds();
    const Rect zone = driver.get("hitTrayPlace").bounds();
    EXPECT_TRUE(tray.contains(zone.centre()));
    // A press on a glass's rim, up where the glasses stand tallest, takes them too.
    EXPECT_TRUE(zone.contains({tray.centre().x, tray.y + 4}));
    driver.tap("hitTrayPlace");
    EXPECT_NE(driver.carried(), nullptr);
}

TEST(ConfettixParty, ReplaysThroughTheShipAndCountsItsGradeOnce) {
    Driver driver;
    driver.open("Confettix", 2);
    Walker walker(driver, "Confettix");
    walker.solve(21);
    ASSERT_TRUE(driver.tickUntil(
        [&] { return driver.get("levelUp").at("end") && driver.game().statics.clickLevelup; }, 25 * 40));
    const int grade = driver.game().statics.star;
    EXPECT_EQ(driver.game().statics.grades[2], grade);
    const int before = driver.game().statics.starCount;
    driver.tap("levelUp.scoreBox.btnReplay");
    EXPECT_TRUE(driver.findSymbol("Step5_Confettix"));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.findSymbol("Step2_Confettix") != nullptr; }, 100));
    walker.solve(21);
    ASSERT_TRUE(driver.tickUntil(
        [&] { return driver.get("levelUp").at("end") && driver.game().statics.clickLevelup; }, 25 * 40));
    EXPECT_EQ(driver.game().statics.starCount, before - grade + driver.game().statics.star);
}

/// The cabin, with the first answers given and the next bubble open.
class ConfettixCabin : public testing::Test {
protected:
    void answer(int answers) {
        Walker(driver, "Confettix").solve(answers);
        ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleH").at("canAct"); }, 25 * 30));
    }
    int score() { return std::stoi(driver.get("scoreText").text()); }

    Driver driver;
    void SetUp() override { driver.open("Confettix", 3); }
};

// Carried to the telephone or to the window, as her bubble shows them, she is set down by a drop on the
// telephone or on the window, as by one on the floor before them.
TEST_F(ConfettixCabin, IsSetDownByADropOnThePhoneOrTheWindow) {
    for (const auto& [answers, request, onto] :
         {std::tuple{0, "wantPhone", "PhoneMc"}, std::tuple{17, "wantWindow", "window"}}) {
        answer(answers);
        ASSERT_EQ(driver.get("bubbleH.hint").currentLabel(), request);
        driver.tap("baby");
        ASSERT_NE(driver.carried(), nullptr) << request;
        driver.tapAt(driver.get(onto).bounds().centre());
        EXPECT_EQ(driver.carried(), nullptr) << request;
    }
}

// Whatever she has put on stays on her: on the copy that is carried and at every place she is set down.
TEST_F(ConfettixCabin, KeepsWhatSheWearsWhenSheIsCarried) {
    answer(18);  // the call, the bathrobe, the lotion and the four things from the bag
    ASSERT_EQ(driver.get("bubbleH.hint").currentLabel(), "wantWindow");
    driver.tap("baby");
    ASSERT_NE(driver.carried(), nullptr);
    for (const auto& [slot, thing] :
         {std::pair{"outfit", "cx-jacket"}, {"back", "cx-hood-down"}, {"shoes", "wear-bare-foot"}})
        EXPECT_EQ(*driver.carried()->trait(slot), thing) << slot;
    driver.dropOn(driver.get("hitBaby2Place"));
    EXPECT_EQ(driver.get("baby2").currentLabel(), "laughShip");
    EXPECT_EQ(*driver.get("baby2").trait("outfit"), "cx-jacket");
}

// The camera is a loose thing: put down anywhere but on her it flies back and costs her patience. What
// comes out of the bag is hers to put on, and stays in the hand until it is.
TEST_F(ConfettixCabin, ALooseThingFliesBackAndAThingFromTheBagStaysInTheHand) {
    answer(2);                             // she has called mom and is back at the mirror
    Walker(driver, "Confettix").solve(1);  // the bag is open
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleH").at("canAct"); }, 25 * 10));
    driver.tick(30);  // the bar has risen
    const int happiness = driver.get("gameBar").currentFrame();
    ASSERT_GT(happiness, 2);
    driver.tap("camera");
    driver.tapAt({440, 440});
    driver.tick(15);
    EXPECT_EQ(driver.carried(), nullptr);
    EXPECT_TRUE(driver.get("camera").visible);
    EXPECT_EQ(driver.get("gameBar").currentFrame(), happiness - 2);
    EXPECT_EQ(driver.get("baby").currentLabel(), "tense");
    EXPECT_THAT(driver.audio.sounding(), Contains(Pair(HasSubstr("drop"), Gt(0))));

    answer(11);  // the bathrobe, five dabs of lotion and the rubbing in
    ASSERT_EQ(driver.get("bubbleH.hint").currentLabel(), "wantPant");
    const int before = score();
    driver.tap("redBag");
    driver.tapAt({440, 440});
    EXPECT_EQ(driver.carried()->name, "DblackPant");
    EXPECT_EQ(score(), before);
    driver.dropOn(driver.get("baby"));
    EXPECT_EQ(score(), before + 100);
    EXPECT_EQ(*driver.get("baby").trait("outfit"), "cx-trousers");
}

// Each spot takes one dab of cream; then the finger rubs every dollop in, which is one more answer.
TEST_F(ConfettixCabin, CreamsEachSpotOnceAndRubsTheCreamInWithTheFinger) {
    answer(4);
    ASSERT_EQ(driver.get("bubbleH.hint").currentLabel(), "wantBodyLotion");
    driver.tap("redBag");
    driver.dropOn(driver.get("hitLLotion"));
    EXPECT_EQ(score(), 500);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.carried() != nullptr; }, 25 * 3));
    driver.tapAt(driver.get("hitLLotion").bounds().centre());  // that spot has its cream
    EXPECT_EQ(score(), 500);
    ASSERT_NE(driver.carried(), nullptr);

    answer(4);  // the other four spots
    ASSERT_EQ(driver.get("bubbleH.hint").currentLabel(), "wantBodyHandRub");
    EXPECT_EQ(score(), 900);
    // Her bubble shows only the cream still to rub in.
    const auto inBubble = [&](const std::string& spot) {
        return driver.shows("bubbleH.hint." + spot + "Dab");
    };
    // In the scene, the rub's hint lies on the first cream and then on the next still there.
    const auto rubHintOn = [&](const char* zone) {
        return driver.shows("rubHint") && driver.get("rubHint").position() == driver.get(zone).position();
    };
    EXPECT_TRUE(inBubble("bodyLotionL"));
    EXPECT_TRUE(rubHintOn("hitLLotion"));
    driver.rub(driver.get("hitLLotion"));
    EXPECT_FALSE(inBubble("bodyLotionL"));
    EXPECT_TRUE(inBubble("bodyLotionR"));
    EXPECT_TRUE(rubHintOn("hitRLotion"));
    // The stroke in her bubble moves on down to the next cream still there, and stays across her middle,
    // where its ends lie on both her sides, clear of her as she is after.
    const Clip& stroke = driver.get("bubbleH.hint.wantBodyHandRubPalm");
    EXPECT_EQ(stroke.position(), (Point{0, driver.get("bubbleH.hint.bodyLotionRDab").y}));
    for (const char* spot : {"hitRLotion", "hitMLotion", "hitLLLotion"}) driver.rub(driver.get(spot));
    EXPECT_EQ(stroke.position(), (Point{0, driver.get("bubbleH.hint.bodyLotionRLDab").y}));
    driver.rub(driver.get("hitRLLotion"));
    EXPECT_FALSE(driver.shows("rubHint"));
    EXPECT_EQ(score(), 1000);
    EXPECT_EQ(driver.get("baby").currentLabel(), "clapBLotion");
    EXPECT_EQ(driver.get("bodyLotionL").currentLabel(), "blank");
}

// On her face the rub's hint reaches each cream from beside her: its finger on the cream, its hand clear of
// the middle of her face and of her bubble, and gone once all are rubbed in.
TEST_F(ConfettixCabin, PointsTheRubOnHerFaceFromBesideHer) {
    Walker walker(driver, "Confettix");
    ASSERT_TRUE(
        walker.solveUntil([&] { return driver.get("bubbleH.hint").currentLabel() == "wantFaceLotion"; }, 40));
    walker.solve(2);  // the rest of the dabs of cream on her face
    ASSERT_TRUE(driver.tickUntil(
        [&] {
            return driver.get("bubbleH.hint").currentLabel() == "wantFaceHandRub" &&
                   driver.get("bubbleH").at("canAct");
        },
        25 * 10));
    const auto centre = [&](const char* zone) { return driver.get(zone).bounds().centre(); };
    const Point cheeks = (centre("hitFLLotion") + centre("hitFRLotion")) * 0.5;
    const Point face{cheeks.x, (cheeks.y + centre("hitFMLotion").y) / 2};
    for (const char* zone : {"hitFLLotion", "hitFRLotion", "hitFMLotion"}) {
        ASSERT_TRUE(driver.shows("rubHint")) << zone;
        const Clip& hint = driver.get("rubHint");
        EXPECT_TRUE(driver.get(zone).bounds().contains(hint.position())) << zone;
        EXPECT_FALSE(hint.bounds().contains(face)) << zone;
        EXPECT_FALSE(hint.bounds().overlaps(driver.get("bubbleH").bounds())) << zone;
        driver.rub(driver.get(zone));
    }
    EXPECT_FALSE(driver.shows("rubHint"));
}

/// The ice, with the walk's answers given up to a point.
class ConfettixIce : public testing::Test {
protected:
    void SetUp() override { driver.open("Confettix", 4); }
    /// Gives so many answers and waits for the next bubble, of either child, to open.
    void answer(int answers) {
        Walker(driver, "Confettix").solve(answers);
        ASSERT_TRUE(driver.tickUntil([&] { return asking() != nullptr; }, 25 * 40));
    }
    /// The bubble that can be answered now, if any.
    const Clip* asking() {
        for (const char* bubble : {"bubbleH", "bubbleK"})
            if (driver.get(bubble).at("canAct")) return &driver.get(bubble);
        return nullptr;
    }
    std::string asked() { return asking() ? asking()->child("hint").currentLabel() : ""; }
    int score() { return std::stoi(driver.get("scoreText").text()); }

    Driver driver;
};

// A pair of requests comes in the order drawn, either child first, and both orders go on to the jugs.
TEST(ConfettixIcePairs, DrawsEitherChildFirstAndGoesOnTheSameWay) {
    std::set<std::string> firsts;
    for (int seed = 1; seed <= 6; ++seed) {
        Driver driver(seed);
        driver.open("Confettix", 4);
        Walker walker(driver, "Confettix");
        walker.solve(6);  // the seal, the greetings and the wishes
        const auto open = [&] {
            for (const char* bubble : {"bubbleH", "bubbleK"})
                if (driver.get(bubble).at("canAct")) return driver.get(bubble).child("hint").currentLabel();
            return std::string();
        };
        ASSERT_TRUE(driver.tickUntil([&] { return !open().empty(); }, 25 * 40)) << seed;
        firsts.insert(open());
        walker.solve(2);
        ASSERT_TRUE(driver.tickUntil([&] { return !open().empty(); }, 25 * 40)) << seed;
        EXPECT_EQ(open(), "wantJuiceJugs") << seed;
    }
    EXPECT_EQ(firsts, (std::set<std::string>{"pickBabyFrTable", "pickSuvetteFrTable"}));
}

// The trowel left on its heap is taken without going: the heap stays, and a wrong drop brings it back
// to its place, costing Quindle's patience while she waits for the pump.
TEST_F(ConfettixIce, TheSecondTrowelStaysOnItsHeapAndComesBackToIt) {
    answer(19);
    ASSERT_EQ(asked(), "wantBlowercap");
    driver.tick(30);  // the bar has risen
    const Clip& trowel = driver.get("trowelMc1");
    const int happiness = driver.get("gameBar").currentFrame();
    driver.tap("trowelMc1");
    EXPECT_EQ(trowel.currentFrame(), 2);
    EXPECT_TRUE(trowel.visible);
    driver.tapAt({700, 150});
    driver.tick(15);
    EXPECT_EQ(driver.carried(), nullptr);
    EXPECT_EQ(trowel.currentFrame(), 1);
    EXPECT_EQ(driver.get("gameBar").currentFrame(), happiness - 2);
    EXPECT_EQ(driver.get("baby4").currentLabel(), "ExpTenseHSnow");
}

// A shovel lying in the snow is picked up by a press anywhere on it as it is drawn, its grip and its
// scoop as well as its middle, not only where its press area once lay, beside the drawing.
TEST(ConfettixIceShovels, EachIsPickedUpWhereverItIsDrawn) {
    for (const auto& [answers, request, shovel] :
         {std::tuple{18, "wantTrowel", "trowelMc"}, std::tuple{23, "wantTrowel1", "trowelMc1"}})
        for (const double along : {0.1, 0.5, 0.9}) {
            SCOPED_TRACE(std::string(shovel) + " at " + std::to_string(along));
            Driver driver;
            driver.open("Confettix", 4);
            Walker(driver, "Confettix").solve(answers);
            ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("bubbleK") == request; }, 25 * 40));
            const Point at = driver.get(shovel).position();
            std::optional<Rect> drawn;  // the lying shovel nearest to where the thing stands
            for (const Stroke& stroke : driver.stage().picture())
                if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what);
                    drawing && (*drawing)->name == "cx-trowel-lying") {
                    const Rect box = stroke.matrix.apply((*drawing)->box);
                    const auto distance = [&](const Rect& r) {
                        return std::hypot(r.centre().x - at.x, r.bottom() - at.y);
                    };
                    if (!drawn || distance(box) < distance(*drawn)) drawn = box;
                }
            ASSERT_TRUE(drawn);
            EXPECT_EQ(driver.get("hand1").pointsAt(), &driver.get(shovel));  // the hint is on it
            driver.tapAt({drawn->x + along * drawn->width, drawn->y + drawn->height / 2});
            EXPECT_NE(driver.carried(), nullptr);
        }
}

// The things at the bar are pressed where they are drawn, when they are asked for: a press on the middle of
// the jugs on their tray, of the pink penguin at the counter's other end, and of the kiwi juice in Quindle's
// hands goes to the place that takes it.
TEST(ConfettixBar, EachThingIsPressedWhereItIsDrawn) {
    const std::map<std::string, std::string> looks = {{"hitJuicejugs", "cx-juice-jugs-on-tray"},
                                                      {"hitPegSuvetteTble", "cx-toy-penguin"},
                                                      {"hitQuindleGlass", "cx-kiwi-with-lolly"}};
    Driver driver;
    std::set<std::string> checked;
    WalkOptions options;
    options.tapping = [&](int level, const Clip& thing) {
        if (level != 4 || !looks.contains(thing.name) || !checked.insert(thing.name).second) return;
        const Point at = thing.pressArea().centre();
        std::optional<Rect> drawn;  // the drawing nearest to its press area
        for (const Stroke& stroke : driver.stage().picture())
            if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what);
                drawing && (*drawing)->name == looks.at(thing.name)) {
                const Rect box = stroke.matrix.apply((*drawing)->box);
                const auto distance = [&](const Rect& r) {
                    return std::hypot(r.centre().x - at.x, r.centre().y - at.y);
                };
                if (!drawn || distance(box) < distance(*drawn)) drawn = box;
            }
        ASSERT_TRUE(drawn) << thing.name;
        const Clip* pressed = &driver.stage().pointer().targetAt(drawn->centre());
        while (pressed && pressed != &thing) pressed = pressed->parent();
        EXPECT_EQ(pressed, &thing) << thing.name << " is not pressed on its drawing";
    };
    driver.open("Confettix", 4);
    Walker(driver, "Confettix", options).walkLevel();
    EXPECT_EQ(checked.size(), looks.size());
}

// On the ice the hint hand's ring lies on what is to be taken: each glass on the bar's shelf, the jugs, the
// fish bucket and the blue penguin, where it lay beside them or, for the glasses, off the stage; and on
// Quindle when a tap on her sends her to wish Suvette a happy new year, where no hand showed at all.
TEST(ConfettixIceHints, TheHandsRingLiesOnWhatIsToBeTaken) {
    const std::set<std::string> things = {"hitOrangeJuice", "hitJuicejugs", "fishBowl", "pegH", "baby1"};
    Driver driver;
    std::map<std::string, int> checked;
    WalkOptions options;
    options.tapping = [&](int level, const Clip& thing) {
        if (level != 4 || !things.contains(thing.name) || driver.get("hand1").currentFrame() == 1) return;
        std::optional<Point> ring;
        for (const ClipPtr& pointer : driver.get("hand1").children())
            if (pointer->visible) ring = pointer->stageMatrix().apply(Point{0, 0});
        if (!ring) return;  // the hand has not come yet
        ++checked[thing.name];
        const Clip* pressed = &driver.stage().pointer().targetAt(*ring);
        while (pressed && pressed != &thing) pressed = pressed->parent();
        EXPECT_EQ(pressed, &thing) << thing.name << " at " << ring->x << "," << ring->y;
    };
    driver.open("Confettix", 4);
    Walker(driver, "Confettix", options).walkLevel();
    EXPECT_EQ(checked.size(), things.size());
    EXPECT_EQ(checked["hitOrangeJuice"], 2);  // the orange juice and the kiwi juice
}

/// Whether an open bubble's cloud, or its tail, lies over that point of the stage: the cloud and its
/// tail as drawn, not the box around them.
bool underABubble(Driver& driver, Point at) {
    for (const Stroke& stroke : driver.stage().picture()) {
        const auto* drawing = std::get_if<DrawingPtr>(&stroke.what);
        const double area = stroke.matrix.a * stroke.matrix.d - stroke.matrix.b * stroke.matrix.c;
        // A shut bubble is drawn at no size.
        if (!drawing || (*drawing)->name != "bubble-cloud" || stroke.alpha <= 0 || std::abs(area) < 0.01)
            continue;
        // As the cloud is written: an oval of 80 by 52 and the two puffs of its tail.
        const Point p = stroke.matrix.inverse().apply(at);
        const auto in = [&](double x, double y, double r) { return std::hypot(p.x - x, p.y - y) <= r; };
        if (std::hypot(p.x / 80, p.y / 52) <= 1 || in(-18, 61, 8) || in(-28, 76, 5)) return true;
    }
    return false;
}

// No open bubble lies over what is to be pressed, nor over where it goes: the orange juice on the bar's
// shelf, under Suvette's bubble that asked for it, showed only by the hand that pointed at it.
TEST(Confettix, NoBubbleCoversWhatIsPressedOrWhereItGoes) {
    Driver driver;
    std::set<std::string> covered;
    int looked = 0;
    const auto look = [&](int level, const Clip& thing, Point at) {
        ++looked;
        if (underABubble(driver, at)) covered.insert("level " + std::to_string(level) + ": " + thing.name);
    };
    WalkOptions options;
    options.tapping = [&](int level, const Clip& thing) { look(level, thing, thing.pressArea().centre()); };
    options.dropping = [&](int level, const Clip& place) { look(level, place, place.bounds().centre()); };
    Walker(driver, "Confettix", options).walk();
    EXPECT_GT(looked, 100);
    EXPECT_THAT(covered, IsEmpty());
}

// Her face is stroked by moves of the finger over it: twenty of them, and moves elsewhere do not count.
TEST_F(ConfettixIce, TwentyStrokesOverHerFaceComfortHer) {
    answer(5);
    ASSERT_EQ(asked(), "wantMoveHand");
    const int before = score();
    const Rect faceArea = driver.get("hitBabyFace").bounds();
    const Point face = faceArea.centre();
    // The hint strokes her cheek from her side: on the face's edge, clear of its middle.
    ASSERT_TRUE(driver.shows("strokeHint"));
    const Rect hint = driver.get("strokeHint").bounds();
    EXPECT_TRUE(hint.overlaps(faceArea));
    EXPECT_FALSE(hint.contains(face));
    for (int i = 0; i < 30; ++i) {
        driver.stage().pointer().move({100.0 + i % 2, 200});
        driver.tick();
    }
    for (int i = 0; i < 19; ++i) {
        driver.stage().pointer().move(face + Point{i % 2 ? 6.0 : -6.0, 0});
        driver.tick();
    }
    EXPECT_EQ(score(), before);
    driver.stage().pointer().move(face);
    driver.tick();
    EXPECT_EQ(score(), before + 100);
    EXPECT_EQ(driver.get("baby6").currentLabel(), "backToPos1");
    EXPECT_FALSE(driver.shows("strokeHint"));
}

// The two ice penguins go to the iceberg's foot, which her bubble draws with the seal on top: the iceberg
// itself shows beside her bubble, where the bubble lay over it.
TEST_F(ConfettixIce, HerBubbleForTheIcebergLeavesItInSight) {
    answer(22);
    ASSERT_EQ(asked(), "wantBothFrBackSide");
    driver.tick(10);
    const std::optional<Rect> iceberg = driver.drawnNear("cx-ice-rock", driver.get("upSeal").position());
    ASSERT_TRUE(iceberg);
    EXPECT_FALSE(underABubble(driver, iceberg->centre()));
    EXPECT_FALSE(underABubble(driver, driver.get("sealMc").bounds().centre()));
}

// The penguins go onto the patch of snow between the two girls, where her bubble draws them, however far
// apart the girls stand.
TEST_F(ConfettixIce, ThePenguinsGoOntoTheSnowBetweenTheGirls) {
    answer(17);
    ASSERT_EQ(asked(), "wantShpdBalloon");
    const int before = score();
    driver.tap("hitSpdBallonPlace");
    ASSERT_NE(driver.carried(), nullptr);
    const Point quindle = driver.get("baby4").position(), suvette = driver.get("suvette4").position();
    const Point between{(quindle.x + suvette.x) / 2, quindle.y - 36};
    ASSERT_TRUE(driver.shows("snowPatch"));
    EXPECT_TRUE(driver.get("snowPatch").bounds().contains(between));
    driver.tapAt(between);
    EXPECT_EQ(driver.carried(), nullptr);
    EXPECT_EQ(score(), before + 100);
    EXPECT_TRUE(driver.shows("pegH"));
}

// Suvette's laugh is heard once each time she laughs: nothing in the levels stops it.
TEST(ConfettixLevel4, SuvetteLaughsOnceAndThenFallsQuiet) {
    Driver driver;
    driver.open("Confettix", 4);
    const std::string laugh = "confettix/sounds/suvette-laugh.ogg";
    ASSERT_TRUE(
        Walker(driver, "Confettix").solveUntil([&] { return driver.audio.timesPlayed(laugh) > 0; }, 40));
    driver.tick(10 * 25);  // while nobody answers, nobody laughs again
    EXPECT_EQ(driver.audio.timesPlayed(laugh), 1);
    EXPECT_FALSE(driver.audio.sounding().contains(laugh));
}

// The rating is the mean of the four grades, rounded towards the worse, and the row shows its stars.
TEST(ConfettixWinScreen, RatesTheRunByTheMeanOfItsGradesRoundedUp) {
    const struct {
        int starCount, rating, restsOn;
    } cases[] = {{4, 1, 29}, {5, 2, 19}, {6, 2, 19}, {8, 2, 19}, {9, 3, 10}, {12, 3, 10}};
    for (const auto& row : cases) {
        Driver driver;
        driver.open("Confettix", 1);
        driver.game().statics.starCount = row.starCount;
        driver.game().createYouWin();
        driver.tick(40);
        EXPECT_EQ(driver.game().statics.star, row.rating) << row.starCount;
        EXPECT_EQ(driver.get("mySmiley").currentFrame(), row.restsOn) << row.starCount;
    }
}

}  // namespace
}  // namespace merrimix
