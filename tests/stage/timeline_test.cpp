/*
 * Plays clips through frames, labels, tweens and scripts, and checks the order in which a tick
 * runs them and what happens to clips that come or go meanwhile. Most tests load a small Scene,
 * give scripts to its symbols through what load() returns, put it on the stage with show() and
 * move time on with tick(). What ran is read from notes, in order, and what is drawn from
 * stage.picture(). Further tests cover clips moved on or foreseen without being on the stage,
 * where no script may run.
 */
#include "tests/stage/bench.h"

namespace merrimix {
namespace {

using namespace cue;
using Timeline = StageBench;

// Poses has five frames: rest, act, one without a label, then rest again and last, since a list of
// labels makes a frame for each. inner is there at act and gone at both rest and last.
constexpr const char* kPoses = R"(
Scene:
  clip: Poses
  place: [{name: always, zone: [9, 9]}]
  poses: [{label: rest}, {label: act, name: inner, clip: Inner, frames: 7}, {}, {label: [rest, last]}]
)";

TEST_F(Timeline, ATickRunsInputTweensTimelinesListenersAndScriptsInThatOrder) {
    load("Scene: {frames: 3, zone: [0, 0, 99, 99]}")("Scene").at(2, note("script"));
    const ClipPtr scene = show();
    const auto noteFrame = [&](const char* word) {
        notes += word + std::to_string(scene->currentFrame()) + " ";
    };
    scene->on(Signal::Tick, [&] { noteFrame("tick"); });
    scene->tween(1, Ease::Linear, [&](double) { noteFrame("tween"); });
    scene->on(Pointer::Press, [&](const PointerEvent&) { noteFrame("press"); });
    tap({5, 5});
    // The numbers show where the timeline moves on: the press and the tween still see frame 1, the
    // tick listener sees frame 2, and the script of frame 2 comes last.
    EXPECT_EQ(notes, "press1 tween1 tick2 script");
}

TEST_F(Timeline, AClipPutOnTheStageAsATickIsHeardRunsItsFirstScriptInThatTick) {
    load("Scene: {frames: 2}\nOther: {frames: 2}")("Other").at(1, note("other "));
    const ClipPtr scene = show();
    scene->stop();
    bool put = false;
    scene->on(Signal::Tick, [&] {
        // The flag lets the clip be added once, however often the signal comes.
        if (!std::exchange(put, true))
            scene->addChild(std::make_shared<Clip>(stage, library->symbol("Other")));
        notes += "tick ";
    });
    tick();
    EXPECT_EQ(notes, "tick other ");
}

TEST_F(Timeline, AClipMovedOnApartFromTheStageShowsAsOneTickedOnItWithoutItsScripts) {
    load(R"(
Scene:
  frames: 2
  place:
    - {draw: dot, at: [10, 10], idle: [pulse, 1, 8]}
    - {on: 2, draw: dot, at: [40, 10]}
)")("Scene")
        .at(2, note("script"));
    show();
    tick();
    const Picture ticked = stage.picture();
    ASSERT_EQ(ticked.size(), 2U);
    EXPECT_EQ(notes, "script");
    const ClipPtr apart = library->create(stage, "Scene");
    Picture made;
    apart->paint(Painter{made});
    EXPECT_NE(made, ticked) << "as it was made, it is still on its first frame";
    // Moves the clip by one tick as the stage would, to frame 2 and one step into its idle
    // movement, so that the second dot appears and the pictures agree.
    stage.advanceApart(*apart);
    Picture moved;
    apart->paint(Painter{moved});
    EXPECT_EQ(moved, ticked);
    EXPECT_EQ(notes, "script") << "its own script did not run";
}

TEST_F(Timeline, AScriptRunsOnEveryArrivalButNotOnAGotoToTheFrameShown) {
    load("Scene: {frames: 2}")("Scene").at(1, note("1")).at(2, note("2"));
    const ClipPtr scene = show();
    tick(2);
    scene->gotoAndStop(2).gotoAndStop(2);
    tick(2);
    // Showing gives the first 1, the two ticks give 2 and then 1 after the wrap, and the first
    // goto gives the last 2. The second goto stays on its frame, and the stopped clip then arrives
    // nowhere.
    EXPECT_EQ(notes, "1212");
}

TEST_F(Timeline, AGotoFinishesItsChildrenBeforeItReturnsEvenOffTheStage) {
    Scripts& clip = load(kPoses);
    clip("Inner").at(1, stop, note("inner "));
    clip("Poses").at("act", note("pose"));
    const ClipPtr scene = library->create(stage, "Scene");
    // The scene is not on the stage yet, but inner must have run its first script, and its stop,
    // before this goto returns. Otherwise that stop would come after gotoAndPlay(2) and undo it,
    // and the tick below would not reach frame 3.
    scene->gotoAndStop("act").child("inner").gotoAndPlay(2);
    EXPECT_EQ(notes, "inner pose");
    stage.root().addChild(scene);
    tick();
    EXPECT_EQ(scene->child("inner").currentFrame(), 3);
}

TEST_F(Timeline, LeavingAFrameDropsItsPendingScriptAndThoseOfItsChildren) {
    load(kPoses)("Inner").at(2, note("inner"));
    const ClipPtr scene = show();
    // Held here so that inner can still be looked at after its frame has dropped it. In the first
    // tick it reaches frame 2, and the listener then sends the scene to rest before the script due
    // there can run. Going back to act makes a new inner, on frame 1.
    const ClipPtr inner = scene->gotoAndStop("act").child("inner").shared_from_this();
    scene->on(Signal::Tick, [&] { scene->gotoAndStop("rest"); });
    tick(2);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(inner->parent(), nullptr);
    EXPECT_EQ(inner->currentFrame(), 2);
    EXPECT_EQ(scene->gotoAndStop("act").child("inner").currentFrame(), 1);
}

TEST_F(Timeline, ACountedLoopOverSevenFramesLastsSevenTicksAndTheLastCommandWins) {
    // playFrom(1) takes effect at the next tick, so frame 7 lasts a full tick. Showing notes a,
    // tick 6 notes z, tick 7 a, tick 13 z and tick 14 a. A jump made at once would shorten the
    // loop to six ticks, and a stop that won would end it.
    load("Scene: {frames: 9}")("Scene").at(1, note("a")).at(7, stop, playFrom(1), note("z"));
    show();
    tick(13);
    EXPECT_EQ(notes, "azaz");
    tick();
    EXPECT_EQ(notes, "azaza");
}

TEST_F(Timeline, AChildThatSpansFramesKeepsItsStateAcrossTheWrapAndHiddenClipsPlay) {
    load("Scene: {frames: 3, place: [{name: ends, on: [1, 3], frames: 50}, {name: brief, on: 1}]}");
    const ClipPtr scene = show();
    // From frame 3 the tick wraps to frame 1. ends is on both and must stay the same clip, with
    // its x. brief is made anew there and must still come after ends.
    scene->hide().gotoAndPlay(3).child("ends").x = 7;
    tick();
    EXPECT_EQ(scene->currentFrame(), 1);
    EXPECT_EQ(scene->child("ends").x, 7);
    EXPECT_EQ(scene->indexOf(scene->child("brief")), 1);
}

TEST_F(Timeline, TwoChildrenSwapDepthsAndThoseBetweenKeepTheirPlaces) {
    load("Scene: {place: [{name: a}, {name: b}, {name: c}, {name: d}]}");
    const ClipPtr scene = show();
    const auto order = [&] {
        std::string names;
        for (const ClipPtr& child : scene->children()) names += child->name;
        return names;
    };
    // Each case starts from the order that the one before it left: abcd, dbca, dcba, dabc.
    for (const auto& [one, other, after] :
         {std::tuple{"a", "d", "dbca"}, {"b", "c", "dcba"}, {"a", "c", "dabc"}}) {
        swapDepths(scene->child(one), scene->child(other));
        EXPECT_EQ(order(), after) << one << " and " << other;
    }
    swapDepths(scene->child("b"), *scene);  // not its sibling
    EXPECT_EQ(order(), "dabc");
}

TEST_F(Timeline, LabelsHoldUntilTheNextAndFramesClampAndFaultsAreLogged) {
    load(kPoses);
    const ClipPtr scene = show();
    // A clip made of poses does not play on by itself, so three ticks leave it on frame 1.
    tick(3);
    EXPECT_EQ(scene->currentFrame(), 1);
    for (const auto& [frame, label] : {std::pair{-4, "rest"}, {3, "act"}, {4, "rest"}, {99, "last"}})
        EXPECT_EQ(scene->gotoAndStop(frame).currentLabel(), label);
    EXPECT_EQ(scene->find("inner"), nullptr);
    // Labels go by their exact letters, so "Rest" is not found and the clip stays on frame 5. The
    // missing child asked for next can still be told to hide. Both are logged, whereas find()
    // above gives null and logs nothing.
    EXPECT_EQ(scene->gotoAndStop("Rest").currentFrame(), 5);
    scene->child("inner").hide();
    EXPECT_THAT(errors.take(),
                testing::ElementsAre(testing::HasSubstr("\"Rest\""), testing::HasSubstr("\"inner\"")));
}

TEST_F(Timeline, FirstScriptsWaitForTheOwnersConstructor) {
    // calls is set to 0 after the Clip part is built and inner is found. If the first script of
    // inner ran before then, its count would be wiped out, so 1 shows that the script waited until
    // the whole Owner was made.
    struct Owner : Clip {
        using Clip::Clip;
        Clip& inner = part("inner");
        int calls = 0;
        void called() { ++calls; }
    };
    load("Scene: {place: [{name: inner, clip: Inner}]}")("Inner").at(1, call(&Owner::called));
    EXPECT_EQ(stage.make<Owner>(library->symbol("Scene"))->calls, 1);
}

TEST_F(Timeline, AnyHandlerMayRemoveItsWholeSubtreeAndCarryOn) {
    Scripts& clip = load("Scene: {place: [{name: a, clip: A, frames: 4, zone: [0, 0, 99, 99]}]}");
    std::string by;
    // Takes the whole scene down from inside a handler of its child, if it is this handler's turn.
    // Both a and scene are still used afterwards, so they must live until the handler returns. The
    // note "a0" is the name and the number of children left.
    const auto leave = [&](Clip& a, const char* way) {
        if (by != way) return;
        Clip& scene = *a.parent();
        scene.removeChildren();
        scene.remove();
        notes += a.name + std::to_string(scene.children().size());
    };
    clip("A").at(2, [&](Clip& a) { leave(a, "script"); });
    for (const char* way : {"press", "tween", "tick", "script"}) {
        by = way;
        notes.clear();
        // Held weakly so that the test does not keep the scene alive itself. The clip is also
        // being dragged, so the drag must let go of it too.
        const std::weak_ptr<Clip> scene = show();
        Clip& a = scene.lock()->child("a").startDrag();
        a.on(Pointer::Press, [&](const PointerEvent&) { leave(a, "press"); });
        a.tween(
            9, Ease::Linear, [&](double) { leave(a, "tween"); }, [&] { notes += "landed"; });
        a.on(Signal::Tick, [&] { leave(a, "tick"); });
        tap({5, 5});
        EXPECT_TRUE(scene.expired()) << way;
        // Long enough for the nine-second tween to have landed if it were still running. Neither
        // its end nor another handler may be heard.
        tick(300);
        EXPECT_EQ(notes, "a0") << way;
    }
}

TEST_F(Timeline, ATweenGoesByTheTicksLengthAndSurvivesAMoveToANewParent) {
    load("Scene: {place: [{name: coin}]}");
    const ClipPtr coin = show()->child("coin").shared_from_this();
    const Tween flight = coin->glide({100, 0}, 0.4, Ease::RegularOut, [&] { notes += "landed"; });
    tick(5);
    // The glide of 0.4 seconds takes ten ticks. After five it is half way in time, and an ease
    // that slows down has covered 1 - 0.5 * 0.5 of the way, which is 75. The last tick must come
    // after the move to the new parent.
    EXPECT_NEAR(coin->x, 75, 1e-6);
    stage.root().removeChildren();
    stage.root().addChild(coin);
    tick(4);
    EXPECT_TRUE(flight.running());
    tick();
    EXPECT_EQ(notes, "landed");
    EXPECT_EQ(coin->x, 100);
}

TEST_F(Timeline, DrawingMovesNothingOnAndASnapshotStaysStill) {
    load("Scene: {frames: 9, place: [{draw: dot, at: [50, 50], move: {9: {at: [90, 50]}}}]}");
    const ClipPtr scene = show();
    const Picture first = stage.picture();
    // Taken on frame 1, so it must still give the first picture when it stands in for the scene,
    // which has moved four frames on by then.
    const ClipPtr still = scene->snapshot();
    EXPECT_EQ(stage.picture(), first);
    tick(4);
    EXPECT_NE(stage.picture(), first);
    scene->remove();
    stage.root().addChild(still);
    EXPECT_EQ(stage.picture(), first);
}

// A tint multiplies colour and opacity alike, down the tree, so that a clear one hides what it tints.
TEST_F(Timeline, ATintFadesWhatItTintsByItsAlphaDownTheTree) {
    load(
        R"(Scene: {place: [{tint: "#ffffff80", place: [{draw: dot, at: [50, 50], tint: "#80808080"}, {draw: dot, at: [90, 50], tint: "#00000000"}]}]})");
    show();
    const Picture picture = stage.picture();
    ASSERT_EQ(picture.size(), 2u);
    EXPECT_EQ(picture[0].tint.r, 0x80);
    // Two alphas of 0x80 give 128 * 128 / 255, which is about 64 or 0x40. The clear dot stays in
    // the picture as a stroke with alpha 0.
    EXPECT_EQ(picture[0].tint.a, 0x40);
    EXPECT_EQ(picture[1].tint.a, 0);
}

// Alone, each glowing child's halo lies just behind it, so the one in front is ringed over the one behind;
// children that glow as one have all their halos behind all of them, and nobody else's.
TEST_F(Timeline, ChildrenThatGlowAsOneShowOneOutlineBehindThemAll) {
    load(R"(Scene: {place: [{name: a, draw: dot, at: [50, 50]}, {name: b, draw: dot, at: [60, 50]},
                            {name: c, draw: dot, at: [200, 50]}]})");
    const ClipPtr scene = show();
    for (const char* name : {"a", "b", "c"}) scene->child(name).glow = {kWhite, 6};
    const auto haloes = [this] {
        std::string order;
        for (const Stroke& stroke : stage.picture()) order += stroke.halo.radius > 0 ? 'h' : 's';
        return order;
    };
    EXPECT_EQ(haloes(), "hshshs");
    // a and b now share an outline, so both of their halos come before both drawings, while c
    // keeps its own halo just behind it.
    scene->child("a").glowsWithSiblings = scene->child("b").glowsWithSiblings = true;
    EXPECT_EQ(haloes(), "hhsshs");
}

TEST_F(Timeline, AHandleToAChildThatItsFrameDroppedStaysSafeToRead) {
    load(kPoses);
    const ClipPtr scene = show();
    scene->gotoAndStop("act");
    // A plain reference would be left dangling when the frame drops the child, but the handle
    // keeps it readable, on frame 5 and without a parent.
    ClipHandle inner = &scene->child("inner");
    inner->gotoAndStop(5);
    scene->gotoAndStop("rest");
    tick(2);  // the dropped child's tick has ended
    EXPECT_EQ(scene->find("inner"), nullptr);
    EXPECT_EQ(inner->currentFrame(), 5);
    EXPECT_FALSE(inner->parent());
}

struct Counted : Clip {
    // Counts how often the class is made. The number belongs to the test, which passes it by
    // std::ref so that a copy is not counted up instead.
    Counted(Stage& stage, std::shared_ptr<const Symbol> symbol, int& made) : Clip(stage, std::move(symbol)) {
        ++made;
    }
};

TEST_F(Timeline, AForeseenFrameIsPaintedAsItWillShowWithNoScriptRunAndNoClassMade) {
    Scripts& clip = load(R"(
Scene:
  place: [{draw: dot, at: [100, 100]}]
  poses: [{label: rest}, {label: act, name: inner, clip: Inner, draw: dot, at: [300, 200], scale: 2}]
)");
    int made = 0;
    clip("Inner").at(1, note("inner ")).as<Counted>(std::ref(made));
    clip("Scene").at("act", note("act"));
    // The scene is painted as it will look at act without being put on the stage, so neither the
    // scripts nor Counted may be touched until the real clip goes there.
    stage.foresee(library->symbol("Scene"), "act");
    EXPECT_EQ(notes, "");
    EXPECT_EQ(made, 0);
    const Picture foreseen = stage.foreseen();
    EXPECT_EQ(foreseen.size(), 2U);

    const ClipPtr scene = show();
    // Unnamed clips are numbered as they are made, so clips made for foreseeing must not use up a
    // number.
    EXPECT_EQ(scene->name, "instance2") << "as if nothing had been foreseen";  // the root is the first
    scene->gotoAndStop("act");
    EXPECT_EQ(notes, "inner act");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(stage.picture(), foreseen);
    stage.foresee(nullptr);
    EXPECT_TRUE(stage.foreseen().empty());
}

TEST_F(Timeline, WhatIsForeseenAlsoStaysBesideWhateverIsForeseenNextUntilItIsToldOtherwise) {
    load(R"(
Near: {place: [{draw: dot, at: [100, 100]}]}
Later: {place: [{draw: dot, at: [300, 200]}, {draw: dot, at: [310, 200]}]}
)");
    const auto sizes = [&] { return stage.foreseen().size(); };
    // There are two places, one for what comes next and one for what stays beside it. Near draws
    // one stroke and Later two, so the sizes below tell which are filled: 3 for both, 2 for Later
    // alone and 1 for Near alone.
    stage.foresee(library->symbol("Near"));
    const Stroke near = stage.foreseen().front();
    stage.foreseeAlso(library->symbol("Later"));
    ASSERT_EQ(sizes(), 3U);
    EXPECT_EQ(stage.foreseen().front(), near) << "what is foreseen next comes first";
    // Null empties the place of the call it is given to and leaves the other. stage.clear() at the
    // end empties both.
    stage.foresee(nullptr);
    EXPECT_EQ(sizes(), 2U);
    stage.foresee(library->symbol("Near"));
    EXPECT_EQ(sizes(), 3U);
    stage.foreseeAlso(nullptr);
    EXPECT_EQ(sizes(), 1U);
    stage.foreseeAlso(library->symbol("Later"));
    stage.clear();
    EXPECT_TRUE(stage.foreseen().empty());
}

}  // namespace
}  // namespace merrimix
