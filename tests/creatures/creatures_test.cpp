/*
 * Puts animals and particles from the shared art library on a stage and checks what is painted as
 * it ticks. `make` turns a node into a clip but leaves it off the stage, so a test that paints
 * adds the clip to the root itself, after clearing out the one before. Faulty nodes must throw
 * from `make`, before anything is shown.
 */
#include <gmock/gmock.h>

#include "art/looks.h"
#include "platform/disk_files.h"
#include "stage/stage.h"

namespace merrimix {
namespace {

struct SceneryTest : testing::Test {
    ClipPtr make(const std::string& node) {
        return stage.instantiate(library.read(Value::parse(node, "scene.yaml")));
    }

    // The stage is declared last and so destroyed first, which clears its clips while the library
    // still stands.
    DiskFiles files{ASSETS};
    Library library{files, {"art"}, artLooks()};
    Stage stage;
};

TEST_F(SceneryTest, TheSharedLibraryHasNoFaults) {
    EXPECT_THAT(library.check(), testing::IsEmpty());
}

TEST_F(SceneryTest, EveryCreatureMovesInEveryAct) {
    const std::vector<Value>& acts = library.definition("creatures.acts").entries();
    ASSERT_FALSE(acts.empty());
    for (const std::string creature : {"cat", "rabbit"}) {
        for (const Value& act : acts) {
            stage.root().removeChildren();
            stage.root().addChild(make("{creature: " + creature + ", holds: ball, does: " + act.key() + "}"));
            // The move comes before the first picture, so that only the tick can make the two
            // differ.
            stage.root().moveTo({400, 400});
            const Picture before = stage.picture();
            stage.tick();
            EXPECT_TRUE(stage.picture() != before) << creature << ' ' << act.key();
        }
    }
}

// A bubble's still picture must not show its animal asleep.
TEST_F(SceneryTest, AnAnimalBlinksExceptWhereTheEyesAreKeptOpen) {
    for (const bool keptOpen : {false, true}) {
        stage.root().removeChildren();
        const ClipPtr holder = make("{place: [{creature: rabbit}]}");
        stage.root().addChild(holder);
        // Set on the holder, the trait must reach the rabbit inside it.
        if (keptOpen) holder->setTrait("eyes", "open");
        bool blinked = false;
        for (int tick = 0; tick < 200 && !blinked; ++tick, stage.tick()) {
            Picture picture;
            stage.root().paint({.picture = picture, .view = {-999, -999, 2000, 2000}});
            for (const Stroke& stroke : picture)
                if (std::get<DrawingPtr>(stroke.what)->name == "pet-eyes-open-blink") blinked = true;
        }
        // One blink within the 200 ticks is enough for the first round; the second must go through
        // them all without one.
        EXPECT_EQ(blinked, !keptOpen);
    }
}

TEST_F(SceneryTest, ParticlesStayInTheirAreaAndHaveNoBounds) {
    for (const std::string kind : {"snow", "sparkles", "confetti"}) {
        stage.root().removeChildren();
        stage.root().addChild(make("{particles: " + kind + ", area: [200, 100, 90, 60], count: 9}"));
        EXPECT_TRUE(stage.root().bounds().empty()) << kind;
        for (int tick = 0; tick < 200; ++tick, stage.tick()) {
            const Picture picture = stage.picture();
            ASSERT_THAT(picture.size(), testing::AllOf(testing::Gt(0u), testing::Le(9u))) << kind;
            // A particle's origin must lie in the area, not the whole of its drawing. The extra
            // brackets keep the commas inside the braces from splitting the macro's arguments.
            for (const Stroke& stroke : picture)
                ASSERT_TRUE((Rect{200, 100, 90, 60}.contains(stroke.matrix.apply(Point{})))) << kind;
        }
    }
}

TEST_F(SceneryTest, WhatCannotBeShownIsAFault) {
    for (const std::string node :
         {"{creature: odd}", "{creature: cat, does: odd}", "{creature: cat, holds: odd}", "{particles: odd}",
          "{particles: snow, area: [10, 0]}"})
        EXPECT_THROW(make(node), LibraryError) << node;
}

}  // namespace
}  // namespace merrimix
