#include "tests/stage/bench.h"

namespace merrimix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Libraries = StageBench;

TEST_F(Libraries, AFaultNamesItsFileItsLineAndWhatWasExpected) {
    const std::pair<const char*, const char*> cases[] = {
        {"{draw: blot}", "the name of a drawing"},
        {"{draw: dot, att: [1, 2]}", "a key that goes with draw"},
        {"{draw: dot, at: [1]}", "two numbers"},
        {"{draw: dot, on: 2}", "a label of the parent"},
        {"{draw: dot, over: nobody}", "the name of an instance"},
        {"{symbol: Missing}", "the name of a symbol"},
        {"{symbol: Scene}", "a symbol that does not contain itself"},
        {"{frames: 0}", "1 to 9999 frames"},
        {"{draw: dot]", "YAML"},
    };
    for (const auto& [node, expected] : cases) {
        load(std::string("# A comment\nOther: dot\nScene:\n  place:\n    - ") + node + "\n");
        EXPECT_THAT(library->check(),
                    ElementsAre(HasSubstr(std::string("game/library/scene.yaml:5: expected ") + expected)));
    }
}

TEST_F(Libraries, ReadAheadTheyGiveWhatTheyWouldHaveGivenAndTellAFaultOnlyWhenItsNameIsAskedFor) {
    for (int round = 0; round < 20; ++round) {  // the reader and the asker meet at different places
        load("Scene: {text: hello}\nBroken: {draw: dot]\nOther: {text: there}\n");
        library->readAhead();
        EXPECT_EQ(show("Other")->text(), "there");
        EXPECT_EQ(show()->text(), "hello");
        EXPECT_THAT(errors.take(), testing::IsEmpty());
        show("Broken");
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("game/library/scene.yaml:2: expected YAML")));
        stage.clear();
        library.reset();  // stops the reader wherever it is
    }
}

TEST_F(Libraries, EachScriptNeedsItsSymbolAndItsFrame) {
    load("Scene: {frames: 3}")("Scene").at(4, cue::stop);
    EXPECT_THAT(library->check(), ElementsAre(HasSubstr("a frame 4")));
    load("Scene: {frames: 3}")("Scone").at(1, cue::stop);
    EXPECT_THAT(library->check(), ElementsAre(HasSubstr("\"Scone\" has no symbol")));
    EXPECT_TRUE(show("Scone")->children().empty());
    EXPECT_EQ(errors.take().size(), 1U);
}

TEST_F(Libraries, AGamesNamesAndPaletteStandBeforeTheSharedOnes) {
    files.add("art/library/shared.yaml", R"(
colours.palette: {main: "#000001"}
Scene: {text: shared}
badge: {takes: {words: none}, place: [{name: label, text: $words}, dot]}
)");
    load("colours.palette: {main: \"#00ff00\"}\nScene: {symbol: badge, with: {words: mine}, at: [9, 9]}");
    EXPECT_EQ(show()->child("label").text(), "mine");
    EXPECT_THAT(library->findDrawing("dot")->svg, HasSubstr("#00ff00"));
}

TEST_F(Libraries, ItemsBringTheirDragCopiesAndTheHandFollowsItsTarget) {
    load(R"(
hint-hand: dot
Scene:
  place:
    - {name: hand1, hand: {3: toy}}
    - {name: toy, draw: dot, size: 60, at: [100, 100], carried: true}
)");
    const ClipPtr scene = show();
    EXPECT_EQ(scene->child("Dtoy").moveTo({}).bounds(), (Rect{-30, -30, 60, 60}));
    Clip& hand = scene->child("hand1");
    EXPECT_EQ(hand.pointsAt(), nullptr);
    EXPECT_EQ(hand.gotoAndStop(3).pointsAt(), &scene->child("toy"));
    scene->child("toy").x = 300;
    tick();
    EXPECT_EQ(hand.children().front()->position(), (Point{300, 70}));
}

}  // namespace
}  // namespace merrimix
