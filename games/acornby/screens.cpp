/*
 * Sets up the screens around the levels and the frame scripts of the clips on them. screenTable
 * gives the shared screens this game's symbols, button style and extra buttons, and screenScripts
 * ties clip frames to sounds and links. The welcome screen needs both: its init starts the
 * animation, whose script plays the laugh.
 */
#include "games/acornby/screens.h"

#include "games/acornby/acornby.h"
#include "games/acornby/sounds.h"
#include "screens/hud.h"
#include "screens/links.h"
#include "screens/shared_screens.h"

namespace merrimix::acornby {
namespace {

/// Quindle laughs on the title screen, from the start each time that it shows.
class Welcome_Acornby : public Welcome {
public:
    using Welcome::Welcome;

    void init() override { child("animBaby").gotoAndPlay(2); }
    // The laugh loops from frame 12 and its clip stops it at frame 45. Left between the two, the
    // screen has to stop it itself, and the rewind makes the next show start afresh.
    void leave() override {
        child("animBaby").gotoAndStop(1);
        sound.stopSound(SOUND_LAUGH);
    }
};

// Buttons take a plain function on Game, hence the cast; it is unchecked, so these buttons belong
// only on Acornby's screens.
void moreGames(Game& game) {
    static_cast<Acornby&>(game).playMoreGames();
}

void addGames(Game& game) {
    static_cast<Acornby&>(game).addMoreGames();
}

}  // namespace

ScreenTable screenTable() {
    const ButtonStyle style{Pointer::Press, SOUND_CLICK};
    const Button social = linkButton("button_FB", {Link::PortalSocial});
    const Button more{"nivapo", moreGames, kNoSound};
    const Button add{"BtnAddGame", addGames};
    const ResultRules rules{.returnAfter = 120};
    return sharedScreens(
        style, {
                   .welcome = screen<Welcome_Acornby>({"Welcome_Acornby", style, {social, more, add}}),
                   .instruction = screen<Instruction>({"Instruction_Acornby", style}),
                   .creditScreen = screen<CreditScreen>({"CreditScreen_Acornby", style}),
                   .tutorial = tutorialScreen({"Tutorial_Acornby", style, {social, more}}),
                   .pauseScreen = screen<PauseScreen>({"PauseScreen_Acornby", style, {social, more}}),
                   .youWin = screen<YouWin>({"YouWin_Acornby", style, {social, more, add}},
                                            Rating{meanGrade(4)}, rules),
                   .youLose = screen<YouLose>({"YouLose_Acornby", style, {social, more, add}}, rules),
               });
}

void screenScripts(Scripts& clip) {
    using namespace cue;
    pauseButton(clip("Mc_pausebutton_234"));
    familyLogo(clip("QDLogo_84"));
    clip("moregames_Acornby").at(2, stop, linksTo({Link::MoreGames}));
    clip("Mc_add2_1076").at(1, linksTo({Link::Game, "QDReelmere"}));
    clip("Symbol1copy5_1074").at(1, linksTo({Link::Game, "QDSuddleby"}));
    // A thought that pops up once and stays, wherever a scene places one.
    clip("Symbol62st1copy_192").at(10, stop, [](Clip& bubble) { bubble.setInput(false); });
    // Frame 1 holds the clip still until it is played from frame 2.
    clip("forwelcomescr_1058")
        .at(1, stop)
        .at(12, call([](Game& game) { game.sound.playSound(SOUND_LAUGH); }))
        .at(45, call([](Game& game) { game.sound.stopSound(SOUND_LAUGH); }))
        .at(46, stop);
}

}  // namespace merrimix::acornby
