#include "screens/menus.h"

#include "links/url_handler.h"
#include "screens/links.h"

namespace merrimix {
namespace {

/// The maker's name stays among the credits even where it may not be a link.
void openMakersSite(Game& game) {
    if (game.statics.isOutGoingLinks) game.links.openSiteURL();
}

}  // namespace

Welcome::Welcome(Game& game, const ScreenRow& row)
    : Screen(game, row,
             {
                 {"BtnPlay", &Game::createTutorial},
                 {"BtnInstruction", &Game::createInstruction},
                 {"BtnCredit", &Game::createCreditScreen},
                 {"BtnSetting", &Game::createSetting},
                 {"BtnMoreGame"},
             }) {}

Instruction::Instruction(Game& game, const ScreenRow& row) : Screen(game, row, {{"BtnBack", &Game::goBack}}) {}

CreditScreen::CreditScreen(Game& game, const ScreenRow& row)
    : Screen(game, row,
             {
                 {"BtnBack", &Game::goBack},
                 {"ourURL", openMakersSite, kNoSound},
                 linkButton("btnQDGUrl", &URLHandler::openFamilySite),
                 linkButton("btnUrl1", &URLHandler::openFamilySite),
                 linkButton("btnNVPUrl", &URLHandler::openPortalSite),
                 linkButton("btnUrl", &URLHandler::openPortalSite),
             }) {
    for (const char* link : {"btnQDGUrl", "btnUrl1", "btnNVPUrl", "btnUrl"}) hideLink(link);
}

SettingScreen::SettingScreen(Game& game, const ScreenRow& row)
    : Screen(game, row,
             {
                 {"BtnBack", &Game::goBack},
                 {"BtnCredit", &Game::createCreditScreen},
                 {"BtnFacebook", opens(&URLHandler::openFamilySocialPage)},
             }) {
    for (const char* link : {"BtnFacebook", "btnStar"}) hideLink(link);
}

Tutorial::Tutorial(Game& game, const ScreenRow& row, const Page& page)
    : Screen(game, row, {{"btnStart", &Game::startGame}}) {
    gotoAndStop(page ? page(statics) : Frame(statics.currentLevel));
}

}  // namespace merrimix
