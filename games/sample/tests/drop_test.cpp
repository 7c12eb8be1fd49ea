/*
 * Tests what a story level does with the thing in the hand: where a drop is right, which copy an
 * item gives, which presses reach the level, and what happens when the scene names leave parts
 * out. The fixture opens the sample game through a Driver, puts its own PlacingLevel on the stage
 * and sends presses straight to onDown. That level notes drops and taps in two vectors, while its
 * keeps flag decides the fate of a misplaced copy. Driver ticks move the pointer and the glide
 * home; where a test needs the level's own tick, it calls onEnter itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/game.h"
#include "play/story_level.h"
#include "stage/stage.h"
#include "stage/symbol.h"
#include "tools/rehearse/driver.h"

namespace merrimix {
namespace {

// The least game's scene, read as one with no bar and no cursor of its own.
constexpr SceneNames kBare{.cursor = {}, .bar = {}};
// The names field points at kBare and copies nothing, so kBare has to live as long as these rules
// do; both are constants of the namespace.
constexpr StoryRules kRules{.levelTime = 60,
                            .bubbleDelay = 1,
                            .happyPause = 1,
                            .barRise = {.length = 1, .step = 1},
                            .bonusPerSecond = 1,
                            .effects = {},
                            .names = &kBare};

/// A level that answers every drop by the place where it falls: the left half of the stage fits.
class PlacingLevel : public StoryLevel {
public:
    explicit PlacingLevel(Game& game) : StoryLevel(game, "Step1_Sample", kRules) {
        answerByPlace(
            [this](Point point) {
                // Noted before it is judged, so misses count too: two misses and one fit leave
                // three points in the first test.
                placedAt.push_back(point);
                // Emptying the hand is how the level says that the drop was right. A press at x =
                // 100 is left of 400 and puts the copy down; one at x = 600 leaves it held, and
                // the second callback then settles whether it stays in the hand.
                if (point.x < 400) carrying.release();
            },
            [this] { return keeps; });
        onAnyTap([this](const PointerEvent& event) { tapped.push_back(event.name); });
    }

    using StoryLevel::carriedAsItLooks;
    using StoryLevel::carrying;
    using StoryLevel::needs;
    using StoryLevel::pickUp;
    using StoryLevel::refusePauseWhile;
    using StoryLevel::stackItem;
    using StoryLevel::updateScoreBar;

    std::vector<Point> placedAt;
    std::vector<std::string> tapped;
    // False sends a misplaced copy gliding home; true leaves it in the hand for another try.
    bool keeps = false;
};

class StoryPlaces : public testing::Test {
protected:
    // The members are built before this body runs, so the level already exists when it joins the
    // stage.
    StoryPlaces() { driver.stage().root().addChild(level); }

    // The press names the level itself as its target, not a clip in it, which is why the tap test
    // expects to find level->name in the notes.
    void pressAt(Point point) {
        driver.stage().pointer().move(point);
        driver.tick();  // which brings the pointer there
        level->onDown({Pointer::Press, *level, level->name, point});
    }

    /// A clip of three frames, put in the level at that point.
    Clip& threeFrames(const char* name, Point at) {
        auto symbol = std::make_shared<Symbol>();
        symbol->name = name;
        symbol->frames = 3;
        symbol->hit = Rect::around({0, 0}, 40, 40);
        auto clip = std::make_shared<Clip>(driver.stage(), symbol);
        clip->name = name;
        clip->moveTo(at);
        level->addChild(clip);
        // The level shares ownership of the clip by now, so the reference stays good after the
        // local pointer is gone.
        return *clip;
    }

    /// Drops what is carried where it does not fit, and waits for it to glide home.
    void dropWrong() {
        // x = 600 lies right of the 400 line, so it never fits. The wait relies on keeps being
        // false: with a copy kept in the hand, the loop would only run out its 50 ticks.
        pressAt({600, 100});
        for (int tick = 0; tick < 50 && level->carrying.any(); ++tick) driver.tick();
    }

    // Declared before the level because the level's initialiser uses it, and so destroyed after
    // the level.
    Driver driver;
    // The game has to be open before driver.game() can give the level something to be built on, so
    // one initialiser does both in that order.
    std::shared_ptr<PlacingLevel> level = [this] {
        driver.open("Sample");
        return std::make_shared<PlacingLevel>(driver.game());
    }();
    Clip& teddy = level->child("teddy");
};

// Takes one level through the three ends of a drop: a miss that glides home, a miss that is kept,
// and a fit.
TEST_F(StoryPlaces, ADropThatNoRuleAnswersIsRightWhereTheLevelPutsItDownAndWrongElsewhere) {
    level->pickUp(teddy);
    pressAt({600, 100});
    ASSERT_EQ(level->placedAt.size(), 1u);
    EXPECT_EQ(level->placedAt[0].x, 600);
    EXPECT_TRUE(level->carrying.returning()) << "where it does not fit, it glides home";
    for (int tick = 0; tick < 50 && level->carrying.any(); ++tick) driver.tick();
    EXPECT_TRUE(teddy.shown());

    level->keeps = true;
    level->pickUp(teddy);
    pressAt({600, 100});
    EXPECT_TRUE(level->carrying.holds("Dteddy") && !level->carrying.returning()) << "kept in the hand";

    // Nothing is picked up again here: the copy kept from the last press is the one put down.
    pressAt({100, 100});
    EXPECT_FALSE(level->carrying.any());
    EXPECT_FALSE(teddy.shown()) << "put down where it fits";
    EXPECT_EQ(level->placedAt.size(), 3u);
}

TEST_F(StoryPlaces, AnItemGivesTheCopyTheLevelNamesAndTakesItBackAsItGaveIt) {
    // A pile moves on one frame for each thing taken, so the plate goes from 1 to 2 when picked
    // from and back to 1 when the candy returns.
    Clip& plate = threeFrames("plate", {500, 300});
    // The piles refer to their copy by name, so a clip of this name has to be in the level before
    // anything is picked up. The plate and the bowl share it.
    threeFrames("Dcandy", {-100, -100});
    level->stackItem("plate", "Dcandy");
    level->pickUp(plate);
    EXPECT_TRUE(level->carrying.holds("Dcandy"));
    EXPECT_TRUE(plate.shown());
    EXPECT_EQ(plate.currentFrame(), 2) << "one thing fewer on the pile";
    dropWrong();
    EXPECT_EQ(plate.currentFrame(), 1) << "back on the pile";
    EXPECT_TRUE(plate.shown());

    Clip& bowl = threeFrames("bowl", {500, 400});
    level->stackItem("bowl", "Dcandy", true);
    // Frame 2 of 3 stands for the last thing on the pile. Taking it leaves the bowl empty on frame
    // 3, and the true passed above makes an empty pile stop taking presses.
    bowl.gotoAndStop(2);
    level->pickUp(bowl);
    EXPECT_FALSE(bowl.takesInput) << "empty, it takes no presses";
    EXPECT_TRUE(plate.takesInput) << "a pile that is not said to empty keeps them";
    dropWrong();
    EXPECT_EQ(bowl.currentFrame(), 2);
    EXPECT_TRUE(bowl.takesInput) << "one is back on it";

    Clip& cup = threeFrames("cup", {500, 200});
    Clip& copy = threeFrames("Dmug", {-100, -100});
    level->carriedAsItLooks("cup", "Dmug");
    // New clips start on frame 1, so a copy that shows frame 3 can only have got it from the cup.
    cup.gotoAndStop(3);
    level->pickUp(cup);
    EXPECT_TRUE(level->carrying.holds("Dmug"));
    EXPECT_EQ(copy.currentFrame(), 3) << "carried as it looks";
    EXPECT_FALSE(cup.shown());
    dropWrong();
    EXPECT_TRUE(cup.shown());
    EXPECT_EQ(cup.currentFrame(), 3);

    // The teddy has no rule of its own in this level, so the usual one holds: the copy is called D
    // followed by the item's name.
    level->pickUp(teddy);
    EXPECT_TRUE(level->carrying.holds("Dteddy")) << "any other item gives its own copy";
    EXPECT_FALSE(teddy.shown());
}

// The count of taps tells the story: 1 after a press with an empty hand, still 1 after a miss that
// stays in the hand, and 2 after the fitting press, because the drop is settled before the tap is
// considered.
TEST_F(StoryPlaces, APressThatNoTapAnswersGoesToTheLevelOnlyWithNothingLeftInHand) {
    pressAt({100, 100});
    EXPECT_EQ(level->tapped, std::vector<std::string>{level->name});
    level->keeps = true;
    level->pickUp(teddy);
    pressAt({600, 100});
    EXPECT_EQ(level->tapped.size(), 1u) << "still in the hand";
    pressAt({100, 100});
    EXPECT_EQ(level->tapped.size(), 2u) << "the press that puts one thing down may pick up the next";
}

TEST_F(StoryPlaces, ThePauseButtonDoesNothingWhileTheLevelRefusesIt) {
    bool refused = true;
    // The callback reads the local flag by reference, so changing the flag is enough to change the
    // answer at the next press.
    level->refusePauseWhile([&] { return refused; });
    Clip& button = level->child("btnPause");
    const auto pressPause = [&] {
        level->onDown({Pointer::Press, button, button.name, button.bounds().centre()});
    };
    pressPause();
    EXPECT_EQ(button.currentFrame(), 1) << "not pressed";
    refused = false;
    pressPause();
    EXPECT_EQ(button.currentFrame(), 2) << "pressed, as the pause screen comes";
}

TEST_F(StoryPlaces, AScenesLackOfABarOrCursorIsNeitherNeededNorTouched) {
    const std::vector<std::string> needed = level->needs();
    for (const char* optional : {"gameBar", "bigHand"})
        EXPECT_EQ(std::ranges::count(needed, optional), 0) << optional;
    // The scene does have a gameBar, and that is what lets the test see it left alone: its frame
    // is the same after a score update and five ticks of the level.
    Clip& gameBar = level->child("gameBar");
    const int frame = gameBar.currentFrame();
    level->updateScoreBar();
    for (int tick = 0; tick < 5; ++tick) level->onEnter();
    EXPECT_EQ(gameBar.currentFrame(), frame);
}

// A screen played like a level, as a map: no pause button, score, clock or box of its own.
constexpr SceneNames kScreen{
    .cursor = {}, .pauseButton = {}, .clockText = {}, .bar = {}, .scoreText = {}, .levelUpBox = {}};
// One second is short on purpose here: a clock that ran would be out long before the test stops
// ticking.
constexpr StoryRules kScreenRules{.levelTime = 1,
                                  .bubbleDelay = 1,
                                  .happyPause = 1,
                                  .barRise = {.length = 1, .step = 1},
                                  .bonusPerSecond = 1,
                                  .effects = {},
                                  .names = &kScreen};

TEST(StoryScreen, AScreenWithNoPauseButtonScoreOrClockNeedsNoneAndIsNeverTimedOut) {
    Driver driver;
    driver.open("Sample");
    struct Screen : StoryLevel {
        explicit Screen(Game& game) : StoryLevel(game, "Step1_Sample", kScreenRules) {
            sequence.after(40, [this] { storyRan = true; });
        }
        using StoryLevel::needs;
        // Only notes the call, in place of whatever the base would do when time is up.
        void timeOut() override { timedOut = true; }
        bool storyRan = false, timedOut = false;
    };
    const auto screen = std::make_shared<Screen>(driver.game());
    // With all the names in kScreen left empty, the hand is the one part that the level still asks
    // for.
    EXPECT_THAT(screen->needs(), testing::ElementsAre("hand1"));
    Clip& text = screen->child("txtTime");
    const std::string shown = text.text();
    Clip& pause = screen->child("btnPause");
    screen->onDown({Pointer::Press, pause, "", pause.bounds().centre()});  // unnamed artwork
    EXPECT_EQ(pause.currentFrame(), 1) << "the pause button is not the screen's";
    // 75 ticks are three seconds at 25 a second: past the 40 that the story step waits for, and
    // three times the second on the clock.
    for (int tick = 0; tick < 3 * 25; ++tick) screen->onEnter();
    EXPECT_TRUE(screen->storyRan) << "the rest of the tick runs";
    EXPECT_FALSE(screen->timedOut) << "its one second never runs out";
    EXPECT_EQ(text.text(), shown) << "nor does it show on a text of the scene";
}

}  // namespace
}  // namespace merrimix
