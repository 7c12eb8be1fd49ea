/*
 * Shows figures described by short YAML nodes on a stage and checks what is painted. `show` reads
 * a node through the library and puts its clip alone on the root; `placesOf` then paints the root
 * and gives the middles of the drawings of one name, so that poses are judged by the distances
 * between named drawings. Time passes through `stage.tick()`, while `gotoAndStop` and `nextFrame`
 * change the frame directly. A node that names something unknown must throw while it is being
 * shown.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "art/looks.h"
#include "platform/disk_files.h"
#include "stage/log.h"
#include "stage/stage.h"

namespace merrimix {
namespace {

using testing::HasSubstr;

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class PuppetTest : public testing::Test {
protected:
    // The root holds the clip, so the reference is good until the next `show` takes the clip off
    // again.
    Clip& show(const std::string& node) {
        stage.root().removeChildren();
        // The 7 is the line that faults in the node are reported with, which the tests of unknown
        // names look for.
        const ClipPtr clip = stage.instantiate(library.read(Value::parse(node, "scene.yaml", 7)));
        stage.root().addChild(clip);
        return *clip;
    }

    /// The middle of each copy of a drawing that shows.
    std::vector<Point> placesOf(const std::string& name) {
        Picture picture;
        stage.root().paint({.picture = picture, .view = {-999, -999, 2000, 2000}});
        std::vector<Point> places;
        // `std::get` throws if a stroke is anything but a drawing, so this suits only scenes made
        // of drawings.
        for (const Stroke& stroke : picture)
            if (const DrawingPtr& drawing = std::get<DrawingPtr>(stroke.what); drawing->name == name)
                places.push_back(stroke.matrix.apply(drawing->box.centre()));
        return places;
    }

    // The names in the library that start with `kind`, without it: for `cast.`, a name
    // `cast.father` gives `father`.
    std::vector<std::string> namesOf(const std::string& kind) {
        std::vector<std::string> names;
        for (const std::string& name : library.names())
            if (name.starts_with(kind)) names.push_back(name.substr(kind.size()));
        return names;
    }

    // The order matters: members are destroyed from the last to the first, so the stage clears its
    // clips while the library is still there, and the library goes before the files it was given.
    DiskFiles files{ASSETS};
    Library library{files, {"art"}, artLooks()};
    Stage stage;
};

TEST_F(PuppetTest, EveryGestureKeepsBothHandsOnTheBodyInEveryStance) {
    // With no gestures the loop below would check nothing and pass.
    ASSERT_FALSE(namesOf("gesture.").empty());
    for (const std::string& gesture : namesOf("gesture.")) {
        for (const std::string stance : {"standing", "seated", "sitting", "lying", "carried"}) {
            const Clip& clip =
                show("{cast: quindle, frames: 9, holds: wear-bow, to: [-400, -90], does: " + gesture +
                     ", stance: " + stance + "}");
            // The tick comes after the checks, so frame 1 is measured as it is first shown.
            for (int frame = 1; frame <= clip.totalFrames(); ++frame, stage.tick()) {
                // A hand is drawn either plain or pointing, so the two drawings must come to two
                // between them.
                const auto hands = placesOf("puppet-hand"), pointing = placesOf("puppet-pointing-hand");
                ASSERT_EQ(hands.size() + pointing.size(), 2u) << gesture << ' ' << stance;
                for (const Point hand : hands)
                    ASSERT_LT(distance(hand, placesOf("puppet-neck").at(0)), 90) << gesture << ' ' << stance;
            }
        }
    }
}

TEST_F(PuppetTest, ALyingFigureLiesLevel) {
    for (const std::string facing : {"right", "left"}) {
        show("{cast: quindle, stance: lying, facing: " + facing + "}");
        const Point head = placesOf("puppet-head").at(0);
        const std::vector<Point> socks = placesOf("puppet-sock");
        ASSERT_EQ(socks.size(), 2u);
        // The middle between the socks stands for the feet, so that one leg lying a little higher
        // than the other does not count as a slope.
        const Point feet{(socks[0].x + socks[1].x) / 2, (socks[0].y + socks[1].y) / 2};
        // Far apart across and nearly equal in height is what lying level means here; the absolute
        // values let one check serve both facings.
        EXPECT_GT(std::abs(feet.x - head.x), 100) << facing;
        EXPECT_LT(std::abs(feet.y - head.y), 4) << facing;
    }
}

TEST_F(PuppetTest, EveryoneCanWearEveryOutfit) {
    for (const std::string& person : namesOf("cast."))
        for (const std::string& outfit : namesOf("outfit."))
            EXPECT_NO_THROW(show("{cast: " + person + ", wears: {outfit: " + outfit + "}}"))
                << person << ' ' << outfit;
}

TEST_F(PuppetTest, APropTravelsFromTheHandsToItsTargetAndStaysThere) {
    Clip& baby = show(R"({place: [{name: box, zone: [8, 8], at: [120, 400]},
        {name: baby, cast: quindle, at: [300, 430], scale: 0.8, frames: 20, does: [put, clap], holds: wear-bow, to: box}]})")
                     .child("baby");
    // On the first frame the bow is still held, so both hands must be close to it.
    for (const Point hand : placesOf("puppet-hand"))
        EXPECT_LT(distance(hand, placesOf("wear-bow").at(0)), 18);
    // Frame 12 is past the middle of the 20 and frame 20 is the last: the bow must have reached
    // the box's place, [120, 400], by the first and still be there at the second.
    for (const int frame : {12, 20}) {
        baby.gotoAndStop(frame);
        EXPECT_LT(distance(placesOf("wear-bow").at(0), {120, 400}), 1) << frame;
    }
}

TEST_F(PuppetTest, FoodGoesToTheMouthAndIsGoneAtTheEnd) {
    Clip& father = show("{cast: father, does: eat, holds: wear-bow, frames: 101}");
    father.gotoAndStop(18);
    // `at(0)` throws if the bow or the open mouth is not drawn, so a missing drawing fails the
    // test too.
    EXPECT_LT(distance(placesOf("wear-bow").at(0), placesOf("mouth-gasp").at(0)), 10);
    father.gotoAndStop(101);
    EXPECT_TRUE(placesOf("wear-bow").empty());
}

TEST_F(PuppetTest, TraitsAddUpAndLastThroughPoses) {
    Clip& baby = show("{cast: quindle, wears: {hat: wear-elf-hat}, poses: [{does: wave}, {stance: seated}]}");
    // The traits are set on the first pose and looked at on the second, so they must outlast the
    // change; `none` takes off the hat that the node itself put on.
    baby.setTrait("outfit", "party").setTrait("clip", "wear-bow").setTrait("hat", "none").nextFrame();
    EXPECT_EQ(placesOf("skirt-frilled").size(), 1u);
    EXPECT_EQ(placesOf("wear-bow").size(), 1u);
    EXPECT_TRUE(placesOf("wear-elf-hat").empty());

    ErrorTrap trap;
    baby.setTrait("hat", "teapot");
    // Painted twice on purpose: the unknown hat must leave the figure showing, and be reported
    // once in all, not once for each painting.
    EXPECT_EQ(placesOf("puppet-head").size(), 1u);
    EXPECT_EQ(placesOf("puppet-head").size(), 1u);
    EXPECT_THAT(trap.take(), testing::ElementsAre(HasSubstr("teapot")));
}

// A picture with two people in it can dress one of them as the scene dresses her, and leave the other be:
// what is put on for her alone wins over what the picture says she wears, and over what it puts on anyone.
TEST_F(PuppetTest, WhatIsPutOnForOnePersonDressesHerAlone) {
    Clip& bubble = show("{place: [{cast: quindle, wears: {clip: wear-bow}}, {cast: father, at: [200, 0]}]}");
    // The hat goes to both people and is then taken from her alone; her `clip` is taken off
    // although the picture's own node puts it on.
    bubble.setTrait("hat", "wear-elf-hat").setTrait("quindle.hat", "none").setTrait("quindle.clip", "none");
    bubble.nextFrame();
    EXPECT_TRUE(placesOf("wear-bow").empty());
    const std::vector<Point> hats = placesOf("wear-elf-hat");
    ASSERT_EQ(hats.size(), 1u);
    // She stands at 0 and the father at 200, so a hat beyond 100 is his.
    EXPECT_GT(hats[0].x, 100);
}

// Slot by slot, what the clip nearest her puts on wins over what one farther out does.
TEST_F(PuppetTest, WhatTheNearestClipPutsOnWins) {
    Clip& bubble = show("{place: [{cast: quindle}]}");
    bubble.setTrait("hat", "wear-elf-hat").setTrait("clip", "wear-bow");
    // This says nothing about `clip`, so the bow must still come from the bubble around her.
    bubble.children().front()->setTrait("hat", "none");
    bubble.nextFrame();
    EXPECT_TRUE(placesOf("wear-elf-hat").empty());
    EXPECT_EQ(placesOf("wear-bow").size(), 1u);
}

// A still picture of the moment when someone comes on must not show them asleep; nor may a bubble's.
TEST_F(PuppetTest, BlinksOnlyAfterAWhileAndNeverWhereTheEyesAreKeptOpen) {
    for (const bool keptOpen : {false, true}) {
        Clip& holder = show("{place: [{cast: quindle}]}");
        if (keptOpen) holder.setTrait("eyes", "open");
        // 0 means that no blink was seen; the ticks are counted from 1 so that it can.
        int firstBlink = 0;
        for (int tick = 1; tick <= 400 && !firstBlink; ++tick, stage.tick())
            if (placesOf("eye-shut").size() == 2) firstBlink = tick;
        // At the stage's first rate of 25 ticks a second, 100 ticks are four seconds without a
        // blink.
        if (keptOpen)
            EXPECT_EQ(firstBlink, 0);
        else
            EXPECT_GT(firstBlink, 100);
    }
}

TEST_F(PuppetTest, UnknownNamesFailWithTheirFileAndLine) {
    // Each node has a single unknown name, `odd`, each time in another slot, and the message must
    // give both that name and the node's place.
    for (const std::string node :
         {"{cast: odd}", "{cast: boy, does: odd}", "{cast: boy, stance: odd}", "{cast: boy, mood: odd}",
          "{cast: boy, holds: odd}", "{cast: boy, wears: {odd: wear-bow}}", "{cast: boy, wears: {hat: odd}}",
          "{cast: boy, wears: {outfit: odd}}"})
        EXPECT_THAT([&] { show(node); }, testing::ThrowsMessage<LibraryError>(
                                             testing::AllOf(HasSubstr("scene.yaml:7"), HasSubstr("odd"))))
            << node;
}

// Each costume is worked out once and kept: one kept must be taken only for the same person in the
// same clothes, and one at fault must fail again, and the same, wherever it is asked for.
TEST_F(PuppetTest, AKeptCostumeIsTakenOnlyForTheSamePersonInTheSameClothes) {
    const auto svgOf = [&](const std::string& node, const std::string& drawing) {
        show(node);
        Picture picture;
        stage.root().paint({.picture = picture, .view = {-999, -999, 2000, 2000}});
        for (const Stroke& stroke : picture)
            if (const DrawingPtr& drawn = std::get<DrawingPtr>(stroke.what); drawn->name == drawing)
                return drawn->svg;
        // Both returns of the lambda must have the same type, so the literal is made a string.
        return std::string("none");
    };
    const std::string hat = "{cast: quindle, wears: {hat: wear-elf-hat}}";
    // Shows that the hat is really drawn; otherwise the comparison of two equal results below
    // could be `none` with `none`.
    EXPECT_NE(svgOf(hat, "wear-elf-hat"), "none");
    EXPECT_EQ(svgOf("{cast: quindle}", "wear-elf-hat"), "none");
    EXPECT_EQ(svgOf(hat, "wear-elf-hat"), svgOf(hat, "wear-elf-hat"));
    // The same outfit on another person is drawn in that person's colours.
    EXPECT_NE(svgOf("{cast: quindle, wears: {outfit: dress}}", "puppet-head"),
              svgOf("{cast: father, wears: {outfit: dress}}", "puppet-head"));
    // The other way round: the same person in other clothes must not get the costume kept for the
    // first ones.
    EXPECT_NE(svgOf("{cast: quindle, wears: {outfit: jumper}}", "puppet-bone"),
              svgOf("{cast: quindle, wears: {outfit: dress}}", "puppet-bone"));

    // The second round asks again for a costume that has already failed.
    for (int time = 0; time < 2; ++time)
        EXPECT_THAT([&] { show("{cast: boy, wears: {hat: odd}}"); },
                    testing::ThrowsMessage<LibraryError>(HasSubstr("scene.yaml:7")))
            << time;
}

}  // namespace
}  // namespace merrimix
