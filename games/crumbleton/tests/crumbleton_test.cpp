#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "games/crumbleton/crumbleton.h"
#include "games/crumbleton/sounds.h"
#include "play/level.h"
#include "tools/rehearse/sounding.h"
#include "tools/rehearse/walker.h"

namespace merrimix::crumbleton {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

constexpr int kLadyScore = 450;

class CrumbletonGame : public testing::Test {
protected:
    // The module's classes are known here only by their bases.
    CrumbletonStatics& statics() { return driver.statics<CrumbletonStatics>(); }
    Level& task() { return dynamic_cast<Level&>(*driver.findSymbol("Crumbleton")); }
    std::string score() { return driver.get("scoreTxt").text(); }
    bool carrying() { return driver.carried() != nullptr; }
    bool hatWorn() {
        const Clip* hat = driver.find("hithat");
        return hat && hat->currentFrame() != 1;
    }
    /// From the menu to the map, past Quindle's greeting.
    void openMap() {
        driver.open("Crumbleton");
        driver.tap("BtnPlay");
        driver.tap("btnStart");
        driver.tick(80);
    }
    /// Builds the lady and waits for her level-up box to take presses.
    void buildTheLady() {
        Walker walker(driver, "Crumbleton");
        walker.solveUntil([&] { return statics().isBread; }, 60);
        ASSERT_TRUE(driver.tickUntil([&] { return boxReady(); }, 200));
    }
    bool boxReady() {
        const Clip* box = driver.find("levelUp");
        return box && box->at("end") && statics().clickLevelup;
    }

    Driver driver;
};

// Each task's bubble, open as she acts, stays whole on the screen, a little clear of its edges and below
// the top bar's plates and buttons, clear of Quindle's head, which its tail points down to, and clear of
// the thing that she taps and of the place where she sets down what she carries.
TEST_F(CrumbletonGame, ItsBubblesStayOnTheScreenBelowTheTopBarAndOffHerHeadAndWhatSheTakes) {
    constexpr double kEdge = 4, kBelowTheBar = 50, kHead = 0.45;  // of her height, from the top of her buns
    constexpr double kCloudRx = 80, kCloudRy = 52;                // the cloud's drawing, unscaled
    std::map<std::string, std::string> faults;  // by "level N PICTURE", where the bubble stood
    const auto check = [&](int level, const Clip& thing) {
        const Clip* hint = driver.find("hint");
        const Clip* baby = driver.find("baby");
        if (!hint || !baby || !hint->visible || hint->currentFrame() == 1) return;
        const Rect r = hint->bounds();
        const Rect her = baby->bounds();
        const Rect head{her.x, her.y, her.width, her.height * kHead};
        const bool off = r.x < kEdge || r.y < kBelowTheBar || r.right() > kStageRect.width - kEdge ||
                         r.bottom() > kStageRect.height - kEdge;
        // The cloud is an ellipse about its own origin; the thing is clear of it where the point of its box
        // nearest that centre lies outside it.
        const Clip& cloud = *hint->children().front();
        const Matrix m = cloud.stageMatrix();
        const Point c = m.apply(Point{0, 0});
        const double rx = std::abs(m.apply(Point{kCloudRx, 0}).x - c.x);
        const double ry = std::abs(m.apply(Point{0, kCloudRy}).y - c.y);
        const Rect on = thing.bounds();
        const double nx = (std::clamp(c.x, on.x, on.right()) - c.x) / rx;
        const double ny = (std::clamp(c.y, on.y, on.bottom()) - c.y) / ry;
        const bool overThing = nx * nx + ny * ny < 1;
        const auto box = [](const Rect& at) {
            return std::to_string(int(at.x)) + "," + std::to_string(int(at.y)) + " " +
                   std::to_string(int(at.width)) + "x" + std::to_string(int(at.height));
        };
        if (off || r.overlaps(head) || overThing)
            faults.try_emplace("level " + std::to_string(level) + " " + hint->currentLabel(),
                               box(r) + (off         ? " off the screen or over the bar"
                                         : overThing ? " over " + thing.name + " at " + box(on)
                                                     : " over her head"));
    };
    WalkOptions options;
    options.tapping = [&](int level, const Clip& thing) { check(level, thing); };
    options.dropping = [&](int level, const Clip& place) { check(level, place); };
    Walker(driver, "Crumbleton", options).walk();
    EXPECT_THAT(faults, IsEmpty());
}

TEST_F(CrumbletonGame, TheTutorialCardHasTheMapsTune) {
    driver.open("Crumbleton");
    driver.tap("BtnPlay");
    driver.tick();
    EXPECT_THAT(driver.audio.sounding(), sounding("music/map.ogg"));
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("music/welcome.ogg")));
}

TEST_F(CrumbletonGame, GreetsOnTheFirstVisitToTheMapAndOnlyThenLetsATaskBeChosen) {
    driver.open("Crumbleton");
    driver.tap("BtnPlay");
    driver.tap("btnStart");
    EXPECT_EQ(driver.get("timeTxt").text(), "08:00");
    EXPECT_EQ(driver.get("baby").currentLabel(), "talk");
    driver.tap("crumbleton");
    EXPECT_TRUE(driver.findSymbol("DisturbScreen_"));
    driver.tick(60);
    EXPECT_EQ(driver.get("baby").currentLabel(), "normal");
    driver.tap("crumbleton");
    EXPECT_TRUE(driver.findSymbol("CrumbletonWife_"));
}

TEST_F(CrumbletonGame, LeavesAnUntouchedTaskForTheMapWithItsClockAndNothingDone) {
    openMap();
    driver.tap("crumbleton");
    EXPECT_EQ(driver.get("timeTxt").text(), "04:00");
    driver.tick(50);
    driver.tap("btnBack");
    ASSERT_TRUE(driver.findSymbol("DisturbScreen_"));
    EXPECT_EQ(driver.get("timeTxt").text(), "03:58");
    EXPECT_EQ(driver.get("crumbleton").currentFrame(), 1);
    EXPECT_EQ(statics().counter, 0);
    EXPECT_EQ(driver.get("babyText").currentFrame(), 1);  // she greets only once
}

TEST_F(CrumbletonGame, PicksNothingUpInATasksFirstFourteenTicks) {
    driver.open("Crumbleton", kLady);
    driver.tick(10);
    driver.tap("leftLeg");  // pressed on tick 11, before that tick counts
    EXPECT_FALSE(carrying());
    driver.tick(3);
    driver.tap("leftLeg");
    EXPECT_TRUE(carrying());
}

TEST_F(CrumbletonGame, SendsAWrongDropBackWithoutPointsAndUpsetsQuindle) {
    driver.open("Crumbleton", kLady);
    driver.tick(20);
    driver.tap("leftLeg");
    EXPECT_EQ(driver.get("rightLeg").currentFrame(), 2);  // where the legs go shows
    driver.dropOn(driver.get("man"));
    EXPECT_EQ(driver.get("baby").currentLabel(), "tense");
    driver.tap("tube");  // during the flight nothing is taken
    driver.tick(12);
    EXPECT_FALSE(carrying());
    EXPECT_EQ(driver.get("rightLeg").currentFrame(), 1);
    EXPECT_EQ(driver.get("leftLeg").currentFrame(), 1);
    EXPECT_EQ(score(), "0");
}

TEST_F(CrumbletonGame, SetsAPieceOnceWithTheVeryPressThatPlacesIt) {
    driver.open("Crumbleton", kLady);
    Walker(driver, "Crumbleton").solve(2);  // the legs are set and iced
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("hint").at("top1"); }, 200));
    const int before = std::stoi(score());
    driver.tap("top1");
    // The press lands on the lower top's own outline, which it would otherwise take up again.
    driver.dropOn(driver.get("top1"));
    EXPECT_FALSE(carrying());
    EXPECT_EQ(std::stoi(score()), before + 50);
    driver.tapAt(driver.get("top1").bounds().centre());
    EXPECT_FALSE(carrying());
}

TEST_F(CrumbletonGame, RefusesPartsOutOfTurnAndHidesThemWhileCarried) {
    driver.open("Crumbleton", kLady);
    driver.tick(20);
    driver.tap("head");
    EXPECT_TRUE(carrying());
    EXPECT_FALSE(driver.get("head").shown());
    driver.dropOn(driver.get("woman"));
    driver.tick(12);
    EXPECT_TRUE(driver.get("head").shown());
    EXPECT_EQ(driver.get("head").currentFrame(), 1);
    EXPECT_EQ(score(), "0");
}

TEST_F(CrumbletonGame, BuildsTheLadyForFullMarksAndConsolesTheMan) {
    driver.open("Crumbleton", kLady);
    EXPECT_THAT(driver.audio.sounding(), Contains(Pair(HasSubstr("biscuit-sob"), testing::Gt(0))));
    buildTheLady();
    EXPECT_EQ(driver.get("scoreBox.levelScore").text(), std::to_string(kLadyScore));
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("biscuit-sob")));
    EXPECT_TRUE(statics().isBread);
    EXPECT_EQ(statics().counter, 1);
    const int bonus = std::stoi(driver.get("scoreBox.bonusScore").text());
    EXPECT_EQ(statics().totalScore[2], kLadyScore + bonus);
    EXPECT_EQ(statics().star, 1);
}

// The tube is asked for three times; each time the bubble shows the piece just set, to be iced.
TEST_F(CrumbletonGame, TheTubesBubbleShowsThePieceToIceNow) {
    driver.open("Crumbleton", kLady);
    Walker walker(driver, "Crumbleton");
    std::vector<std::string> asked;
    for (int step = 0; step < 80 && !statics().isBread; ++step) {
        if (driver.get("hint").currentLabel() == "tube") {
            std::vector<std::string> shown;
            for (const char* piece : {"tubeLegs", "tubeSkirt", "tubeBodice"})
                if (driver.get(std::string("hint.") + piece).visible) shown.push_back(piece);
            ASSERT_EQ(shown.size(), 1u);
            if (asked.empty() || asked.back() != shown.front()) asked.push_back(shown.front());
        }
        walker.solve(1);
    }
    EXPECT_THAT(asked, testing::ElementsAre("tubeLegs", "tubeSkirt", "tubeBodice"));
}

// The snowman is dressed in any order. The bubble shows one kind at a time, one that he still lacks,
// the one whose things she has brought out if she has chosen; and so, in turn, each of the four, going
// onto him as he stands, in what he wears.
TEST_F(CrumbletonGame, TheSnowmansBubbleAsksForOneThingThatHeStillLacks) {
    driver.open("Crumbleton", kSnowman);
    Walker walker(driver, "Crumbleton");
    const auto asksToDress = [&] { return driver.get("hint").currentLabel() == "decoration"; };
    ASSERT_TRUE(walker.solveUntil(asksToDress, 120));
    const std::map<std::string, std::vector<std::string>> places = {
        {"nextFace", {"hitmouth", "hiteyes", "hitbuttons"}},
        {"nextHat", {"hithat"}},
        {"nextNose", {"hitnose"}},
        {"nextMuffler", {"hitmuffler"}}};
    std::set<std::string> asked, tapped;
    for (int step = 0; step < 40 && asksToDress(); ++step) {
        std::vector<std::string> shown;  // a kind, or a finger on its button until its things are out
        for (const auto& [picture, onHim] : places) {
            const bool tap = driver.get("hint.tap" + picture.substr(4)).visible;
            if (tap) tapped.insert(picture);
            if (driver.get("hint." + picture).visible || tap) shown.push_back(picture);
        }
        ASSERT_EQ(shown.size(), 1u);
        bool lacking = false;
        for (const std::string& place : places.at(shown.front()))
            lacking = lacking || driver.get(place).currentFrame() == 1;
        EXPECT_TRUE(lacking) << shown.front();
        for (const auto& [onHim, inBubble] : {std::pair{"hithat", "wornHat"}, {"hitnose", "wornNose"}})
            EXPECT_EQ(driver.get(std::string("hint.asHeStands.") + inBubble).currentFrame(),
                      driver.get(onHim).currentFrame())
                << "the bubble's snowman wears what he wears";
        asked.insert(shown.front());
        walker.solve(1);
    }
    EXPECT_FALSE(asksToDress());
    EXPECT_EQ(asked.size(), places.size());
    EXPECT_GE(tapped.size(), places.size() - 1)
        << testing::PrintToString(tapped);  // a kind's button shows before its things are out
}

// With nothing in hand, the house's bubble shows one piece, the one that she takes next, going to its place:
// the second gumdrop and the second pillar to the corner still bare, and each band in its own colour.
TEST_F(CrumbletonGame, TheHousesBubbleShowsThePieceToTakeNext) {
    const std::map<std::string, std::string> pictureOf = {
        {"biscuit1", "nextBiscuit"}, {"pepperMint", "nextMint"}, {"candy", "nextCandy"},
        {"globe", "nextGlobe"},      {"top1", "nextTop"},        {"top2", "nextTopRight"},
        {"tube", "nextTube"},        {"pillar1", "nextPillar"},  {"pillar2", "nextPillarRight"},
        {"spade", "nextSpade"},      {"wall1", "nextWall1"},     {"wall2", "nextWall2"},
        {"wall3", "nextWall3"},      {"red", "nextPlank"},       {"blue", "nextPlank"},
        {"purple", "nextPlank"}};
    std::set<std::string> asked;
    WalkOptions options;
    options.tapping = [&](int, const Clip& thing) {
        if (!driver.get("hint").at("stuff")) return;
        std::vector<std::string> shown;
        for (const auto& [piece, picture] : pictureOf)
            if (driver.get("hint." + picture).visible && !std::ranges::count(shown, picture))
                shown.push_back(picture);
        ASSERT_EQ(shown.size(), 1u) << thing.name;
        ASSERT_TRUE(pictureOf.contains(thing.name)) << thing.name;
        EXPECT_EQ(shown.front(), pictureOf.at(thing.name)) << thing.name;
        asked.insert(shown.front());
        if (shown.front() != "nextPlank") return;
        for (const auto& [band, picture] :
             {std::pair{"red", "bandRed"}, {"blue", "bandBlue"}, {"purple", "bandPurple"}})
            EXPECT_EQ(driver.get(std::string("hint.nextPlank.") + picture).visible, thing.name == band)
                << thing.name << " asked, " << picture << " shown";
    };
    driver.open("Crumbleton", kHouse);
    Walker walker(driver, "Crumbleton", options);
    walker.solveUntil([&] { return !driver.get("hint").at("stuff") && statics().MyCrumbHouse; }, 200);
    EXPECT_EQ(asked.size(), 14u) << testing::PrintToString(asked);
}

// The icing tube's bubble shows the corner of the house whose base is still bare, and the bare bases
// are ringed in the scene while the tube is wanted.
TEST_F(CrumbletonGame, TheIcingTubesBubbleShowsTheCornerStillBare) {
    constexpr int kBare = 1;
    driver.open("Crumbleton", kHouse);
    Walker walker(driver, "Crumbleton");
    const auto bare = [&](const char* base) { return driver.get(base).currentFrame() == kBare; };
    const auto asksTube = [&] {
        return driver.get("hint").at("stuff") && driver.get("hint.nextTube").visible;
    };
    ASSERT_TRUE(walker.solveUntil(asksTube, 60));
    EXPECT_TRUE(driver.get("hint.nextTube.tubeLeft").visible);
    EXPECT_TRUE(driver.shows("Pillar1.ring"));
    ASSERT_TRUE(walker.solveUntil([&] { return !bare("Pillar1"); }, 20));
    ASSERT_TRUE(bare("Pillar2"));
    ASSERT_TRUE(driver.tickUntil(asksTube, 200));  // once the first is piped
    EXPECT_FALSE(driver.get("hint.nextTube.tubeLeft").visible);
    EXPECT_TRUE(driver.get("hint.nextTube.tubeRight").visible);
    EXPECT_FALSE(driver.shows("Pillar1.ring"));
    EXPECT_TRUE(driver.shows("Pillar2.ring"));
}

// The train in its bubble stands as the train does: what is on it is on in the bubble, and the place of
// the part asked for shows there, faint, while it is empty; of two places alike, one. The biscuit's
// round place, which looks like a wheel's, is not on the train while a wheel is wanted.
TEST_F(CrumbletonGame, TheTrainsBubbleShowsTheTrainAsItStands) {
    constexpr int kSpot = 2, kOn = 3;
    const std::pair<const char*, const char*> parts[] = {
        {"track1", "bubbleTrack1"},       {"bogie2", "bubbleBogie2"},      {"hitStrip1", "bubbleHitStrip1"},
        {"hitStrip2", "bubbleHitStrip2"}, {"rod1", "bubbleRod1"},          {"bogie1", "bubbleBogie1"},
        {"hitWheel1", "bubbleHitWheel1"}, {"hitWheel2", "bubbleHitWheel2"}};
    int looked = 0;
    WalkOptions options;
    options.tapping = [&](int, const Clip&) {
        const Clip* build = driver.find("hint.asItStands");
        if (!build || !driver.shows("hint")) return;
        int spots = 0;
        for (const auto& [part, inBubble] : parts) {
            const Clip& onTrain = driver.get(part);
            const bool on = onTrain.currentFrame() == (std::string(part).starts_with("hit") ? 2 : kOn);
            const int shown = build->child(inBubble).currentFrame();
            EXPECT_EQ(shown == kOn, on) << part;
            spots += shown == kSpot;
        }
        EXPECT_LE(spots, 1);
        if (driver.get("hint").at("Dwheel")) {
            EXPECT_FALSE(driver.shows("hitBiscuit"));
        }
        ++looked;
    };
    driver.open("Crumbleton", kTrain);
    Walker walker(driver, "Crumbleton", options);
    walker.solveUntil([&] { return driver.get("hint").at("blank"); }, 100);
    EXPECT_GT(looked, 5);
}

// Of the snowman's two arms, his bubble marks one place, on the side of him where the stick that the walk
// takes next then goes, and leaves the other side as he stands there: bare, or with its arm on.
TEST_F(CrumbletonGame, TheArmsBubbleMarksTheSideWhereTheNextStickGoes) {
    constexpr int kBare = 1, kAsked = 2, kOn = 3, kSet = 2;
    const char* const onHim[] = {"hithand1", "hithand2"};
    const char* const inBubble[] = {"hint.armsBuild.armLeft", "hint.armsBuild.armRight"};
    driver.open("Crumbleton", kSnowman);
    Walker walker(driver, "Crumbleton");
    const auto asksForAnArm = [&] { return driver.get("hint").at("hand") && !carrying(); };
    ASSERT_TRUE(walker.solveUntil(asksForAnArm, 200));
    int set = 0;
    for (int step = 0; step < 6 && set < 2; ++step) {
        if (!asksForAnArm()) {
            walker.solve(1);
            continue;
        }
        int marked = -1;
        for (int arm = 0; arm < 2; ++arm) {
            const int shown = driver.get(inBubble[arm]).currentFrame();
            EXPECT_EQ(shown == kOn, driver.get(onHim[arm]).currentFrame() == kSet) << inBubble[arm];
            if (shown == kAsked) {
                EXPECT_EQ(marked, -1) << "one place marked";
                marked = arm;
            }
            if (shown != kAsked && shown != kOn) {
                EXPECT_EQ(shown, kBare);
            }
        }
        ASSERT_NE(marked, -1);
        // The scene marks the same arm: the stick edged where it lies, and its place on him.
        for (int arm = 0; arm < 2; ++arm) {
            const std::string stick = "handTree.hand" + std::to_string(arm + 1);
            EXPECT_EQ(driver.shows(stick + ".edge"), arm == marked) << stick;
            if (driver.get(onHim[arm]).currentFrame() != kSet) {
                EXPECT_EQ(driver.shows(onHim[arm]), arm == marked) << onHim[arm];
            }
        }
        const double bubbleSide =
            driver.get(inBubble[marked]).bounds().centre().x - driver.get("hint.armsOn").bounds().centre().x;
        walker.solve(1);
        int goes = -1;
        for (int arm = 0; arm < 2; ++arm)
            if (driver.get(onHim[arm]).currentFrame() == kSet && arm >= set) goes = arm;
        ASSERT_NE(goes, -1) << "the walk set an arm";
        const double sceneSide =
            driver.get(onHim[goes]).bounds().centre().x - driver.get("snowman").bounds().centre().x;
        EXPECT_GT(bubbleSide * sceneSide, 0) << "arm " << goes + 1 << " goes to the other side";
        EXPECT_EQ(goes, marked);
        set = goes + 1;
    }
    EXPECT_EQ(set, 2);
}

// The drill's and the slab's bubbles show a finger on the button that brings each out, and then, once it
// is out, the thing going to its place on the rink. Its place on the ice shows only then: while the button
// is asked for, nothing on the ice invites a carry.
TEST_F(CrumbletonGame, TheRinksBubbleShowsTheButtonUntilItsThingIsOut) {
    const std::map<std::string, std::string> pictureOf = {{"drillMachine", "drillButton"},
                                                          {"drill", "drillToRink"},
                                                          {"biscut", "biscuitButton"},
                                                          {"biscuit", "biscuitToHole"}};
    const std::map<std::string, std::pair<std::string, bool>> placeOf = {
        {"drillMachine", {"pool.ring", false}},
        {"drill", {"pool.ring", true}},
        {"biscut", {"biscuitGap", false}},
        {"biscuit", {"biscuitGap", true}}};
    std::set<std::string> seen;
    WalkOptions options;
    options.tapping = [&](int, const Clip& thing) {
        if (!pictureOf.contains(thing.name)) return;
        const auto& [place, shown] = placeOf.at(thing.name);
        EXPECT_EQ(driver.find(place) && driver.shows(place), shown) << place << " as she taps " << thing.name;
        for (const auto& [tapped, picture] : pictureOf)
            if (driver.find("hint." + picture) && driver.shows("hint." + picture)) {
                EXPECT_EQ(tapped, thing.name) << picture << " shows as she taps " << thing.name;
            }
        EXPECT_TRUE(driver.find("hint." + pictureOf.at(thing.name)) &&
                    driver.shows("hint." + pictureOf.at(thing.name)))
            << thing.name;
        seen.insert(thing.name);
    };
    driver.open("Crumbleton", kPool);
    Walker walker(driver, "Crumbleton", options);
    walker.solveUntil([&] { return driver.get("hint").at("both"); }, 60);
    EXPECT_EQ(seen.size(), pictureOf.size());
}

/// Whether the clip, where it shows, draws the arrow or the path of a carry.
bool drawsACarry(const Clip& clip) {
    if (!clip.visible || clip.alpha <= 0) return false;
    if (clip.parent() && clip.children().empty()) {
        Picture picture;
        clip.paint({.picture = picture,
                    .matrix = clip.parent()->stageMatrix() * clip.parent()->symbol().content,
                    .view = {-999, -999, 2000, 2000}});
        for (const Stroke& stroke : picture)
            if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what))
                if ((*drawing)->name == "arrow-right" || (*drawing)->name == "carry-path") return true;
    }
    return std::ranges::any_of(clip.children(), [](const ClipPtr& child) { return drawsACarry(*child); });
}

// A button of a column is asked for by a tap alone, the finger on it and what it brings out: where that
// then goes is the next picture, once it is out, and no arrow of a carry reads as a second step with it.
TEST_F(CrumbletonGame, AColumnsButtonIsAskedForByATapAlone) {
    std::set<std::string> asked, withACarry;
    WalkOptions options;
    options.tapping = [&](int, const Clip& thing) {
        const std::string column = thing.parent() ? thing.parent()->name : "";
        if (column != "hintButton" && column != "buttons") return;
        asked.insert(thing.name);
        if (drawsACarry(driver.get("hint"))) withACarry.insert(thing.name);
    };
    Walker(driver, "Crumbleton", options).walk();
    EXPECT_GE(asked.size(), 12u) << testing::PrintToString(asked);
    EXPECT_THAT(withACarry, IsEmpty());
}

// The drill's, the slab's, the snowman's and the lights' buttons each bring a thing out, which the bubble
// shows on the ground at Quindle's left: there it lies when the child comes to take it, not on the ice or the
// tree.
TEST_F(CrumbletonGame, WhatAButtonBringsOutLiesAtHerSideAsItsBubbleShows) {
    std::string button;
    std::set<std::string> checked;
    WalkOptions options;
    options.tapping = [&](int, const Clip& thing) {
        if (!button.empty()) {
            checked.insert(button);
            const Rect her = driver.get("baby").bounds();
            const Point at = thing.bounds().centre();
            EXPECT_LT(at.x, her.x + her.width * 0.3) << button << " brings out " << thing.name;
            EXPECT_GT(at.x, her.x - 160) << button << " brings out " << thing.name << " far from her";
            EXPECT_GT(thing.bounds().bottom(), her.y + her.height * 0.6)
                << button << " brings out " << thing.name << " off the ground";
        }
        const std::string column = thing.parent() ? thing.parent()->name : "";
        const bool bringsOut = (column == "hintButton" || column == "buttons") &&
                               (thing.name == "drillMachine" || thing.name == "biscut" ||
                                thing.name == "snowMan" || thing.name == "btnLight");
        button = bringsOut ? thing.name : "";
    };
    Walker(driver, "Crumbleton", options).walk();
    EXPECT_THAT(checked, testing::UnorderedElementsAre("drillMachine", "biscut", "snowMan", "btnLight"));
}

// Of places alike, where any is taken, the bubble edges one, the first still empty, as the walk fills them:
// the stream's gaps from the top for the bands, the tree's snow from the bottom for the brush, and for the
// spade's snow him or the ball beside him.
TEST_F(CrumbletonGame, TheBubbleMarksTheFirstOfItsPlacesStillEmpty) {
    struct Case {
        int task;
        std::string marks;  ///< the bubble's marks, of which one shows
        int count;
    };
    for (const Case& row : {Case{kHouse, "hint.nextPlank.ring", 3}, Case{kHouse, "hint.ring", 3},
                            Case{kTree, "hint.brushToTree.lumpAsked", 5}, Case{kSnowman, "hint.snowOn", 0}}) {
        Driver walked;
        std::vector<std::string> marked;
        const auto look = [&](const Clip& thing) {
            std::string shown;
            if (row.count == 0) {  // the spade's snow: him or the ball beside him
                for (const char* where : {"Heap", "Him", "Ball", "Ball2"})
                    if (walked.find(row.marks + where) && walked.shows(row.marks + where)) shown += where;
            } else {
                for (int n = 1; n <= row.count; ++n) {
                    const std::string mark = row.marks + std::to_string(n);
                    if (walked.find(mark) && walked.shows(mark)) shown += std::to_string(n);
                }
            }
            if (!shown.empty()) marked.push_back(thing.name + ":" + shown);
        };
        WalkOptions options{.tapping = [&](int, const Clip& thing) { look(thing); },
                            .dropping = [&](int, const Clip& place) { look(place); }};
        walked.open("Crumbleton", row.task);
        Walker(walked, "Crumbleton", options).walkLevel();
        const std::map<std::string, std::vector<std::string>> expected = {
            {"hint.nextPlank.ring", {"red:1", "blue:2", "purple:3"}},
            {"hint.ring", {"bridge1:1", "bridge2:2", "bridge3:3"}},
            {"hint.brushToTree.lumpAsked",
             {"brush:1", "snow1:1", "snow2:2", "snow3:3", "snow4:4", "snow5:5"}},
            {"hint.snowOn",
             {"mySnow:Heap", "mySnow:Him", "mySnow:Him", "myBall:Ball", "myBall:Ball", "myBall:Ball2"}}};
        EXPECT_EQ(marked, expected.at(row.marks)) << row.marks;
    }
}

// Once the three bricks stand in their row, the stand's bubble asks for the icing strip on them.
TEST_F(CrumbletonGame, TheStandsBubbleTurnsToTheStripOnceTheBricksStand) {
    constexpr int kSet = 3;
    driver.open("Crumbleton", kTree);
    Walker walker(driver, "Crumbleton");
    const auto set = [&](const char* piece) { return driver.get(piece).currentFrame() == kSet; };
    ASSERT_TRUE(walker.solveUntil([&] { return set("brick1") && set("brick2") && set("brick3"); }, 40));
    ASSERT_FALSE(set("sprinkle"));
    EXPECT_TRUE(driver.get("hint").at("placebrick"));
    EXPECT_TRUE(driver.get("hint.sprinkleToStand").visible);
    EXPECT_FALSE(driver.get("hint.brickToStand").visible);
}

// The trimming bubble shows one thing at a time, as it lies: the star for the tip until it is on, the
// kind whose things she has brought out while they wait (the baubles each in the colour of the one
// she reaches for, never one already hung), and with nothing out a finger on the button that brings
// out the next; and so, in turn, each of them.
TEST_F(CrumbletonGame, TheTrimmingBubbleShowsWhatGoesOnNext) {
    const std::vector<std::pair<std::string, std::string>> pictures = {
        {"decoTopStar", "topStar"}, {"decoLight", "light"},   {"decoStar", "star"},
        {"decoBall1", "ball1"},     {"decoBall2", "ball2"},   {"decoBall3", "ball3"},
        {"decoBall4", "ball4"},     {"decoBall5", "ball5"},   {"decoStick", "stick"},
        {"decoBread", "bread"},     {"tapLight", "btnLight"}, {"tapStar", "btnStar"},
        {"tapBall", "btnBall"},     {"tapStick", "btnStick"}, {"tapBread", "btnBread"}};
    std::set<std::string> asked;
    WalkOptions options;
    options.tapping = [&](int, const Clip& thing) {  // as she reaches for a trimming, the bubble shows it
        if (!driver.get("hint").at("decoration")) return;
        std::vector<std::string> shown;
        for (const auto& [picture, stem] : pictures)
            if (driver.get("hint." + picture).visible) shown.push_back(picture);
        ASSERT_EQ(shown.size(), 1u) << thing.name;
        const auto of = std::ranges::find_if(
            pictures, [&](const auto& row) { return thing.name.starts_with(row.second); });
        ASSERT_NE(of, pictures.end()) << thing.name;
        EXPECT_EQ(shown.front(), of->first) << thing.name;
        asked.insert(shown.front());
    };
    driver.open("Crumbleton", kTree);
    Walker walker(driver, "Crumbleton", options);
    walker.solveUntil([&] { return driver.get("hint").at("blank"); }, 200);
    EXPECT_EQ(asked.size(), pictures.size()) << testing::PrintToString(asked);
}

// Of the baubles, the bubble shows the one in her hand, whichever she has taken, and then the first that
// still lies on the rug.
TEST_F(CrumbletonGame, TheBaublesBubbleShowsTheOneInHerHandAndThenTheFirstOnTheRug) {
    const auto shows = [&](const char* picture) {
        return driver.get(std::string("hint.") + picture).visible;
    };
    driver.open("Crumbleton", kTree);
    Walker walker(driver, "Crumbleton");
    ASSERT_TRUE(walker.solveUntil(
        [&] {
            const Clip* ball = driver.find("ball3");
            return ball && ball->visible && !driver.carried();
        },
        200));
    driver.tap("ball3");
    ASSERT_TRUE(driver.carried());
    EXPECT_TRUE(shows("decoBall3"));
    EXPECT_FALSE(shows("decoBall1"));
    driver.dropOn(driver.get("myTree.myTree"));
    ASSERT_FALSE(driver.carried());
    EXPECT_TRUE(shows("decoBall1"));
    EXPECT_FALSE(shows("decoBall3"));
}

// The last bubble shows the next of her arms, her head and her bow alone, going to its empty place on
// her, and the parts already on her as they are.
TEST_F(CrumbletonGame, TheLadysLastBubbleShowsHerNextPartAloneAndThoseOnHer) {
    constexpr int kSet = 3, kEmpty = 1, kAsked = 2, kOn = 3;
    const std::pair<const char*, const char*> parts[] = {{"leftHand", "bubbleLeftHand"},
                                                         {"rightHand", "bubbleRightHand"},
                                                         {"head", "bubbleHead"},
                                                         {"hairClip", "bubbleHairClip"}};
    driver.open("Crumbleton", kLady);
    Walker walker(driver, "Crumbleton");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("hint").at("upper"); }, 80));
    std::vector<int> asked;
    for (int step = 0; step < 20 && driver.get("hint").at("upper") && !statics().isBread; ++step) {
        int next = 0;
        while (next < 4 && driver.get(parts[next].first).currentFrame() == kSet) ++next;
        ASSERT_LT(next, 4);
        EXPECT_EQ(driver.get("hint.upperPart").currentFrame(), next + 1);
        for (int part = 0; part < 4; ++part)
            EXPECT_EQ(driver.get(std::string("hint.asSheStands.") + parts[part].second).currentFrame(),
                      part < next    ? kOn
                      : part == next ? kAsked
                                     : kEmpty)
                << parts[part].second;
        if (asked.empty() || asked.back() != next + 1) asked.push_back(next + 1);
        walker.solve(1);
    }
    // The walk may have set the first arm by the time the bubble turns to these parts.
    EXPECT_TRUE(std::ranges::is_sorted(asked)) << testing::PrintToString(asked);
    EXPECT_THAT(asked, testing::IsSupersetOf({2, 3, 4}));
}

TEST_F(CrumbletonGame, OnlyMutesForAPauseUnderTheLevelUpBoxAndTheMapPausesAfterIt) {
    openMap();
    driver.tap("crumbleton");
    Walker walker(driver, "Crumbleton");
    walker.solveUntil([&] { return statics().isBread; }, 60);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("levelUp").playing(); }, 200));
    driver.tap("btnPause");
    EXPECT_FALSE(statics().Paused);
    EXPECT_FALSE(driver.findSymbol("PauseScreen_"));
    ASSERT_TRUE(driver.tickUntil([&] { return boxReady(); }, 200));
    driver.tap("scoreBox.btnFinish");
    ASSERT_TRUE(driver.findSymbol("DisturbScreen_"));
    EXPECT_EQ(driver.get("crumbleton").currentFrame(), 2);
    // The box of the task just done is gone: a trip away pauses the map as it does before any task.
    driver.signal(Signal::Deactivate);
    EXPECT_TRUE(driver.findSymbol("PauseScreen_"));
    EXPECT_THAT(driver.audio.sounding(), Each(Pair(testing::_, 0)));
}

TEST_F(CrumbletonGame, PausesAMapAndATaskOverAPictureOfThem) {
    openMap();
    driver.signal(Signal::Deactivate);
    EXPECT_TRUE(driver.findSymbol("PauseScreen_"));
    driver.signal(Signal::Activate);
    driver.tap("btnPlay");
    driver.tap("crumbleton");
    driver.tick(30);
    driver.tap("btnPause");
    ASSERT_TRUE(statics().Paused);
    const std::string time = driver.get("timeTxt").text();
    driver.tick(100);
    EXPECT_EQ(driver.get("timeTxt").text(), time);
    driver.tap("btnPlay");
    driver.tick(30);
    EXPECT_NE(driver.get("timeTxt").text(), time);
}

TEST_F(CrumbletonGame, ResumesFromThePauseAsTheFingerLiftsFromPlay) {
    openMap();
    driver.signal(Signal::Deactivate);
    driver.signal(Signal::Activate);
    const Point play = driver.get("btnPlay").bounds().centre();
    driver.stage().pointer().press(play);
    driver.tick(2);
    EXPECT_TRUE(driver.findSymbol("PauseScreen_"));
    driver.stage().pointer().release(play);
    driver.tick();
    EXPECT_FALSE(driver.findSymbol("PauseScreen_"));
    EXPECT_THAT(driver.audio.sounding(), Contains(Pair(HasSubstr("click"), testing::Gt(0))));
}

TEST_F(CrumbletonGame, RunsOutOfTimeToTheLoseScreenWhichStays) {
    openMap();
    driver.tap("crumbleton");
    driver.tick(240 * 25 + 10);
    ASSERT_TRUE(driver.findSymbol("YouLose_"));
    EXPECT_THAT(driver.analytics.views, Contains(HasSubstr("GameLose")));
    driver.tick(200);
    EXPECT_TRUE(driver.findSymbol("YouLose_"));
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("biscuit-sob")));
}

TEST_F(CrumbletonGame, ShowsTheFinishButtonOnceAllSixAreDoneWhichKeepsTheSecondsLeftAsABonus) {
    openMap();
    EXPECT_FALSE(driver.shows("btnFinish"));
    statics().counter = kTasks;
    driver.tap("crumbleton");
    driver.tap("btnBack");
    statics().totalGametime = 37;
    driver.tap("btnFinish");
    EXPECT_TRUE(driver.findSymbol("YouWin_"));
    EXPECT_EQ(statics().bonusScore, 25 * 37);
    EXPECT_EQ(statics().gameTotal, 25 * 37);
}

TEST_F(CrumbletonGame, LeavingForTheMenuSilencesEverything) {
    openMap();
    driver.tap("crumbleton");
    driver.tick(30);
    driver.tap("btn_back");
    EXPECT_EQ(driver.app().hub().game(), nullptr);
    EXPECT_THAT(driver.audio.sounding(), IsEmpty());
    driver.tap("Crumbleton");  // and back again, to a new game
    driver.tap("BtnPlay");
    driver.tap("btnStart");
    EXPECT_EQ(driver.get("timeTxt").text(), "08:00");
    EXPECT_EQ(driver.get("baby").currentLabel(), "talk");
    EXPECT_EQ(driver.get("crumbleton").currentFrame(), 1);
}

TEST_F(CrumbletonGame, DigsThePoolOnlyOnceTheSpadeIsChosen) {
    driver.open("Crumbleton", kPool);
    driver.tick(20);
    driver.tapAt(driver.get("hitSpade").bounds().centre());
    EXPECT_EQ(score(), "0");
    EXPECT_FALSE(driver.shows("drill"));
    driver.tap("spade");
    EXPECT_EQ(driver.get("snowDig").currentLabel(), "hitSpade");
    driver.tap("hitSpade");
    EXPECT_EQ(score(), "50");
    driver.tap("hitSpade");  // while the spade digs
    EXPECT_EQ(score(), "50");
}

TEST_F(CrumbletonGame, DrillsOneHoleWithTheDrill) {
    driver.open("Crumbleton", kPool);
    Walker walker(driver, "Crumbleton");
    walker.solveUntil([&] { return driver.shows("drill"); }, 20);
    driver.tap("drill");
    driver.dropOn(driver.get("pool.hit"));
    EXPECT_EQ(score(), "250");
    driver.tick(70);  // the drill rises from the hole
    ASSERT_TRUE(driver.shows("drill"));
    driver.tapAt(driver.get("drill").bounds().centre());
    EXPECT_FALSE(carrying());
    driver.dropOn(driver.get("pool.hit"));
    EXPECT_EQ(score(), "250");
}

TEST_F(CrumbletonGame, KeepsEachTrainPartForItsTurn) {
    driver.open("Crumbleton", kTrain);
    driver.tick(20);
    driver.tap("rod1");  // before the strips: it vanishes from the table, and comes back
    EXPECT_FALSE(driver.get("rod1").shown());
    driver.dropOn(driver.get("hitStrip1"));
    driver.tick(12);
    EXPECT_TRUE(driver.get("rod1").shown());
    EXPECT_EQ(driver.get("rod1").currentFrame(), 1);
    driver.tap("wheel1");  // before the first bogie: no place for it shows
    EXPECT_FALSE(driver.get("hitWheel1").shown());
    driver.dropOn(driver.get("bogie1"));
    driver.tick(12);
    driver.tap("biscuit1");
    EXPECT_TRUE(driver.get("hitBiscuit.roundClip").shown());
    driver.dropOn(driver.get("hitBiscuit"));
    EXPECT_EQ(score(), "50");
    EXPECT_FALSE(driver.get("hitBiscuit.roundClip").shown());
    EXPECT_EQ(driver.get("hint").currentLabel(), "Dtrack1");  // nothing in hand: the next part to set
}

TEST_F(CrumbletonGame, FrostsAWallWithTheSpadeInOneTripFromTheRiver) {
    driver.open("Crumbleton", kHouse);
    driver.tick(20);
    driver.tap("spade");
    driver.dropOn(driver.get("hitWall1"));  // empty, the spade goes back
    driver.tick(12);
    EXPECT_FALSE(carrying());
    driver.tap("spade");
    driver.dropOn(driver.get("river"));
    EXPECT_EQ(score(), "50");
    EXPECT_FALSE(driver.get("Dspade").dragged());  // it digs, still hers
    driver.dropOn(driver.get("hitWall1"));
    EXPECT_EQ(score(), "50");
    driver.tick(25);
    ASSERT_TRUE(driver.get("Dspade").dragged());
    EXPECT_EQ(driver.get("Dspade").currentFrame(), 2);
    EXPECT_TRUE(driver.get("hitWall2.roundClip").shown());
    driver.dropOn(driver.get("globe"));  // the frosting waits for a wall
    EXPECT_TRUE(driver.get("Dspade").dragged());
    driver.dropOn(driver.get("hitWall2"));
    EXPECT_EQ(score(), "100");
    EXPECT_FALSE(carrying());
    driver.tick(40);
    EXPECT_EQ(driver.get("hitWall2").currentLabel(), "frosting");
    EXPECT_EQ(driver.get("spade").currentFrame(), 1);
}

TEST_F(CrumbletonGame, SetsAPillarOnlyOnItsOwnBaseOnceItHasCream) {
    driver.open("Crumbleton", kHouse);
    driver.tick(20);
    driver.tap("pillar1");
    driver.dropOn(driver.get("Pillar1.hit"));  // no cream yet
    driver.tick(12);
    EXPECT_EQ(score(), "0");
    driver.tap("tube");
    driver.dropOn(driver.get("Pillar1.hit"));
    driver.tap("pillar2");  // nothing is taken while the cream is piped
    EXPECT_FALSE(carrying());
    driver.tick(25);
    driver.tap("pillar1");
    EXPECT_EQ(driver.get("Pillar1").currentLabel(), "cream");
    driver.dropOn(driver.get("Pillar2.hit"));
    driver.tick(12);
    EXPECT_EQ(score(), "50");
    EXPECT_EQ(driver.get("Pillar1").currentLabel(), "cream");
    driver.tap("pillar1");
    driver.dropOn(driver.get("Pillar1.hit"));
    EXPECT_EQ(driver.get("Pillar1").currentLabel(), "pillar");
    EXPECT_EQ(score(), "100");
}

TEST_F(CrumbletonGame, BrushesTheTreeWithOneTakeOfTheBrush) {
    driver.open("Crumbleton", kTree);
    Walker walker(driver, "Crumbleton");
    walker.solveUntil([&] { return driver.get("hint").at("brush"); }, 20);
    EXPECT_EQ(score(), "250");  // three bricks, the sprinkle and the tree
    driver.tick(20);            // the buttons come in
    driver.tap("btnBrush");
    driver.tap("brush");
    driver.dropOn(driver.get("baby"));  // the brush waits for snow
    EXPECT_TRUE(carrying());
    driver.dropOn(driver.get("snow1"));
    EXPECT_FALSE(carrying());
    ASSERT_TRUE(driver.tickUntil([&] { return carrying(); }, 200));  // brushed, it comes back to her hand
    EXPECT_EQ(score(), "300");
}

TEST_F(CrumbletonGame, CarriesItsSwitchesOnlyOnTheScreensThatHaveThem) {
    const auto switches = [&] { return std::pair{driver.find("soundBn"), driver.find("soundBnEffects")}; };
    driver.open("Crumbleton");
    EXPECT_FALSE(switches().first) << "welcome";
    EXPECT_TRUE(switches().second) << "welcome";
    driver.tap("BtnPlay");
    EXPECT_TRUE(switches().first && switches().second) << "card";
    driver.tap("btnStart");
    driver.tick(80);
    EXPECT_FALSE(switches().first || switches().second) << "map";
    driver.tap("crumbleton");
    EXPECT_FALSE(switches().first || switches().second) << "task";
}

TEST_F(CrumbletonGame, KeepsTheMusicOffFromTaskToMap) {
    driver.open("Crumbleton");
    driver.tap("BtnPlay");
    driver.tap("soundBn.s1");
    driver.tap("btnStart");
    driver.tick(80);
    driver.tap("crumbleton");
    driver.tick(10);
    EXPECT_THAT(driver.audio.sounding(), Contains(Pair(HasSubstr("task"), 0)));
    driver.tap("btnBack");
    driver.tick(10);
    EXPECT_THAT(driver.audio.sounding(), Contains(Pair(HasSubstr("map"), 0)));
}

TEST_F(CrumbletonGame, KeepsTheBrushWhenSheTakesTheStarWhileSnowFalls) {
    driver.open("Crumbleton", kTree);
    Walker walker(driver, "Crumbleton");
    walker.solveUntil([&] { return driver.get("hint").at("brush"); }, 20);
    driver.tick(20);
    driver.tap("btnBrush");
    driver.tap("brush");
    driver.dropOn(driver.get("snow1"));
    driver.tap("topStar");  // while the patch is brushed
    ASSERT_TRUE(driver.carried());
    EXPECT_EQ(driver.carried()->name, "DtopStar");
    driver.tick(40);
    EXPECT_EQ(driver.carried()->name, "DtopStar");  // the star stays hers
    driver.dropOn(driver.get("baby"));
    driver.tick(12);
    EXPECT_TRUE(driver.shows("topStar"));
    driver.tap("brush");  // and the brush waits where it was
    ASSERT_TRUE(driver.carried());
    EXPECT_EQ(driver.carried()->name, "Dbrush");
}

TEST_F(CrumbletonGame, PutsAwayTheThingsOfEverySetNotHungWhenTheLightIsChosen) {
    driver.open("Crumbleton", kTree);
    Walker walker(driver, "Crumbleton");
    walker.solveUntil([&] { return driver.get("hint").at("decoration"); }, 40);
    driver.tap("btnStar");
    ASSERT_TRUE(driver.shows("star1"));
    driver.tap("star1");
    driver.dropOn(driver.get("peg1"));
    driver.tap("btnLight");
    EXPECT_TRUE(driver.shows("light"));
    EXPECT_TRUE(driver.shows("star1"));  // hung
    EXPECT_FALSE(driver.shows("star2"));
    driver.tap("btnStar");
    EXPECT_TRUE(driver.shows("star2"));
    EXPECT_FALSE(driver.shows("light"));
}

// A ball of snow that grows as it is tapped grows for a tap on itself, beside the big one, and while it
// waits for the tap her bubble shows a finger on a small ball and the big one that it makes.
TEST_F(CrumbletonGame, RollsTheSmallBallForATapOnIt) {
    driver.open("Crumbleton", kSnowman);
    Walker walker(driver, "Crumbleton");
    const auto build = [&] { return driver.findSymbol("makesnowman"); };
    // The walk answers each stop at once: it is left to come to the small ball's first by itself.
    ASSERT_TRUE(walker.solveUntil([&] { return build() && build()->currentFrame() > 100; }, 80));
    ASSERT_TRUE(driver.tickUntil([&] { return build()->at("roll"); }, 200));
    ASSERT_EQ(build()->currentFrame(), 112);
    EXPECT_TRUE(driver.get("hint").at("roll"));
    const int before = build()->currentFrame();
    driver.tapAt(build()->child("snowBall1").bounds().centre());
    driver.tick(2);
    EXPECT_GT(build()->currentFrame(), before);
}

// The snow that rolls a ball beside him, for his middle and for his head, is taken on that ball, where it
// grows, as well as on him.
TEST_F(CrumbletonGame, TakesTheSpadesSnowOnTheBallBesideHim) {
    driver.open("Crumbleton", kSnowman);
    Walker walker(driver, "Crumbleton");
    const auto build = [&] { return driver.findSymbol("makesnowman"); };
    const auto spadeAt = [&](int frame, int spade) {
        return build() && build()->currentFrame() == frame && driver.carried() &&
               driver.carried()->name == "Dspade" && driver.carried()->currentFrame() == spade;
    };
    constexpr int kFull = 2;
    for (const auto& [frame, ball] : {std::pair{88, "snowBall1"}, {100, "snowBall1"}, {129, "snowBall2"}}) {
        // The walk has taken the spade to the pile, which digs and hands it back full.
        const auto digging = [&] { return driver.get("hitSnow").currentFrame() > 1; };
        ASSERT_TRUE(walker.solveUntil(
            [&] { return build() && build()->currentFrame() == frame - 1 && digging(); }, 80));
        ASSERT_TRUE(driver.tickUntil([&] { return spadeAt(frame, kFull); }, 100)) << "frame " << frame;
        const Clip* grows = build()->find(ball);
        ASSERT_TRUE(grows && grows->visible) << "a ball lies beside him on frame " << frame;
        driver.tapAt(grows->bounds().centre());
        driver.tick(2);
        EXPECT_FALSE(carrying()) << "frame " << frame;
        EXPECT_GT(build()->currentFrame(), frame);
    }
}

TEST_F(CrumbletonGame, OffersTheSnowmansArmsInTheirOrder) {
    driver.open("Crumbleton", kSnowman);
    Walker walker(driver, "Crumbleton");
    walker.solveUntil([&] { return driver.get("hint").at("hand"); }, 80);
    ASSERT_TRUE(driver.get("hint").at("hand"));
    driver.tapAt(driver.get("hand2").bounds().centre());
    EXPECT_FALSE(carrying());
    driver.tap("hand1");
    driver.dropOn(driver.get("hithand1"));
    driver.tap("hand2");
    EXPECT_TRUE(carrying());
}

// The coal pieces of his face and front are small; one is put on him by a drop beside it on him, where a
// finger lands, and not only on its few points of coal.
TEST_F(CrumbletonGame, PutsACoalPieceOnHimByADropBesideItsPlace) {
    for (const auto& [piece, across, down] :
         {std::tuple{"mouth", 0.0, -14.0}, std::tuple{"mouth", 22.0, 6.0}, std::tuple{"eyes", 0.0, 12.0},
          std::tuple{"buttons", 16.0, 0.0}}) {
        SCOPED_TRACE(std::string(piece) + " " + std::to_string(across) + ", " + std::to_string(down));
        driver.open("Crumbleton", kSnowman);
        Walker walker(driver, "Crumbleton");
        ASSERT_TRUE(walker.solveUntil(
            [&] { return driver.shows(piece) && driver.get(piece).currentFrame() == 1; }, 120));
        driver.tap(piece);
        ASSERT_TRUE(carrying());
        const std::string place = std::string("hit") + piece;
        const Point centre = driver.get(place).bounds().centre();
        driver.tapAt({centre.x + across, centre.y + down});
        EXPECT_EQ(driver.get(place).currentFrame(), 2)
            << driver.get(place).bounds().width << " by " << driver.get(place).bounds().height;
    }
}

// A button in the column shows its tick as soon as what it brought out is on, not at some later press;
// a worn hat's button stays pressable for another hat.
TEST_F(CrumbletonGame, TicksAToolButtonOnceItsThingIsOn) {
    constexpr int kDone = 3, kWorn = 4;
    driver.open("Crumbleton", kPool);
    Walker pool(driver, "Crumbleton");
    ASSERT_TRUE(pool.solveUntil([&] { return driver.get("hint").at("snowman"); }, 80));
    EXPECT_EQ(driver.get("biscut").currentFrame(), kDone);

    driver.open("Crumbleton", kSnowman);
    Walker snowman(driver, "Crumbleton");
    ASSERT_TRUE(snowman.solveUntil([&] { return hatWorn(); }, 80));
    EXPECT_EQ(driver.get("btnHat").currentFrame(), kWorn);
    EXPECT_TRUE(driver.get("btnHat").takesInput);
    EXPECT_NE(driver.get("btnNose").currentFrame(), kWorn);
}

// The arms' places show faintly only once the arms are asked for, and then the asked one alone, which stays
// when a wrong drop sends the stick back.
TEST_F(CrumbletonGame, ShowsWhereAnArmGoesOnlyOnceItIsAskedFor) {
    driver.open("Crumbleton", kSnowman);
    Walker walker(driver, "Crumbleton");
    ASSERT_TRUE(walker.solveUntil([&] { return hatWorn(); }, 80));
    EXPECT_FALSE(driver.shows("hithand1"));
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("hint").at("hand"); }, 80));
    EXPECT_TRUE(driver.shows("hithand1"));
    EXPECT_FALSE(driver.shows("hithand2"));
    driver.tap("hand1");
    driver.tapAt({400, 60});  // a wrong drop sends it back
    driver.tick(60);
    EXPECT_TRUE(driver.shows("hithand1"));
    EXPECT_TRUE(driver.shows("handTree.hand1.edge"));
    EXPECT_FALSE(driver.shows("hithand2"));
}

/// The sounds by label, which the tasks and Quindle ask for.
TEST_F(CrumbletonGame, PlaysQuindlesMoodsOneAtATime) {
    driver.open("Crumbleton", kLady);
    Level& lady = task();
    lady.playEffects("watch");
    lady.playEffects("happy");
    EXPECT_THAT(driver.audio.sounding(), sounding("quindle-watch"));
    EXPECT_THAT(driver.audio.sounding(), sounding("quindle-laugh"));
    lady.playEffects("normal");
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("quindle-laugh")));
    EXPECT_THAT(driver.audio.sounding(), sounding("quindle-watch"));
    lady.playEffects("smile");
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("quindle-watch")));
    const auto before = driver.audio.sounding();
    for (const char* silent : {"pick", "drop", "no such label"}) lady.playEffects(silent);
    EXPECT_EQ(driver.audio.sounding(), before);
}

// Her stray taps keep clear of the way back to the map: on this seed, the first of them lands on it.
TEST_F(CrumbletonGame, IsFinishedTaskByTaskByAClumsyChild) {
    for (const Walkthrough& task : walkthroughsOf("Crumbleton")) {
        if (task.level == 0) continue;  // the map
        Driver clumsy(3);
        clumsy.open("Crumbleton", task.level);
        int score = 0;
        WalkOptions options{
            .seed = 3, .clumsy = true, .levelEnded = [&](const LevelResult& ended) { score = ended.score; }};
        Walker(clumsy, "Crumbleton", options).walkLevel();
        EXPECT_EQ(score, task.score) << "task " << task.level;
    }
}

// The tree's score rises only with a whole set of decorations; on this seed she dawdles over the seven
// sticks, and picks hung things off again, for longer than the walk's patience with a story that stands.
TEST_F(CrumbletonGame, IsWonByAChildWhoDawdlesOverTheTree) {
    Driver clumsy(1186);
    Walker(clumsy, "Crumbleton", {.seed = 1186, .clumsy = true}).walk();
    EXPECT_TRUE(clumsy.findSymbol("YouWin_"));
}

TEST_F(CrumbletonGame, GradesTheBoxByTheStarsItShows) {
    struct Case {
        int star, stopsAt;
    };
    driver.open("Crumbleton", kLady);
    for (const Case& row : {Case{3, 7}, Case{2, 12}, Case{1, 18}}) {
        statics().star = row.star;
        statics().clickLevelup = false;
        Clip& stars = driver.get("scoreBox.mySmiley");
        stars.gotoAndPlay(2);
        driver.tick(30);
        EXPECT_EQ(stars.currentFrame(), row.stopsAt) << "grade " << row.star;
        EXPECT_TRUE(statics().clickLevelup);
    }
}

}  // namespace
}  // namespace merrimix::crumbleton
