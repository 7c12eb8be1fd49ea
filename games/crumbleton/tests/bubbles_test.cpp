#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "games/crumbleton/tests/fixture.h"

// What each task's bubble asks for, and where it stands.

namespace merrimix::crumbleton {
namespace {

using testing::IsEmpty;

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

}  // namespace
}  // namespace merrimix::crumbleton
