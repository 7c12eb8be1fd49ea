/*
 * Builds small symbol libraries and drawing packs from text and checks both what they give and how
 * they word a fault. Text goes in through load() or files, and clips come out through show().
 * Faults are read in two ways: check() returns those it finds in the library, while errors.take()
 * hands over what was logged when something was read or asked for. Tests that loop over cases let
 * go of the library between rounds, or load a new one, so that no case sees the last one's
 * symbols.
 */
#include <cmath>

#include "tests/heap_in_use.h"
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
        // The node lands on the fifth line, after the comment, Other, Scene and place, so each
        // message must say scene.yaml:5. A reader that passed over the comment without counting it
        // would say 4.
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
        // Broken may already have been read ahead by now, yet its fault must stay untold until
        // show() asks for that name.
        EXPECT_THAT(errors.take(), testing::IsEmpty());
        show("Broken");
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("game/library/scene.yaml:2: expected YAML")));
        stage.clear();
        library.reset();  // stops the reader wherever it is
    }
}

TEST_F(Libraries, LetGoOfTheTextOfWhatTheyHaveParsed) {
    std::string yaml = "Scene: {text: hello}\n";
    // Comment lines make the text long but add nothing to the parsed value, so nearly all of the
    // memory at stake is the text itself.
    while (yaml.size() < 1'000'000)
        yaml += "  # a note that the parser passes over, as a long symbol's lines are\n";
    load(yaml);
    const std::size_t held = heapInUse();
    EXPECT_EQ(library->definition("Scene")["text"].text(), "hello");
    // The heap must have shrunk by more than nine tenths of the text, about 900,000 bytes for
    // 1,000,000. It is written as a sum because the sizes are unsigned and a difference would wrap
    // round if the heap had grown. The local yaml is alive at both readings, so it cancels out.
    EXPECT_LT(heapInUse() + yaml.size() * 9 / 10, held);
}

TEST_F(Libraries, ADamagedOrStrayFileIsToldOnceByItsNameAndTheRealOnesStillServe) {
    std::string laughs = "Laughs:\n  a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int i = 1; i < 12; ++i) {
        const std::string n = std::to_string(i), before = "*a" + std::to_string(i - 1);
        laughs +=
            "  a" + n + ": &a" + n + " [" + before + ", " + before + ", " + before + ", " + before + "]\n";
    }
    // The length is given because the text has null characters in it, and without it the string
    // would end at the first one. The first literal stands apart from the next because E is a
    // hexadecimal digit and would be taken into the escape.
    const std::string garbage(
        "\x7f"
        "ELF\x02\x01\n\xff\xfe: \x01\n\0\0\0\n"
        "PK\x03\x04 x\n",
        24);
    const struct {
        const char* damage;
        std::string file, text;
        const char* told;  // what the one message says, or nothing
    } cases[] = {
        {"a stray copy", "scene (copy).yaml", "Scene: {text: stray}", nullptr},
        {"a hidden file", ".scene.yaml", "Scene: {text: stray}", nullptr},
        {"a second file with the name", "scene2.yaml", "Scene: {text: stray}",
         "game/library/scene2.yaml:1: expected a new name, but \"Scene\" is given at "
         "game/library/scene.yaml:1"},
        {"a copy of the file", "scene2.yaml", "Scene: {text: stray}\nOther: {text: stray}\n",
         "scene2.yaml:1: expected a new name, but \"Scene\" is given at game/library/scene.yaml:1, as are 1 "
         "more"},
        {"an empty file", "more.yaml", "", "game/library/more.yaml: expected symbols"},
        {"a file cut short", "more.yaml", "More:\n  place:\n    - {text: cut, at: [1",
         "game/library/more.yaml:4: expected YAML: end of sequence flow"},  // the end is past line 3
        {"garbage", "more.yaml", garbage, "game/library/more.yaml:1: expected a name and a colon"},
        {"aliases without end", "more.yaml", laughs,
         "game/library/more.yaml:9: expected at most 100000 values"},
    };
    for (const auto& [damage, file, text, told] : cases) {
        SCOPED_TRACE(damage);
        // Files added for the last case would otherwise still be there and bring their own faults.
        files = {};
        files.add("game/library/" + file, text);
        load("Scene: {text: real}\nOther: {text: other}\n");
        library->readAhead();
        // The names are asked for twice, so a fault that was logged again at each asking would
        // show as a second message. has() comes first because showing a name that no file gives is
        // a fault of its own.
        for (const char* name : {"Scene", "Laughs", "More", "Scene", "Laughs", "More"})
            if (library->has(name)) show(name);
        EXPECT_EQ(show()->text(), "real");
        const auto said = errors.take();
        // This is an assertion that ends the test, since front() below needs a message to be
        // there. A copy with two repeated names must still give one message, which counts the
        // second as "1 more".
        ASSERT_EQ(said.size(), told ? 1U : 0U) << testing::PrintToString(said);
        if (told) {
            EXPECT_THAT(said.front(), HasSubstr(told));
        }
        stage.clear();
        library.reset();
    }
}

TEST_F(Libraries, ADamagedPackIsToldOnceByItsOwnNameAndItsWholeDrawingsServe) {
    const std::string dot = "dot\t-5 -10 10 10\t\t<rect width=\"10\" height=\"10\"/>\n";
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "there is no game/drawings.pack"},
        {dot + dot.substr(0, 30), "game/drawings.pack:2: expected a name, a box, colours and a drawing"},
        {"blot\t0 0 1 1\t\t\x89PNG\r\x1a\n" + dot + "x y\n\n",
         "drawings.pack:1: expected a name, a box, "
         "colours and a drawing, as on 2 more lines"},
        {dot + "vast\t0 0 1e9 1e9\t\t<rect/>\nflat\t0 0 10 -10\t\t<rect/>\nnone\t0 0 0 0\t\t<rect/>\n",
         "drawings.pack:2: expected a name, a box, colours and a drawing, as on 2 more lines"},
    };
    for (const auto& [pack, told] : cases) {
        SCOPED_TRACE(told);
        files = {};
        files.add("game/library/scene.yaml", "Scene: {text: real}\n");
        if (pack) files.add("game/drawings.pack", *pack);
        // Built here without load() or show(), so the message must come from building the library,
        // before any drawing is asked for.
        library.emplace(files, std::vector<std::string>{"game", "art"});
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr(told)));
        EXPECT_EQ(library->drawingNames(),
                  pack ? std::vector<std::string>{"dot"} : std::vector<std::string>{});
        library.reset();
    }
}

TEST_F(Libraries, AMissingSymbolNamesTheFilesThatCouldNotBeRead) {
    // An empty file gives no symbols and so is a fault itself. The message for Menu then names
    // that file, since the symbol may have been meant to be there.
    files.add("game/library/menu.yaml", "");
    load("Other: {text: other}\n");
    show("Menu");
    EXPECT_THAT(
        errors.take(),
        ElementsAre(
            HasSubstr("menu.yaml: expected symbols"),
            HasSubstr("no library has a symbol \"Menu\", and game/library/menu.yaml could not be read")));
}

TEST_F(Libraries, EachScriptNeedsItsSymbolAndItsFrame) {
    // The call to at() must stay on the very next line, because the fault names the place in this
    // file where the script was given.
    const int line = __LINE__ + 1;
    load("# A comment\nScene: {frames: 3}")("Scene").at(4, cue::stop);
    EXPECT_THAT(
        library->check(),
        ElementsAre(HasSubstr("game/library/scene.yaml:2: expected a frame 4 for the script of Scene that "
                              "tests/stage/library_test.cpp:" +
                              std::to_string(line) + " gives")));
    load("Scene: {frames: 3}")("Scone").at(1, cue::stop);
    EXPECT_THAT(library->check(), ElementsAre(HasSubstr("\"Scone\" has no symbol")));
    // Asking for a name without a symbol still gives a clip, an empty one, and logs one message.
    EXPECT_TRUE(show("Scone")->children().empty());
    EXPECT_EQ(errors.take().size(), 1U);
}

TEST_F(Libraries, AGamesNamesAndPaletteStandBeforeTheSharedOnes) {
    files.add("art/drawings.pack");
    files.add("art/library/shared.yaml", R"(
colours.palette: {main: "#000001"}
Scene: {text: shared}
badge: {takes: {words: none}, place: [{name: label, text: $words}, dot]}
)");
    load("colours.palette: {main: \"#00ff00\"}\nScene: {symbol: badge, with: {words: mine}, at: [9, 9]}");
    // Scene comes from the game although art has one too, and badge is found in art because the
    // game has none. The words given by "with" take the place of the default, none.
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
    // No Dtoy is written in the library: "carried" makes it, under the item's name with a D before
    // it. Moved to the origin, it lies evenly around it, 30 to each side.
    EXPECT_EQ(scene->child("Dtoy").moveTo({}).bounds(), (Rect{-30, -30, 60, 60}));
    Clip& hand = scene->child("hand1");
    EXPECT_EQ(hand.pointsAt(), nullptr);
    EXPECT_EQ(hand.gotoAndStop(3).pointsAt(), &scene->child("toy"));
    scene->child("toy").x = 300;
    tick();
    // The hand goes to the middle of its target, not to its position. A dot's position is the
    // middle of its foot, so toy, 60 high at y 100, reaches from 40 to 100 and its middle is at
    // 70.
    EXPECT_EQ(hand.children().front()->position(), (Point{300, 70}));
}

// A mark on a fitted picture, as a finger on it, stands where it is set and keeps the size of the marks
// around it however the picture is scaled; and a picture fitted in an oval touches it with its corners.
TEST_F(Libraries, PinsKeepTheirSizeOnAFittedPictureAndAnOvalHoldsItsCorners) {
    load(R"(
Scene:
  place:
    - name: framed
      place: [{name: thing, draw: dot, scale: [4, 2]}]
      size: [20, 20]
      anchor: centre
      pins:
        - {name: foot, draw: dot, spot: [0.5, 1]}
        - {name: onIt, draw: dot, at: [10, -10], scale: 0.5}
    - {name: oval, place: [{name: thing, draw: dot, scale: [4, 2]}], size: [40, 20], oval: true, anchor: centre}
)");
    const ClipPtr scene = show();
    EXPECT_EQ(scene->child("framed.thing").bounds(), (Rect{-10, -5, 20, 10}));
    EXPECT_EQ(scene->child("framed.foot").bounds(), (Rect{-5, -5, 10, 10})) << "the middle of its foot";
    // The picture is 40 by 20 and is halved to fit 20 by 20. Its middle, (0, -10) in its own
    // measure, comes to the origin, so the pin's (10, -10) comes to (5, 0). The dot there is 5
    // wide by its own scale of 0.5, not by the picture's.
    EXPECT_EQ(scene->child("framed.onIt").bounds(), (Rect{2.5, -5, 5, 5})) << "a point of the picture";
    const Rect oval = scene->child("oval.thing").bounds();
    // A corner lies at half the width and half the height, so on an oval of 40 by 20 the squares
    // of width / 40 and height / 20 add up to 1. That makes the picture about 28.3 by 14.1.
    EXPECT_NEAR(std::hypot(oval.width / 40, oval.height / 20), 1, 1e-9) << "its corners on the oval";
    EXPECT_NEAR(oval.width, 2 * oval.height, 1e-9);
}

}  // namespace
}  // namespace merrimix
