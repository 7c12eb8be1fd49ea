#include <gmock/gmock.h>

#include "play/story_level.h"
#include "tools/rehearse/driver.h"

namespace merrimix {
namespace {

constexpr StoryRules kRules{.levelTime = 60,
                            .bubbleDelay = 1,
                            .happyPause = 1,
                            .barRise = {.length = 1, .step = 1},
                            .bonusPerSecond = 1};

/// A story level on the least game's scene, whose tick notes the parts that it can see run: the happy
/// pause and the sequence each end on the first tick, and the level's own steps.
class NotedLevel : public StoryLevel {
public:
    NotedLevel(Game& game, const std::function<void(NotedLevel&)>& differs)
        : StoryLevel(game, "Step1_Sample", kRules) {
        happyPause.after(1, note("pause"));
        sequence.after(1, note("sequence"));
        addStep(after(Beat::Display), note("a"));
        addStep(after(Beat::Display), note("b"));
        addStep(before(Beat::Clock), note("c"));
        addStep(after(Beat::Moods), note("z"));
        differs(*this);
    }

    std::function<void()> note(std::string what) {
        return [this, what] { notes += what + " "; };
    }

    using StoryLevel::addCheck;
    using StoryLevel::holdBeat;
    using StoryLevel::moveBeat;

    std::string notes;
};

TEST(StoryTick, RunsEveryPartInTheUsualOrderButWhereTheLevelSaysItDiffers) {
    Driver driver;
    driver.open("Sample");
    const struct {
        const char* differs;
        std::function<void(NotedLevel&)> says;
        const char* heard;
    } rows[] = {
        {"nothing", [](NotedLevel&) {}, "a b c pause sequence z "},
        {"the sequence before the pause",
         [](NotedLevel& level) { level.moveBeat(Beat::Sequence, before(Beat::Pauses)); },
         "a b c sequence pause z "},
        {"the pause after the last part",
         [](NotedLevel& level) { level.moveBeat(Beat::Pauses, after(Beat::Moods)); },
         "a b c sequence z pause "},
        {"a pause held", [](NotedLevel& level) { level.holdBeat(Beat::Pauses, [] { return true; }); },
         "a b c sequence z "},
        {"a check that ends the tick",
         [](NotedLevel& level) { level.addCheck(after(Beat::Clock), [] { return false; }); }, "a b c "},
    };
    for (const auto& row : rows) {
        const auto level = std::make_shared<NotedLevel>(driver.game(), row.says);
        level->onEnter();
        EXPECT_EQ(level->notes, row.heard) << row.differs;
    }
}

}  // namespace
}  // namespace merrimix
