/*
 * Runs the pause screen and the quit dialog. The pause screen places its hand again on each tick.
 * The dialog slides in while a patch fades in, and its presses are dropped until the end of the
 * slide sets `canClick`.
 */
#include "screens/overlays.h"

#include "stage/stage.h"

namespace merrimix {
namespace {

constexpr Point kDialogAway{400, -240}, kDialogInPlace{400, 265};
constexpr double kSlideSeconds = 0.6;
constexpr double kDimSeconds = 0.2, kDimAlpha = 0.9;

void goHome(Game& game) {
    game.statics.currentLevel = 1;
    game.createWelcome();
}

void stay(Game& game) {
    game.showPopup();
    game.goBack();
}

}  // namespace

PauseScreen::PauseScreen(Game& game, const ScreenRow& row)
    : Screen(game, row,
             {
                 {"btnPlay", &Game::unpauseGame},
                 {"BtnPlay", &Game::unpauseGame},
                 {"btnHome", goHome},
                 {"BtnHome", goHome},
             }) {}

void PauseScreen::onEnter() {
    // Either spelling may be in the scene, or neither. Without input, the hand in front does not
    // take the presses meant for the buttons under it.
    for (const char* name : {"bighand", "bigHand"})
        if (Clip* hand = find(name))
            hand->setInput(false)
                .show(stage().pointer().seen())
                .toFront()
                .moveTo(fromStage(stage().pointer().position()));
}

ExitScreen::ExitScreen(Game& game, const ScreenRow& row)
    : Screen(game, row, {{"btnYes", &Game::closeGame}, {"btnNo", stay}}) {}

void ExitScreen::init() {
    child("exitpopup").moveTo(kDialogAway).glide(kDialogInPlace, kSlideSeconds, Ease::BackOut, [this] {
        canClick = true;
    });
    Clip& patch = part("blackPatch");
    patch.alpha = 0;
    // At `t` 0.5 the alpha is 0.45.
    patch.tween(kDimSeconds, Ease::BackOut, [&patch](double t) { patch.alpha = kDimAlpha * t; });
}

// The action is called unchecked, so a button here needs one.
void ExitScreen::tapped(const Button& button) {
    if (!canClick) return;
    sound.playSound(row().style.sound);  // first, because after Yes there is no app to play it
    button.action(game);
}

}  // namespace merrimix
