#include "hub/game_hub.h"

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
    const Question question{.title = "Do you realy want to exit?",
                            .question = "Yes or no?",
                            .yes = "YES!",
                            .no = "NO!",
                            .sheet = library_.findDrawing("panel"),
                            .yesLook = {library_.findDrawing("question-leave")},
                            .noLook = {library_.findDrawing("question-stay")}};
    services_.device.ask(question, [this, alive = weak_from_this()](bool yes) {
        if (yes && !alive.expired()) closeGame(true);
    });
}

}  // namespace merrimix
