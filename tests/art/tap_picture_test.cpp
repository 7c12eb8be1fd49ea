#include <gmock/gmock.h>

#include <cmath>

#include "art/looks.h"
#include "platform/disk_files.h"
#include "stage/log.h"
#include "stage/stage.h"

namespace merrimix {
namespace {

// The picture of a tap, in a bubble's cloud: the thing as large as the cloud holds it, whatever its shape,
// and the finger's rings where the finger is set on it, or at the middle of its lower part, always at the
// size of the cloud around them.
class TapPicture : public testing::Test {
protected:
    /// The strokes of each drawing of that name, in the picture shown in a cloud's room.
    std::vector<Matrix> strokesOf(const std::string& thing, const std::string& name,
                                  const std::string& finger = "") {
        stage.root().removeChildren();
        const std::string node =
            "{pictures: {asked: {symbol: tap-turns, with: {this: " + thing + finger + "}}}, fit: [120, 74]}";
        stage.root().addChild(stage.instantiate(library.read(Value::parse(node, "scene.yaml"))));
        Picture picture;
        stage.root().paint({.picture = picture, .view = {-999, -999, 2000, 2000}});
        std::vector<Matrix> strokes;
        for (const Stroke& stroke : picture)
            if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what);
                drawing && (*drawing)->name == name)
                strokes.push_back(stroke.matrix);
        return strokes;
    }

    ErrorTrap errors;
    DiskFiles files{ASSETS};
    Library library{files, {"art"}, artLooks()};
    Stage stage;
};

TEST_F(TapPicture, FillsTheCloudAndTapsThePointOfTheThingThatItIsGiven) {
    const struct {
        const char* shape;
        std::string thing;  // two discs, side by side or one over the other
        Point second;       // the second disc's place in the thing
        double room;        // the cloud's room along them, which they must fill
    } cases[] = {
        {"wide", "{place: [button-disc, {draw: button-disc, at: [150, 0]}]}", {150, 0}, 120},
        {"tall", "{place: [button-disc, {draw: button-disc, at: [0, 150]}]}", {0, 150}, 74},
    };
    double ringSize = 0;
    for (const auto& [shape, thing, second, room] : cases) {
        const std::vector<Matrix> discs = strokesOf(thing, "button-disc");
        ASSERT_EQ(discs.size(), 2u) << shape;
        const Point first = discs[0].apply(Point{}), last = discs[1].apply(Point{});
        EXPECT_GE(std::hypot(last.x - first.x, last.y - first.y) + 52 * std::abs(discs[0].a), room)
            << shape << " fills the cloud's room";

        const std::string finger =
            ", finger: [" + std::to_string(second.x) + ", " + std::to_string(second.y) + "]";
        const std::vector<Matrix> rings = strokesOf(thing, "tap-rings", finger);
        ASSERT_EQ(rings.size(), 1u) << shape;
        const Point tapped = rings[0].apply(Point{});
        EXPECT_NEAR(tapped.x, last.x, 0.01) << shape;
        EXPECT_NEAR(tapped.y, last.y, 0.01) << shape;
        if (ringSize == 0) ringSize = rings[0].a;
        EXPECT_DOUBLE_EQ(rings[0].a, ringSize) << shape << ": the rings keep their size";

        const Point byDefault = strokesOf(thing, "tap-rings").at(0).apply(Point{});
        EXPECT_NEAR(byDefault.x, (first.x + last.x) / 2, 0.01) << shape << ": the middle";
        EXPECT_GT(byDefault.y, (first.y + last.y) / 2) << shape << ": its lower part";
    }
    EXPECT_THAT(errors.take(), testing::IsEmpty());
}

}  // namespace
}  // namespace merrimix
