/*
 * Builds the table of screens that frame the party and hooks up the clip scripts they use. The
 * buttons are described once and shared between screens, with small functions that pass a press on
 * to the game. The scripts here also serve the party room and the closing banner of the dance, so
 * a change to a banner frame reaches into both.
 */
#include "games/spookfair/screens.h"

#include "games/spookfair/level4/step4.h"
#include "games/spookfair/selection/selection.h"
#include "games/spookfair/sounds.h"
#include "games/spookfair/spookfair.h"
#include "play/level.h"
#include "screens/hud.h"
#include "screens/links.h"
#include "screens/shared_screens.h"

namespace merrimix::spookfair {
namespace {

/// Quindle sits on the title screen drawing a pumpkin, and laughs at it now and then.
class Welcome_Spookfair : public Welcome {
public:
    using Welcome::Welcome;

    // The drawing clip stops itself on frame 1, so it has to be started from frame 2 to run at
    // all.
    void init() override { child("animbaby").gotoAndPlay(2); }
    // Frame 1 both stops the drawing and silences the laugh, which could otherwise be caught
    // between frames 49 and 65.
    void leave() override { child("animbaby").gotoAndStop(1); }
};

// Buttons hand over a plain Game. The cast down holds because this table is used by the
// description of Spookfair itself.
void moreGames(Game& game) {
    static_cast<Spookfair&>(game).playMoreGames();
}

void addGames(Game& game) {
    static_cast<Spookfair&>(game).addMoreGames();
}

}  // namespace

ScreenTable screenTable() {
    const ButtonStyle style{Pointer::Press, SOUND_CLICK};
    const Button social = linkButton("button_FB", {Link::PortalSocial});
    const Button more{"nivapo", moreGames, kNoSound};
    const Button close{"btnClose", &Game::askToClose};
    const Button add{"BtnAddGame", addGames};
    // The card has two faces: page 1 before the costume is won, page 2 once dressChosen is set. It
    // reads the flag when asked, so the flag must be right before the card is shown or foreseen.
    const auto tutorialPage = [](const Statics& statics) {
        return Frame(static_cast<const SpookfairStatics&>(statics).dressChosen ? 2 : 1);
    };
    return sharedScreens(
        style, {
                   .welcome = screen<Welcome_Spookfair>({"Welcome_Spookfair", style, {close, more, add}}),
                   .instruction = screen<Instruction>({"Instruction_Spookfair", style, {social, more}}),
                   .creditScreen = screen<CreditScreen>({"CreditScreen_Spookfair", style, {more}}),
                   .tutorial = tutorialScreen({"Tutorial_Spookfair", style, {social, more}},
                                              Tutorial::Page(tutorialPage)),
                   .pauseScreen = screen<PauseScreen>({"PauseScreen_Spookfair", style, {more}}),
                   .youWin = screen<YouWin>({"YouWin_Spookfair", style, {close, add, more}},
                                            Rating{meanGrade(4)}, ResultRules{.returnAfter = 60}),
                   .youLose = screen<YouLose>({"YouLose_Spookfair", style, {close, add, more}},
                                              ResultRules{.returnAfter = 60}),
               });
}

void screenScripts(Scripts& clip) {
    using namespace cue;
    pauseButton(clip("Mc_pausebuttoncopy_Spookfair"));
    familyLogo(clip("QDLogo_Spookfair"));
    clip("moregames_Spookfair").at(2, stop, linksTo({Link::MoreGames}));
    clip("Symbol79_398").at(1, linksTo({Link::Game, "QDChimeborn"}));
    clip("Symbol78_400").at(1, linksTo({Link::Game, "QDAcornby"}));
    // Makes the action for either end of the laugh, so that the start and the stop name the same
    // sound.
    const auto laugh = [](bool on) {
        return call(
            [on](Game& game) { on ? game.sound.playSound(SOUND_LAUGH) : game.sound.stopSound(SOUND_LAUGH); });
    };
    // The party room's entry in the game table has no scripts of its own, so they must be added
    // here.
    SelectionScreen_Spookfair::addScripts(clip);
    // The greeting banner: in the party room it sets everybody laughing; after the dance it ends the party.
    clip("HapHaAni_221")
        .at(1, stop, [](Clip& banner) { banner.setInput(false); })
        .at(4, silence(SOUND_AFRAID),
            call([](SelectionScreen_Spookfair& room) { room.child("baby").gotoAndStop("yeah"); }))
        .at(6, effect("halooween"))
        .at(15, stop, call(&SelectionScreen_Spookfair::makeHappy), call(&Step4_Spookfair::endLevel));
    // She laughs from frame 49 to 65. The loop goes back to 2 and not to 1, whose stop would end
    // it.
    clip("BabyWsitpumpkinwhitesketch_260")
        .at(1, stop, laugh(false))
        .at(49, laugh(true))
        .at(65, laugh(false))
        .at(74, playFrom(2));
}

}  // namespace merrimix::spookfair
