#include "games/chimeborn/screens.h"

#include "games/chimeborn/sounds.h"
#include "games/chimeborn/step.h"
#include "screens/hud.h"
#include "screens/links.h"
#include "screens/shared_screens.h"

namespace merrimix::chimeborn {
namespace {

// Its levels give 3 stars for the best run; the face is the best from a mean of two stars up.
int gameRating(const Statics& statics) {
    const double mean = statics.starCount == 0 ? 1 : statics.starCount / 4.0;
    return mean >= 2 ? 1 : mean > 1 ? 2 : 3;
}

}  // namespace

ScreenTable screenTable() {
    const ButtonStyle style{Pointer::Press, SOUND_CLICK};
    const Button close{"btnClose", &Game::askToClose};
    return sharedScreens(
        style, {
                   .welcome = screen<Welcome>({"Welcome_Chimeborn", style}),
                   .instruction = screen<Instruction>({"Instruction_Chimeborn", style}),
                   .creditScreen = screen<CreditScreen>({"CreditScreen_Chimeborn", style}),
                   .tutorial = tutorialScreen({"Tutorial_Chimeborn", style}),
                   .pauseScreen = screen<PauseScreen>({"PauseScreen_Chimeborn", style}),
                   .youWin = screen<YouWin>({"YouWin_Chimeborn", style, {close}}, Rating{gameRating}),
                   // Its buttons answer as the finger lifts. Play Again leads to the welcome
                   // screen, as on the other games' lose screens.
                   .youLose = screen<YouLose>({"YouLose_Chimeborn", {Pointer::Click, SOUND_CLICK}, {close}}),
               });
}

void screenScripts(Scripts& clip) {
    using namespace cue;
    pauseButton(clip("Mc_pausebuttoncopy_Chimeborn"));
    familyLogo(clip("QDLogo_Chimeborn"));
    Step_Chimeborn::sharedScripts(clip);
    clip("moregames_Chimeborn").at(2, stop, linksTo({Link::MoreGames}));
    clip("Symbol1_794").at(1, linksTo({Link::Game, "QDVerdanet"}));
    clip("Symbol3_796").at(1, linksTo({Link::Game, "QDBreezlet"}));
}

}  // namespace merrimix::chimeborn
