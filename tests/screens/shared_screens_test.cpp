/*
 * Runs the small game's levels with the real screens of the shared art, read from disk into the
 * memory files. It checks that a game without screens of its own can be played from the welcome to
 * the end, that a row given by the game replaces the shared one, and that screens left out are
 * reported by check() and logged when asked for, without an exception.
 */
#include "screens/shared_screens.h"

#include <filesystem>

#include "art/looks.h"
#include "platform/disk_files.h"
#include "tests/flow/small_game.h"

namespace merrimix::small {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The small game's levels, with the screens of the shared art.
class SharedScreens : public SmallGameTest {
protected:
    SharedScreens() {
        const std::filesystem::path art = std::filesystem::path(ASSETS) / "art";
        // Subfolders are flattened: a drawing in any folder below the library is filed under its
        // bare name, so the names have to be unique across folders.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(art / "library"))
            if (entry.is_regular_file())
                files.add("art/library/" + entry.path().filename().string(), readFile(entry.path()).value());
        // If the file cannot be read, value() throws and the test fails here, before any screen is
        // missed.
        files.add("art/drawings.pack", readFile(art / "drawings.pack").value());
        // The style is declared further down, yet it is ready: member initialisers run before the
        // constructor's body.
        table.screens = sharedScreens(style);
        looks = artLooks();
    }

    const ButtonStyle style{Pointer::Press, SOUND_CLICK};
};

TEST_F(SharedScreens, AGameWithNoneOfItsOwnCanGoEverywhere) {
    load();
    EXPECT_THAT(module->check(), IsEmpty());
    for (const auto& [button, page] :
         {std::pair{"BtnInstruction", State::Instruction}, {"BtnCredit", State::Credits}}) {
        tap(button);
        EXPECT_EQ(state(), page);
        tap("BtnBack");
        EXPECT_EQ(state(), State::Welcome);
    }
    tap("BtnPlay");
    EXPECT_EQ(state(), State::Tutorial);
    tap("btnStart");
    // Losing the window's focus during a level leads to the pause screen, and btnPlay there takes
    // the game up again.
    stage.signal(Signal::Deactivate);
    EXPECT_EQ(state(), State::Pause);
    tap("btnPlay");
    // The game has two levels, so it takes two wins with a card between them to reach the win
    // screen.
    tap("win");
    tap("btnStart");
    tap("win");
    EXPECT_EQ(state(), State::Win);
    EXPECT_EQ(instance("finalScore").text(), "0");
    game().endLevel(0);
    tap("BtnPlayAgain");
    stage.signal(Signal::Back);
    EXPECT_EQ(state(), State::Exit);
}

TEST_F(SharedScreens, AGameKeepsItsOwnRows) {
    // Only the pause row is given, so the lose screen still comes from the shared art.
    table.screens = sharedScreens(style, {.pauseScreen = screen<PauseScreen>({"Pause", style})});
    EXPECT_EQ(table.screens.pauseScreen.symbol, "Pause");
    EXPECT_EQ(table.screens.youLose.symbol, "you-lose-screen");
}

TEST_F(SharedScreens, CheckNamesEachScreenThatCanBeReachedButIsMissingAndNoneThrows) {
    // Two screens are kept and the other six rows stay empty, which gives the six reports below.
    table.screens = {.welcome = table.screens.welcome, .instruction = table.screens.instruction};
    load();
    EXPECT_THAT(
        module->check(),
        ElementsAre(HasSubstr("small can reach its credits"), HasSubstr("small can reach its tutorial card"),
                    HasSubstr("small can reach its pause screen"),
                    HasSubstr("small can reach its exit screen"), HasSubstr("small can reach its win screen"),
                    HasSubstr("small can reach its lose screen")));
    tap("BtnPlay");
    // Of these four requests three are logged. Deactivating on the welcome asks for no pause
    // screen, so it adds nothing, and the state stays at the welcome throughout.
    stage.signal(Signal::Deactivate);
    stage.signal(Signal::Back);
    tap("BtnCredit");
    EXPECT_EQ(state(), State::Welcome);
    EXPECT_THAT(errors.take(),
                ElementsAre(HasSubstr("small has no tutorial card"), HasSubstr("small has no exit screen"),
                            HasSubstr("small has no credits")));
}

}  // namespace
}  // namespace merrimix::small
