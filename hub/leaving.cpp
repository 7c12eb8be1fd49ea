/*
 * Decides what the back key and a request to quit do. During play, back returns to the menu;
 * otherwise it slides in the exit panel, and a further press while the panel is up changes
 * nothing. Quitting goes through a yes-or-no question unless it is forced.
 */
#include "hub/game_hub.h"
#include "stage/library/leaving_question.h"

namespace merrimix {

void GameHub::onBackPressed() {
    if (GameState == "play")
        backBtn_Press();
    else if (!exitScreen)
        showExitScreen();
}

void GameHub::showExitScreen() {
    exitScreen = library_.create(stage(), "ExitScreen");
    addChild(exitScreen);

    const auto exitComplete = [this] { canClick = true; };
    exitScreen->child("exitpopup").moveTo({400, -240}).glide({400, 250}, 0.6, Ease::BackOut, exitComplete);

    Clip& blackPatch = exitScreen->child("blackPatch");
    blackPatch.alpha = 0;
    blackPatch.tween(0.2, Ease::BackOut, [&blackPatch](double share) { blackPatch.alpha = 0.9 * share; });
}

void GameHub::removeExitScreen() {
    // Games have buttons called btnYes too, and those must not quit the app.
    canClick = false;
    if (exitScreen) exitScreen->remove();
    exitScreen.reset();
}

void GameHub::closeGame(bool force) {
    if (force)
        services_.device.quit();
    else
        showModalExitQuestionDialog();
}

void GameHub::showModalExitQuestionDialog() {
    // The answer may come after the hub is gone, so the weak pointer is checked before `this` is
    // used.
    services_.device.ask(leavingQuestion(library_), [this, alive = weak_from_this()](bool yes) {
        if (yes && !alive.expired()) closeGame(true);
    });
}

}  // namespace merrimix
