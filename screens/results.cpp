/*
 * Shows the end of a run. A win stores its grade before the shared `init` runs, since that may
 * reset the level, which the grade may read. Ticks are counted until the host is asked for its
 * menu.
 */
#include "screens/results.h"

namespace merrimix {
namespace {

constexpr int kWorstFace = 3, kSadFace = 4;

}  // namespace

ResultScreen::ResultScreen(Game& game, const ScreenRow& row, ResultRules rules)
    : Screen(game, row, {{"BtnPlayAgain", &Game::createWelcome}, {"BtnMoreGame"}}), rules_(rules) {
    hideLink("imgLinks");
}

void ResultScreen::init() {
    child("finalScore").setText(statics.gameScore());
    if (rules_.resetsLevel) statics.currentLevel = 1;
}

void ResultScreen::onEnter() {
    // Equality makes the request come once; with 0 it never comes, as the count is raised first.
    if (++winCounter == rules_.returnAfter && game.host()) game.host()->backBtn_Press();
}

std::function<int(const Statics&)> meanGrade(int levels) {
    // With 3 levels, a sum of 7 gives 9 / 3 = 3, and 6 gives 8 / 3 = 2.
    return [levels](const Statics& statics) { return (statics.starCount + levels - 1) / levels; };
}

YouWin::YouWin(Game& game, const ScreenRow& row, Rating rating, ResultRules rules)
    : ResultScreen(game, row, rules), rating_(std::move(rating)) {}

void YouWin::init() {
    statics.star = rating_.grade(statics);
    if (rating_.shown == Rating::Shown::Stars)
        child("mySmiley").gotoAndPlay(2);
    else
        child("mySmiley").gotoAndStop(statics.star == 1 || statics.star == 2 ? statics.star : kWorstFace);
    ResultScreen::init();
}

YouLose::YouLose(Game& game, const ScreenRow& row, ResultRules rules) : ResultScreen(game, row, rules) {
    if (Clip* face = find("mySmiley")) face->gotoAndStop(kSadFace);
}

}  // namespace merrimix
