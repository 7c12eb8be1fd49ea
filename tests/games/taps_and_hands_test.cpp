#include <gmock/gmock.h>

#include <ostream>

#include "tools/rehearse/hand_aim.h"
#include "tools/rehearse/tap_pictures.h"

namespace merrimix {
namespace {

using testing::IsEmpty;

/// What a whole walk of a game must show of its taps.
struct TapRow {
    const char* game;
    int atLeast;  ///< taps made under a tapping finger: fewer means the walk no longer sees the pictures
    /// Whether every tap also shows, after the golden arrow, what it makes; where not, the game keeps taps
    /// drawn as the one tapped alone, and only the marks of a carry are held against it.
    bool showsWhatEachMakes;
};

std::ostream& operator<<(std::ostream& out, const TapRow& row) {
    return out << row.game;
}

const TapRow kTaps[] = {
    {"Tinselby", 15, false}, {"Crumbleton", 15, true}, {"Chimeborn", 2, true},  {"Spookfair", 10, false},
    {"Snowvale", 10, true},  {"Moonhollow", 20, true}, {"Batwicker", 5, true},  {"Confettix", 15, true},
    {"Acornby", 10, true},   {"Maizefield", 15, true}, {"Grimspire", 20, true},
};

// Every tap that a bubble asks for shows the finger on the one tapped as the scene shows it and, after the
// golden arrow, what the tap makes (a finger alone left open what a tap does: the oven alone under it read as
// a drag of the tray into it, her yawning by her bed as her to be carried there); and none is drawn as a
// carry: no carry's arrow or bow beside the finger, nor over a thing to be tapped where no finger shows.
class Taps : public testing::TestWithParam<TapRow> {};

TEST_P(Taps, ShowWhatTheyMakeAndNoneIsDrawnAsACarry) {
    const TapRow& row = GetParam();
    Driver driver;
    const TapPictures found = picturesOfTheTaps(driver, row.game);
    EXPECT_GE(found.taps, row.atLeast);
    if (row.showsWhatEachMakes) {
        EXPECT_THAT(found.withoutWhatItMakes, IsEmpty());
    }
    EXPECT_THAT(found.withACarryMark, IsEmpty());
    EXPECT_THAT(found.aloneUnderACarry, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Games, Taps, testing::ValuesIn(kTaps),
                         [](const auto& row) { return row.param.game; });

/// A game whose hint hand is held against where a child presses and lets go.
struct HandRow {
    const char* game;
    const char* hand;  ///< the hint hand's instance in the game's scenes
};

std::ostream& operator<<(std::ostream& out, const HandRow& row) {
    return out << row.game;
}

const HandRow kHands[] = {
    {"Tinselby", "hand1"},  {"Spookfair", "hand1"}, {"Snowvale", "hand1"},  {"Moonhollow", "hand1"},
    {"Batwicker", "hand1"}, {"Acornby", "hand1"},   {"Maizefield", "hand"}, {"Grimspire", "hand1"},
};

// Wherever the hand points, a child who presses or lets go there, rather than where the walkthrough's zone
// has its middle, reaches the one to be tapped or the place where it goes, and not the furniture, the floor
// or someone beside it: by the snowman the hand pointed below her feet when she was to be tapped, and at the
// farm the hand between grandpa and Quindle fell on neither.
class HintHands : public testing::TestWithParam<HandRow> {};

TEST_P(HintHands, AnswerATapOrADropWhereTheyPoint) {
    const HandRow& row = GetParam();
    Driver driver;
    const HandAim aim = aimOfTheHand(driver, row.game, row.hand);
    EXPECT_GT(aim.checked, 20);
    EXPECT_THAT(aim.missed, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Games, HintHands, testing::ValuesIn(kHands),
                         [](const auto& row) { return row.param.game; });

}  // namespace
}  // namespace merrimix
