/*
 * Gives the shared game flow this game's screens and the scripts of their clips. screenTable fills
 * the set of shared screens with this game's symbols, buttons and result rules. screenScripts puts
 * stops and links on the logo and advertising clips, then passes the same Scripts object on to
 * DisturbScreen_Crumbleton and taskScripts, so the clips that the tasks share are registered from
 * here as well.
 */
#include "games/crumbleton/screens.h"

#include "games/crumbleton/crumbleton.h"
#include "games/crumbleton/map.h"
#include "games/crumbleton/sounds.h"
#include "games/crumbleton/task.h"
#include "screens/links.h"
#include "screens/shared_screens.h"

namespace merrimix::crumbleton {

ScreenTable screenTable() {
    // Answers on the press and flips under the pointer; the pause screen below brings its own
    // style, which differs only in waiting for the click.
    const ButtonStyle style{.event = Pointer::Press, .sound = SOUND_CLICK, .hoverFlips = true};
    const std::vector<std::string> flipped = {"BtnPlay", "BtnInstruction", "BtnCredit", "BtnMoreGame"};
    // The result screens stay until the child leaves them, and keep the task that was lost.
    const ResultRules stay{.returnAfter = 0, .resetsLevel = false};
    // The division runs when the rating is asked for, not when this table is built, so it uses the
    // stars counted by then.
    const Rating stars{[](const Statics& statics) { return statics.starCount / kTasks; },
                       Rating::Shown::Stars};
    const Button close{"btnClose", &Game::askToClose};
    return sharedScreens(
        style, {
                   .welcome = screen<Welcome>({"Welcome_Crumbleton", style, {close}, flipped}),
                   .instruction = screen<Instruction>({"Instruction_Crumbleton", style, {}, {"BtnBack"}}),
                   .creditScreen = screen<CreditScreen>({"CreditScreen_Crumbleton",
                                                         style,
                                                         {linkButton("button_FB", {Link::PortalSocial})},
                                                         {"BtnBack"}}),
                   .tutorial = tutorialScreen({"Tutorial_Crumbleton", style, {}, {"btnStart"}},
                                              [](const Statics&) { return Frame(1); }),
                   // Its Play answers as the finger lifts.
                   .pauseScreen = screen<PauseScreen>(
                       {"PauseScreen_Crumbleton",
                        {.event = Pointer::Click, .sound = SOUND_CLICK, .hoverFlips = true},
                        {},
                        {"btnPlay"}}),
                   .youWin = screen<YouWin>(
                       {"YouWin_Crumbleton", style, {close}, {"BtnPlayAgain", "BtnMoreGame"}}, stars, stay),
                   .youLose = screen<YouLose>(
                       {"YouLose_Crumbleton", style, {close}, {"BtnPlayAgain", "BtnMoreGame"}}, stay),
               });
}

// Scripts are set by symbol name, and the names must match the symbols exactly.
void screenScripts(Scripts& clip) {
    using namespace cue;
    familyLogo(clip("QDLogo_Crumbleton"));
    clip("btn_recipecopy_271").at(1, stop, linksTo({Link::MoreGames})).at(2, stop);
    clip("img1_267").at(1, linksTo({Link::Game, "QDTinselby"}));
    clip("img2_269").at(1, linksTo({Link::Game, "QDChimeborn"}));
    clip("nivapo_Crumbleton").at(1, stop, linksTo({Link::MoreGames}));
    DisturbScreen_Crumbleton::addScripts(clip);
    taskScripts(clip);
}

}  // namespace merrimix::crumbleton
