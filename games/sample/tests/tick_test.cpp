/*
 * Tests the order of a story level's tick, and the sounds that depend on it, by calling onEnter
 * directly. NotedLevel hangs small steps on the beats, each adding a word to one string, so a
 * tick's order can be read off as text. A callback passed to its constructor lets a test rearrange
 * the beats before the first tick. The sound tests play effects by the sample's own numbers and
 * ask the driver's audio what is sounding.
 */
#include <gmock/gmock.h>

#include "flow/game.h"
#include "play/story_level.h"
#include "tools/rehearse/driver.h"
#include "tools/rehearse/sounding.h"

namespace merrimix {
namespace {

// These have to match the sample's Sound enum, which counts from 0: click 0, drop 1, watch 2,
// tensed 3, sob 4, laugh 5.
constexpr int kSob = 4, kLaugh = 5;  // the least game's "quindle-sob" and "quindle-laugh", both loops
constexpr EffectName kEffects[] = {{"laugh", kLaugh}};
constexpr StoryRules kRules{.levelTime = 60,
                            .bubbleDelay = 1,
                            .happyPause = 1,
                            .barRise = {.length = 1, .step = 1},
                            .bonusPerSecond = 1,
                            .effects = kEffects};

/// A story level on the least game's scene, whose tick notes the parts that it can see run: the happy
/// pause and the sequence each end on the first tick, and the level's own steps.
class NotedLevel : public StoryLevel {
public:
    NotedLevel(Game& game, const std::function<void(NotedLevel&)>& differs)
        : StoryLevel(game, "Step1_Sample", kRules) {
        // A delay of 1 is used up by the first tick, so the words pause and sequence turn up in
        // that tick's notes and in no later one.
        happyPause.after(1, note("pause"));
        sequence.after(1, note("sequence"));
        // Two steps in the same place, to show that they run in the order in which they were
        // added.
        addStep(after(Beat::Display), note("a"));
        addStep(after(Beat::Display), note("b"));
        addStep(before(Beat::Clock), note("c"));
        addStep(after(Beat::Moods), note("z"));
        // Called last, when the usual steps are in place, so a step that a test adds after Display
        // comes behind a and b.
        differs(*this);
    }

    std::function<void()> note(std::string what) {
        // The word is copied into the closure, but the level is held by pointer, so the closure
        // must not outlive the level.
        return [this, what] { notes += what + " "; };
    }

    using StoryLevel::addCheck;
    using StoryLevel::addTimer;
    using StoryLevel::afterHappyPause;
    using StoryLevel::carrying;
    using StoryLevel::holdBeat;
    using StoryLevel::moveBeat;
    using StoryLevel::silentWhileCarried;

    std::string notes;
};

// In the last row the check returns false just after the clock, which ends the tick there: c
// stands before the clock and is heard, while the pause, the sequence and z never get their turn.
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
        // Each row gets a new level, since moved beats and gathered notes would otherwise carry
        // over into the next row.
        const auto level = std::make_shared<NotedLevel>(driver.game(), row.says);
        level->onEnter();
        EXPECT_EQ(level->notes, row.heard) << row.differs;
    }
}

// With a count of 2 the timer is heard in the second tick alone. The four ticks read: a b c pause
// sequence z, then a b t c z, then a b c z twice.
TEST(StoryTick, ATimerRunsOnceOnTheTickThatReachesItsCountInItsPlace) {
    Driver driver;
    driver.open("Sample");
    const auto level = std::make_shared<NotedLevel>(
        driver.game(), [](NotedLevel& level) { level.addTimer(after(Beat::Display), 2, level.note("t")); });
    for (int tick = 0; tick < 4; ++tick) level->onEnter();
    EXPECT_EQ(level->notes, "a b c pause sequence z a b t c z a b c z a b c z ");
}

TEST(StoryTick, ACarriedCharactersVoiceIsSilentOnlyWhileHerCopyIsCarried) {
    Driver driver;
    driver.open("Sample");
    const auto level = std::make_shared<NotedLevel>(
        driver.game(), [](NotedLevel& level) { level.silentWhileCarried("Dteddy", {kLaugh}); });
    Clip& teddy = level->child("Dteddy");
    SoundController& sound = driver.game().sound;
    // Starts both loops, runs one tick of the level and then listens, so that a silence kept up by
    // the tick has had its turn. The sob is there for comparison: it must sound on while the laugh
    // is held silent.
    const auto heard = [&] {
        sound.playSound(kLaugh);
        sound.playSound(kSob);
        level->onEnter();
        return driver.audio.sounding();
    };

    EXPECT_THAT(heard(), sounding("quindle-laugh")) << "nothing is carried";
    level->carrying.take(teddy);
    EXPECT_THAT(heard(), testing::AllOf(testing::Not(sounding("quindle-laugh")), sounding("quindle-sob")));
    level->carrying.release();
    EXPECT_THAT(heard(), sounding("quindle-laugh")) << "put down";
}

TEST(StoryTick, AnEffectHeardThroughTheHappyPauseStopsAsItEndsBeforeTheStoryGoesOn) {
    Driver driver;
    driver.open("Sample");
    const auto level = std::make_shared<NotedLevel>(driver.game(), [](NotedLevel&) {});
    // Starts as true, so the test also fails if the callback is never run.
    bool laughedOn = true;
    level->afterHappyPause({"laugh"}, [&] {
        // The two negatives cancel out: the flag becomes true if the laugh is still sounding when
        // the story goes on.
        laughedOn = !testing::Value(driver.audio.sounding(), testing::Not(sounding("quindle-laugh")));
    });
    EXPECT_THAT(driver.audio.sounding(), sounding("quindle-laugh"));
    // The rules set the pause to 1, so a single tick ends it and runs the callback.
    level->onEnter();
    EXPECT_FALSE(laughedOn);
}

TEST(StoryTick, NextSoundsOnceAsThePointerComesOverItOnlyWhereTheGamesRowGivesASound) {
    Driver driver;
    driver.open("Sample");
    struct Boxed : StoryLevel {
        Boxed(Game& game, int hover) : StoryLevel(game, "Step1_Sample", kRules, {}, {.hover = hover}) {}
    };
    for (const int hover : {kNoSound, kLaugh}) {
        SCOPED_TRACE(hover);
        const auto level = std::make_shared<Boxed>(driver.game(), hover);
        const auto over = [&](const char* name) {
            level->onMove({Pointer::Move, *level, name, {}});
            return driver.audio.sounding();
        };
        const auto silent = testing::Not(sounding("quindle-laugh"));
        if (hover == kNoSound) {
            EXPECT_THAT(over("btnNext"), silent);
            continue;
        }
        EXPECT_THAT(over("btnNext"), sounding("quindle-laugh"));
        // Stopped by hand, so that a laugh heard after this can only be a new one.
        driver.game().sound.stopSound(kLaugh);
        EXPECT_THAT(over("btnNext"), silent) << "once, until the pointer has left something";
        level->onOut({Pointer::Out, *level, "btnNext", {}});
        EXPECT_THAT(over("btnNext"), silent) << "leaving Next alone lets it ring out";
        // Leaving the teddy, unlike leaving Next, makes the sound ready again, and the next move
        // over the button plays it.
        level->onOut({Pointer::Out, *level, "teddy", {}});
        EXPECT_THAT(over("btnNext"), sounding("quindle-laugh"));
    }
}

}  // namespace
}  // namespace merrimix
