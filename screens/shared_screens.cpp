/*
 * Fills the gaps in a game's own table of screens: a complete set is built in one style, and each
 * row that the game left without a maker is copied from it.
 */
#include "screens/shared_screens.h"

#include <algorithm>

namespace merrimix {
namespace {

/// The mean of the grades that the levels have earned, rounded towards the worse; the best where
/// no level grades.
int meanOfGrades(const Statics& statics) {
    const auto graded = std::ranges::count_if(statics.grades, [](int grade) { return grade > 0; });
    // Adding `graded - 1` rounds the division up: a `starCount` of 5 over 3 graded levels gives (5
    // + 2) / 3 = 2.
    return graded == 0 ? 1 : static_cast<int>((statics.starCount + graded - 1) / graded);
}

}  // namespace

ScreenTable sharedScreens(const ButtonStyle& style, ScreenTable own) {
    const ScreenTable shared{
        .welcome = screen<Welcome>({"start-screen", style}),
        .instruction = screen<Instruction>({"instruction-screen", style}),
        .creditScreen = screen<CreditScreen>({"credit-screen", style}),
        .setting = screen<SettingScreen>({"setting-screen", style}),
        .tutorial = tutorialScreen({"tutorial-screen", style}, [](const Statics&) { return Frame(1); }),
        .pauseScreen = screen<PauseScreen>({"pause-screen", style}),
        .exitScreen = screen<ExitScreen>({"exit-screen", style}),
        .youWin = screen<YouWin>({"you-win-screen", style}, Rating{meanOfGrades}),
        .youLose = screen<YouLose>({"you-lose-screen", style}),
    };
    // The test is on `make` alone, so a row that has only a symbol is replaced whole.
    for (const ScreenKind& kind : kScreenKinds)
        if (!(own.*kind.row).make) own.*kind.row = shared.*kind.row;
    return own;
}

}  // namespace merrimix
