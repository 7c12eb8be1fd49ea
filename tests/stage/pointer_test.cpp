/*
 * Lays out one scene of zones and drawings that differ in whether and how they take a finger, then
 * checks which clip an event lands on, how it bubbles and when it is told. SetUp() shows the scene
 * afresh for each test. Tests put listeners on it that write to notes, then press, move and
 * release through pointer or tap(). Moves are told at the next tick, so tests tick before reading
 * what they caused.
 */
#include "tests/stage/bench.h"

namespace merrimix {
namespace {

class Pointing : public StageBench {
protected:
    void SetUp() override {
        // deaf, unseen and an unnamed dot lie over zone on purpose. The negative scale of group
        // mirrors inner, which puts it to the left of 200 and not to the right.
        load(R"(
Scene:
  place:
    - {fill: "#fff"}
    - {name: zone, zone: [60, 60], at: [50, 50]}
    - {name: deaf, zone: [60, 60], at: [50, 50], input: none}
    - {name: unseen, zone: [60, 60], at: [50, 50], hidden: true}
    - {draw: dot, at: [50, 55]}
    - {name: group, at: [200, 50], scale: [-2, 2], place: [{name: inner, zone: [0, -20, 40, 40]}]}
    - {name: whole, at: [300, 50], input: whole, place: [{name: part, zone: [60, 60]}]}
    - {name: tiny, draw: dot, at: [400, 55]}
    - {name: absent, at: [500, 50], zone: [60, 60], poses: [{blank: true}]}
)");
        scene = show();
    }
    void listen(Pointer kind, const std::string& word) {
        // event.name is the clip that was hit, not the scene where the listener sits. word is
        // captured by value because the listener outlives this call.
        scene->on(kind, [this, word](const PointerEvent& event) { notes += word + ":" + event.name + " "; });
    }

    ClipPtr scene;
    PointerInput& pointer = stage.pointer();
};

TEST_F(Pointing, TheTargetIsTheTopmostInnermostClipThatTakesInput) {
    // (230, 50) would be inside inner if group were not mirrored, and falls through to the
    // background. (420, 70) is 15 outside the box of tiny, which still takes it. absent has a
    // blank pose, so the background is hit there too.
    const std::pair<Point, const char*> cases[] = {{{50, 50}, "zone"},      {{130, 50}, "inner"},
                                                   {{230, 50}, "instance"}, {{300, 50}, "whole"},
                                                   {{420, 70}, "tiny"},     {{500, 50}, "instance"}};
    for (const auto& [at, name] : cases)
        EXPECT_THAT(pointer.targetAt(at).name, testing::StartsWith(name)) << at.x;
}

// A hand drawn at the pointer follows the mouse, but a finger that has lifted is nowhere.
TEST_F(Pointing, TheMouseIsAlwaysSeenAndAFingerOnlyWhileItTouches) {
    EXPECT_TRUE(pointer.seen());
    pointer.press({50, 50}, 3);
    EXPECT_TRUE(pointer.seen());
    pointer.release({50, 50}, 3);
    stage.tick();
    EXPECT_FALSE(pointer.seen());
    pointer.move({60, 60});
    EXPECT_TRUE(pointer.seen());
}

TEST_F(Pointing, HiddenAndBlankClipsHaveBoundsAfterAllTransforms) {
    // The zone runs from 0 to 40 across and from -20 to 20 down. Scaled by -2 and 2 about (200,
    // 50) it runs from 120 to 200 and from 10 to 90.
    EXPECT_EQ(scene->child("group.inner").bounds(), (Rect{120, 10, 80, 80}));
    EXPECT_TRUE(scene->child("unseen").overlaps(scene->child("zone")));
    EXPECT_TRUE(scene->child("absent").contains({500, 50}));
}

TEST_F(Pointing, EventsBubbleOnceAndARemovedListenerIsSkipped) {
    // The last argument is the owner under which off() finds a listener. This one takes away the
    // next while the same press is being told, and the next must then stay silent.
    scene->on(
        Pointer::Press, [&](const PointerEvent&) { scene->off(Pointer::Press, &notes); }, this);
    scene->on(
        Pointer::Press, [&](const PointerEvent&) { notes += "removed"; }, &notes);
    listen(Pointer::Press, "press");
    listen(Pointer::Press, "twice");
    tap({130, 50});
    EXPECT_EQ(notes, "press:inner ");
}

TEST_F(Pointing, APressThatChangesTheScreenIsNoClickOnTheNewOne) {
    listen(Pointer::Click, "click");
    tap({50, 50});
    // unseen lies over zone, so once the press has shown it the release finds another clip than
    // the press did, and no second click is noted.
    scene->on(Pointer::Press, [&](const PointerEvent&) { scene->child("unseen").show(); });
    tap({50, 50});
    EXPECT_EQ(notes, "click:zone ");
}

TEST_F(Pointing, OverAndOutBubbleButRollsDoNot) {
    // The pointer is put on zone before anything listens, so that entering the scene and zone is
    // not noted. Later it stays within the scene, which is why the scene's own roll listener is
    // silent.
    pointer.move({50, 50});
    tick();
    listen(Pointer::Over, "over");
    listen(Pointer::Out, "out");
    listen(Pointer::RollOver, "roll");
    scene->child("group").on(Pointer::RollOver, [&](const PointerEvent&) { notes += "entered "; });
    pointer.move({130, 50});
    tick();
    EXPECT_EQ(notes, "out:zone entered over:inner ");
}

TEST_F(Pointing, TheNewestFingerIsThePointerAndMovesComeOneATick) {
    pointer.press({700, 400}, 1);
    pointer.press({50, 50}, 2);
    tick();
    scene->on(Pointer::Move,
              [&](const PointerEvent& event) { notes += event.name + (event.buttonDown ? " down" : " up"); });
    // Without input the carried dot cannot be the target itself, so the clip beneath the finger is
    // found.
    Clip& carried = scene->child("tiny").setInput(false).startDrag();
    pointer.move({60, 50}, 2);
    pointer.move({300, 50}, 2);
    pointer.move({710, 400}, 1);
    pointer.release({710, 400}, 1);
    // The finger's two moves make one event, at the last place. Until the tick the dot is merely
    // drawn at 300 while its x is still 50, where the drag took it up. Finger 1 is older, so
    // neither its move nor its release counts.
    EXPECT_EQ(stage.picture().back().matrix.tx, 300) << "drawn at the finger before the tick";
    EXPECT_EQ(carried.x, 50);
    tick();
    EXPECT_EQ(notes, "whole down");
    EXPECT_EQ(carried.position(), (Point{300, 50}));
}

}  // namespace
}  // namespace merrimix
