/*
 * Builds the menu screens from tables that pair a button's name with what its press does. `Screen`
 * looks up the pressed name and runs that entry. After that, a constructor at most hides links or
 * picks a frame.
 */
#include "screens/menus.h"

namespace merrimix {
namespace {

/// The maker's name stays among the credits even where it may not be a link.
void openMakersSite(Game& game) {
    // Tested at each press, so with links off the press does nothing.
    if (game.statics.isOutGoingLinks) game.links.openSiteURL();
}

}  // namespace

// `BtnMoreGame` has no action here. An entry of that name in the row is found first, and so
// replaces this one.
Welcome::Welcome(Game& game, const ScreenRow& row)
    : Screen(game, row,
             {
                 {"BtnPlay", &Game::createTutorial},
                 {"BtnInstruction", &Game::createInstruction},
                 {"BtnCredit", &Game::createCreditScreen},
                 {"BtnSetting", &Game::createSetting},
                 {"BtnMoreGame"},
             }) {}

Instruction::Instruction(Game& game, const ScreenRow& row)
    : Screen(game, row, {{"BtnBack", &Game::goBack}}) {}

CreditScreen::CreditScreen(Game& game, const ScreenRow& row)
    : Screen(game, row,
             {
                 {"BtnBack", &Game::goBack},
                 {"ourURL", openMakersSite, kNoSound},
                 linkButton("btnQDGUrl", {Link::FamilySite}),
                 linkButton("btnUrl1", {Link::FamilySite}),
                 linkButton("btnNVPUrl", {Link::PortalSite}),
                 linkButton("btnUrl", {Link::PortalSite}),
             }) {
    for (const char* link :
         {"btnQDGUrl", "btnUrl1", "btnNVPUrl", "btnUrl", "button_FB", "nivapo", "imgLinks"})
        hideLink(link);
}

SettingScreen::SettingScreen(Game& game, const ScreenRow& row)
    : Screen(game, row,
             {
                 {"BtnBack", &Game::goBack},
                 {"BtnCredit", &Game::createCreditScreen},
                 linkButton("BtnFacebook", {Link::FamilySocial}, kButtonSound),
             }) {
    for (const char* link : {"BtnFacebook", "btnStar"}) hideLink(link);
}

namespace {

/// Each level has the card of its number.
Frame levelsOwnPage(const Statics& statics) {
    return statics.currentLevel;
}

}  // namespace

Tutorial::Tutorial(Game& game, const ScreenRow& row, const Page& page)
    : Screen(game, row, {{"btnStart", &Game::startGame}}) {
    // The page is read once, here: without a `page`, level 3 shows frame 3.
    gotoAndStop((page ? page : levelsOwnPage)(statics));
}

ScreenMaker tutorialScreen(const ScreenRow& row, const Tutorial::Page& page) {
    ScreenMaker maker = screen<Tutorial>(row, page);
    // Falls back just as the constructor does, so that the page told beforehand is the one that
    // shows.
    maker.page = page ? page : levelsOwnPage;
    return maker;
}

}  // namespace merrimix
