/*
 * Tests the small parts a level is made of, against one scene that holds a place for each: the
 * clock, the happiness bar, the request bubble, the carried copy and the row tables that choose
 * pictures. Each part is bound to a clip of that scene, moved on by ticks or direct calls, and
 * judged by the clip's frame, text or position. Some parts are ticked by the test itself, others
 * move with the stage.
 */
#include "play/carrying.h"
#include "play/happiness_bar.h"
#include "play/level_clock.h"
#include "play/request_bubble.h"
#include "tests/stage/bench.h"

namespace merrimix {
namespace {

class Parts : public StageBench {
protected:
    void SetUp() override {
        Scripts& clip = load(R"(
Scene:
  place:
    - {name: time, text: ""}
    - {name: bar, frames: 100, plays: false}
    - {name: bubble, clip: Bubble, frames: 4, labels: {canAct: 4}, place: [{name: hint, pictures: {a: dot, b: dot}}]}
    - {name: toy, draw: dot, at: [100, 100], carried: true}
    - {name: said, clip: Said, frames: 5, labels: {end: 5}, place: [{name: hint, pictures: {a: dot, b: dot, c: dot}}]}
    - {name: lap, zone: [300, 200, 40, 40]}
    - {name: overLap, at: [320, 150], flip: true, input: none}
    - {name: byToy, at: [140, 60], input: none}
    - {name: lid, frames: 4, plays: false, labels: {open: 3, shut: 4}}
    - {name: ask, place: [{name: first, draw: dot}, {name: second, draw: dot}, {name: third, draw: dot}]}
    - {name: build, place: [{name: a, frames: 3, plays: false}, {name: b, frames: 3, plays: false}, {name: c, frames: 3, plays: false}]}
Scene.build:
  - [a, {lid: open}]
  - [b, {lid: shut}, [b, c]]
  - [c, {lid: [1, 2, 3]}]
Scene.worn:
  - [b, lid]
  - [missing, lid]
Scene.next:
  - [first, {lid: open}]
  - [missing, {lid: 1}]
  - [second, {lid: [1, 2], toy: 9}]
  - [first, {lid: 2}]
)");
        // Without these stops the clips would run on by themselves; with them a bubble rests shut
        // on frame 1 and open on its last frame until it is told to move.
        clip("Bubble").at(1, cue::stop).at(4, cue::stop);
        clip("Said").at(1, cue::stop).at(5, cue::stop);
        scene = show();
    }

    ClipPtr scene;
};

TEST_F(Parts, TheClockCountsTicksAndRunsOutOnce) {
    // 61 seconds at 31 ticks each: the text still reads 01:01 after 30 ticks, turns to 01:00 at
    // tick 31 and to 00:59 at tick 62.
    LevelClock clock(scene->child("time"), 61, 31);
    std::vector<int> ranOut;
    // The loop goes on far beyond 61 * 31 = 1891 ticks, so a clock that reported its end twice
    // would show up in the list.
    for (int ticks = 1; ticks < 3000; ++ticks) {
        if (clock.tick()) ranOut.push_back(ticks);
        if (ticks == 30 || ticks == 31 || ticks == 62) notes += scene->child("time").text() + " ";
    }
    EXPECT_EQ(notes, "01:01 01:00 00:59 ");
    EXPECT_THAT(ranOut, testing::ElementsAre(61 * 31));
    // These values sit on the borders: 31 earns grade 1, 30 down to 16 earn grade 2, and 15 earns
    // grade 3.
    EXPECT_THAT((std::vector{grade(31), grade(30), grade(16), grade(15)}), testing::ElementsAre(1, 2, 2, 3));
}

// Between two games the clock stands still, but its cycle goes on, so that it does not lose its phase.
TEST_F(Parts, AClockThatStandsStillKeepsItsCycle) {
    LevelClock clock(scene->child("time"), 60);
    bool still = false;
    clock.standStillWhile([&] { return still; });
    std::vector<int> taken;
    for (int ticks = 1; ticks <= 80; ++ticks) {
        // It stands still for ticks 11 to 40 and is still ticked throughout, as the cycle moves on
        // only by those calls.
        still = ticks > 10 && ticks <= 40;
        clock.tick();
        if (scene->child("time").text() != "01:00" && taken.empty()) taken.push_back(ticks);
    }
    EXPECT_THAT(taken, testing::ElementsAre(50));  // the second due at tick 25 went by unseen
}

TEST_F(Parts, TheBarsPhaseCarriesOverAndASecondActAddsNothingToARise) {
    Clip& gameBar = scene->child("bar");
    HappinessBar bar(gameBar, {.length = 35, .step = 3});
    bar.fall();
    // Three rises gain 12 + 11 + 11 = 34 frames and the fourth gains 12 again, so what one rise
    // leaves over counts towards the next. A bar that began each rise afresh would gain the same
    // every time.
    for (const int gain : {12, 11, 11, 12}) {
        const int before = gameBar.currentFrame();
        for (int ticks = 0; ticks < 60; ++ticks) {
            // The second call comes while the first rise is under way and must not lengthen it.
            if (ticks == 0 || ticks == 10) bar.rise();
            bar.tick();
        }
        EXPECT_EQ(gameBar.currentFrame() - before, gain);
    }
}

TEST_F(Parts, ARequestWaitsForAShutBubbleAndCountsOnlyOnceItRests) {
    RequestBubble bubble(scene->child("bubble"), {.delay = 12});
    // The bubble has no tick of its own. The handler refers to a local, so the stage must not be
    // ticked once the bubble is gone.
    scene->on(Signal::Tick, [&] { bubble.tick(); });
    bubble.think("a");
    tick(30);
    // Thinking of a thing is no request, however long the bubble has been up.
    EXPECT_FALSE(bubble.asks("a"));
    bubble.close();
    bubble.ask("b");
    // The delay of 12 is not the whole wait: the request does not count after 13 ticks and does
    // after the 14th, since the bubble still has to come to rest on its open frame.
    tick(13);
    EXPECT_FALSE(bubble.asks("b"));
    tick();
    EXPECT_TRUE(bubble.asks("b"));
    EXPECT_EQ(scene->child("bubble.hint").currentLabel(), "b");
    bubble.takeDown();
    // Taking the bubble down leaves the request standing, unlike hide() on a bubble that keeps its
    // request in the picture.
    EXPECT_TRUE(bubble.asks("b"));
}

TEST_F(Parts, ACopyCountsAsCarriedUntilItHasGlidedHome) {
    Carrying carrying;
    // The scene lists only the toy; being marked as carried, it also has a copy named Dtoy, and
    // that copy is what moves.
    carrying.take(scene->child("Dtoy"), &scene->child("toy"));
    carrying.sendBack({100, 100}, [&](Clip* home) { notes += home->name; });
    // The way home takes ten ticks. After nine the copy still counts as held; on the tenth it is
    // let go, the callback gets the original toy, and the copy lies off the stage.
    tick(9);
    EXPECT_TRUE(carrying.returning() && carrying.holds("Dtoy"));
    tick();
    EXPECT_FALSE(carrying.any());
    EXPECT_EQ(notes, "toy");
    EXPECT_FALSE(scene->child("Dtoy").bounds().overlaps(kStageRect));
}

TEST_F(Parts, ARequestKeptInThePictureIsWhatTheBubbleShowsOnceItRests) {
    RequestBubble bubble(scene->child("said"), inPicture());
    bubble.askNow("a");
    // Opening takes three ticks to reach the resting frame 5, and the request does not count
    // before that.
    tick(2);
    EXPECT_FALSE(bubble.asks("a"));
    tick();
    EXPECT_TRUE(bubble.asks("a"));
    EXPECT_FALSE(bubble.asks("b"));
    bubble.hide();
    EXPECT_FALSE(bubble.asks("a"));
    EXPECT_TRUE(bubble.shows("a"));
    bubble.askNow("b");
    EXPECT_FALSE(bubble.asks("b")) << "it opens anew";
    tick(3);
    // The picture is changed behind the bubble's back. The answer follows it, so the bubble cannot
    // be holding a request of its own beside the picture.
    scene->child("said.hint").gotoAndStop("a");
    EXPECT_TRUE(bubble.asks("a") && bubble.nextAction() == "a") << "the picture is the request";

    bubble.mirror(true);
    EXPECT_LT(scene->child("said").scaleX, 0);
    // Flipping the bubble would flip the picture inside it too, so the picture has to be turned
    // back. Two points on its own x axis, mapped to the stage, show which way it reads.
    const Matrix picture = scene->child("said.hint").stageMatrix();
    EXPECT_LT(picture.apply(Point{0, 0}).x, picture.apply(Point{1, 0}).x) << "the picture reads as before";
    bubble.mirror(false);
    EXPECT_GT(scene->child("said").scaleX, 0);

    // Where the scene places it: a flipped place turns its tail, and the next place turns it back.
    bubble.standAt("overLap");
    EXPECT_EQ(scene->child("said").position(), (Point{320, 150}));
    EXPECT_LT(scene->child("said").scaleX, 0);
    EXPECT_GT(scene->child("said.hint").stageMatrix().apply(Point{1, 0}).x,
              scene->child("said.hint").stageMatrix().apply(Point{0, 0}).x);
    bubble.standAt("byToy");
    EXPECT_EQ(scene->child("said").position(), (Point{140, 60}));
    EXPECT_GT(scene->child("said").scaleX, 0);
}

// The first row that holds shows its picture alone: a row whose picture the bubble lacks is passed over,
// a picture named twice shows only by its first row that holds, and the pictures that no row names stay.
TEST_F(Parts, ABubbleShowsThePictureOfTheFirstRowWhosePlaceStandsSo) {
    Clip& ask = scene->child("ask");
    // Gives the name that showFirst returned, then a digit for each of the two named pictures left
    // visible.
    const auto shows = [&](int lid) {
        scene->child("lid").gotoAndStop(lid);
        const std::string shown = showFirst(ask, library->definition("Scene.next"), *scene);
        return shown + ":" + (ask.child("first").visible ? "1" : "") +
               (ask.child("second").visible ? "2" : "");
    };
    // At lid 1 the row of the lacking picture holds as well but is passed over. At lid 2 both the
    // row of second and the last row of first hold, and the earlier one wins. At lid 4 none holds,
    // so the name is empty and both are hidden.
    EXPECT_EQ(shows(1), "second:2");
    EXPECT_EQ(shows(2), "second:2");
    EXPECT_EQ(shows(3), "first:1");
    EXPECT_EQ(shows(4), ":");
    EXPECT_TRUE(ask.child("third").visible);
}

// Each part of a build is on where its place stands so; the first of the others that may be asked for
// shows its place, and one that names a bubble's labels only while the bubble shows one of them.
TEST_F(Parts, ABuildInABubbleStandsAsInTheSceneWithThePartAskedFor) {
    Clip& build = scene->child("build");
    // The result reads as the number of the row asked for, 0 for none, then the frames of a, b and
    // c: 1 is off, 2 is asked for, 3 is on. With lid 3 and label b, a and c are on and b is asked
    // for, giving "2:323".
    const auto shows = [&](int lid, const char* label) {
        scene->child("lid").gotoAndStop(lid);
        scene->child("said.hint").gotoAndStop(label);
        const int asked =
            showBuild(scene->child("said.hint"), build, library->definition("Scene.build"), *scene);
        std::string frames = std::to_string(asked) + ":";
        for (const char* part : {"a", "b", "c"}) frames += std::to_string(build.child(part).currentFrame());
        return frames;
    };
    EXPECT_EQ(shows(3, "a"), "0:313") << "the one not on may be asked for only by its label";
    EXPECT_EQ(shows(3, "b"), "2:323");
    EXPECT_EQ(shows(3, "c"), "2:323") << "or by any of its labels";
    EXPECT_EQ(shows(1, "a"), "1:213");
    EXPECT_EQ(shows(4, "b"), "1:231") << "the first that may be asked for";

    scene->child("lid").gotoAndStop(2);
    // A row with a plain instance name copies that instance's frame to the part, here 2 from the
    // lid. The row naming a part the build lacks does no harm.
    showFramesOf(build, library->definition("Scene.worn"), *scene);
    EXPECT_EQ(build.child("b").currentFrame(), 2) << "a part drawn as its instance stands";
}

TEST_F(Parts, ACopyIsOverAPlaceWhenTheirBoxesMeetWhereverThePointerIs) {
    Carrying carrying;
    const Clip& lap = scene->child("lap");
    EXPECT_FALSE(carrying.over(lap));
    carrying.take(scene->child("Dtoy"), &scene->child("toy"));
    // The pointer is outside the lap, which spans 300 to 340 by 200 to 240, in all four cases. At
    // x 297 it is 3 short and the copy still reaches in; at x 280 it is 20 short and the copy does
    // not.
    for (const auto& [at, over] : {std::pair{Point{297, 210}, true},
                                   {Point{320, 244}, true},
                                   {Point{280, 210}, false},
                                   {Point{360, 270}, false}}) {
        stage.pointer().move(at);
        tick();
        EXPECT_EQ(carrying.over(lap), over) << at.x << "," << at.y;
        EXPECT_FALSE(lap.contains(stage.pointer().position()));
    }
}

}  // namespace
}  // namespace merrimix
