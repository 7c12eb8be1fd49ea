/*
 * Tests when the place that belongs to a request is ringed or lit. RingedLevel adds a spot of its
 * own to the sample's scene and one rule that ties it to Quindle's request, and each test opens it
 * with different RingWays. The tests drive the bubble by hand with askNow, takeDown and answered,
 * and read the spot only after a tick, which runs the stage first and the level second.
 */
#include <gtest/gtest.h>

#include "flow/game.h"
#include "play/story_level.h"
#include "stage/stage.h"
#include "stage/symbol.h"
#include "tools/rehearse/driver.h"

namespace merrimix {
namespace {

constexpr StoryRules kRules{.levelTime = 60,
                            .bubbleDelay = 1,
                            .happyPause = 1,
                            .barRise = {.length = 1, .step = 1},
                            .bonusPerSecond = 1,
                            .effects = {}};
constexpr MoodStep kSteps[] = {{"normal", "tense"}};
// Waiting and upset share the one step, and the empty list gives no mood a sound.
const Temper kCalm{kSteps, kSteps, {}};
constexpr Glow kLit{{255, 203, 69}, 10};

/// The parlour with a spot on the floor, ringed as the level's rules say while Quindle asks for her teddy
/// to be put there.
class RingedLevel : public StoryLevel {
public:
    RingedLevel(Game& game, RingWays ways)
        : StoryLevel(game, "Step1_Sample", kRules), quindle(addAsker("bubble", kCalm, 1000)) {
        auto symbol = std::make_shared<Symbol>();
        symbol->name = "spot";
        symbol->frames = 1;
        auto spot = std::make_shared<Clip>(stage(), symbol);
        // The rule below refers to the spot by name, so the clip is named and put into the level
        // first.
        spot->name = "spot";
        addChild(spot);
        // The row reads: who asks, what she asks for, the place to ring, and the copy that is
        // carried there.
        ringWhileAsked({{quindle, "wantTeddy", "spot", "Dteddy"}}, ways);
    }

    using StoryLevel::carrying;
    Asker& quindle;
};

class PlaceRing : public testing::Test {
protected:
    // Needs the game to be open already, which the fixture's constructor sees to.
    std::shared_ptr<RingedLevel> open(RingWays ways) {
        auto level = std::make_shared<RingedLevel>(driver.game(), ways);
        driver.stage().root().addChild(level);
        level->quindle.bubble.close();  // shut, as the level's start leaves it
        return level;
    }
    /// A tick of the stage, and one of the level's own.
    void tick(RingedLevel& level) {
        driver.tick();
        level.onEnter();
    }
    void untilResting(RingedLevel& level) {
        // The limit of 100 ticks turns a bubble that never rests into a failed assertion instead
        // of an endless loop. A fatal assertion leaves only this helper, so the calling test still
        // goes on.
        for (int ticks = 0; ticks < 100 && !level.quindle.bubble.resting(); ++ticks) tick(level);
        ASSERT_TRUE(level.quindle.bubble.resting());
    }

    PlaceRing() { driver.open("Sample"); }

    Driver driver;
};

// Under the default reading either of two things shows the spot: the bubble with the request in
// it, or the copy in the hand. The test sets up each without the other, then takes both away.
TEST_F(PlaceRing, ByThePictureShowsFromTheBubbleOpeningAndWhileTheCopyIsCarriedThere) {
    const auto level = open({});
    Clip& spot = level->child("spot");
    tick(*level);
    EXPECT_FALSE(spot.visible) << "nothing asked";

    level->quindle.bubble.askNow("wantTeddy");
    tick(*level);
    EXPECT_TRUE(spot.visible) << "the bubble opens on it";

    level->quindle.bubble.takeDown();  // as when what she asks for is lifted
    tick(*level);
    EXPECT_FALSE(spot.visible) << "neither the bubble nor the copy shows it";
    level->carrying.take(level->child("Dteddy"));
    tick(*level);
    EXPECT_TRUE(spot.visible) << "the copy is carried there";

    level->carrying.release();
    level->quindle.answered();
    tick(*level);
    EXPECT_FALSE(spot.visible) << "answered";
}

// Under this reading the request counts, not its picture: the spot waits for the bubble to rest,
// then outlasts the bubble until the request is answered.
TEST_F(PlaceRing, WhileAskedShowsOnlyOnceTheBubbleRestsOnTheRequest) {
    const auto level = open({.reading = RingWays::WhileAsked});
    Clip& spot = level->child("spot");
    level->quindle.bubble.askNow("wantTeddy");
    tick(*level);
    // Makes sure that the bubble really is still opening, without which the next line would prove
    // nothing.
    ASSERT_FALSE(level->quindle.bubble.resting());
    EXPECT_FALSE(spot.visible) << "the bubble is still opening";
    untilResting(*level);
    EXPECT_TRUE(spot.visible);

    level->quindle.bubble.takeDown();  // as when she is lifted to be carried there
    tick(*level);
    EXPECT_TRUE(spot.visible) << "her request stands";
    level->quindle.answered();
    tick(*level);
    EXPECT_FALSE(spot.visible) << "answered";
}

// With a glow the spot's visibility says nothing about the request: it stays shown throughout, and
// the glow alone comes and goes, ending as the default Glow.
TEST_F(PlaceRing, AGlowLightsThePlaceItselfAndLeavesItShown) {
    const auto level = open({.glow = kLit});
    Clip& spot = level->child("spot");
    level->quindle.bubble.askNow("wantTeddy");
    tick(*level);
    EXPECT_EQ(spot.glow, kLit);
    EXPECT_TRUE(spot.visible);
    level->quindle.answered();
    tick(*level);
    EXPECT_EQ(spot.glow, Glow{});
    EXPECT_TRUE(spot.visible);
}

}  // namespace
}  // namespace merrimix
