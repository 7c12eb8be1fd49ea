/*
 * Supplies the screens around the levels: a table that fits the shared screen types with this
 * game's symbols, and the scripts for buttons and logos in its artwork. One button style, with its
 * pointer and click sound, goes to all the screens in the table, and each entry names the extra
 * buttons it carries. Only the welcome screen has behaviour of its own here, a laugh timed by
 * counting calls.
 */
#include "games/tinselby/screens.h"

#include "games/tinselby/sounds.h"
#include "screens/hud.h"
#include "screens/links.h"
#include "screens/shared_screens.h"

namespace merrimix::tinselby {
namespace {

/// Quindle greets the child with a laugh.
class Welcome_Tinselby : public Welcome {
public:
    using Welcome::Welcome;

    void init() override { child("animBaby").gotoAndPlay(2); }

    // cnt is not reset and the tests are for equality, so the laugh starts once, on the 7th call,
    // and is cut on the 100th. A new screen object counts from 0 again.
    void onEnter() override {
        ++cnt;
        if (cnt == kLaughStarts) sound.playSound(SOUND_LAUGH);
        if (cnt == kLaughEnds) sound.stopSound(SOUND_LAUGH);
    }

private:
    static constexpr int kLaughStarts = 7, kLaughEnds = 100;
    int cnt = 0;
};

}  // namespace

ScreenTable screenTable() {
    const ButtonStyle style{Pointer::Press, SOUND_CLICK};
    const Button social = linkButton("button_FB", {Link::PortalSocial});
    const Button close{"btnClose", &Game::askToClose};
    return sharedScreens(
        style, {
                   .welcome = screen<Welcome_Tinselby>({"Welcome_Tinselby", style, {close}}),
                   .instruction = screen<Instruction>({"Instruction_Tinselby", style, {social}}),
                   .creditScreen = screen<CreditScreen>({"CreditScreen_Tinselby", style, {social}}),
                   .tutorial = tutorialScreen({"Tutorial_Tinselby", style, {social}}),
                   .pauseScreen = screen<PauseScreen>({"PauseScreen_Tinselby", style, {close}}),
                   .youWin = screen<YouWin>({"YouWin_Tinselby", style, {close}}, Rating{meanGrade(4)}),
                   .youLose = screen<YouLose>({"YouLose_Tinselby", style, {close}}),
               });
}

void screenScripts(Scripts& clip) {
    using namespace cue;
    pauseButton(clip("Mc_pausebuttoncopy_467"));
    familyLogo(clip("QDLogo_Tinselby"));
    clip("moregames_183").at(2, stop, linksTo({Link::MoreGames}));
    clip("Symbol1_178").at(1, linksTo({Link::Game, "QDSleetbury"}));
    clip("Symbol2_180").at(1, linksTo({Link::Game, "QDCrumbleton"}));
}

}  // namespace merrimix::tinselby
