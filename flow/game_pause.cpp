// How a game is interrupted: the pause, the app's trips to the background, and the back key.

#include "flow/game.h"
#include "flow/scene.h"

namespace merrimix {

void Game::pauseGame() {
    if (goingToClose) return;
    if (canPause() && !lacks(table.screens.pauseScreen)) {
        // Taken before the pause screen is pushed, while the level is still the top layer.
        const ClipPtr picture = layers_.back().clip().snapshot();
        // Set before the screen is made, so that its code already finds the game paused.
        statics.Paused = true;
        layOver(State::Pause, table.screens.pauseScreen);
        layers_.back().scene->addChildAt(picture, 0);
    }
    // Reached even where no pause screen is laid; `handleActive` sets the volumes again later.
    sound.setMusicVolume(0);
    sound.setSoundVolume(0);
}

void Game::unpauseGame() {
    // `pop` clears `Paused`, so it must come before `setVolumes`, which would otherwise set 0.
    if (GameState() == State::Pause) pop();
    setVolumes(table.volumes.resumed);
}

void Game::setVolumes(Volumes volumes) {
    if (volumes.music) sound.setMusicVolume(statics.Paused || statics.musicOff ? 0 : *volumes.music);
    if (volumes.effects) sound.setSoundVolume(statics.Paused || statics.soundOff ? 0 : *volumes.effects);
}

void Game::handleActive() {
    device.keepAwake(true);
    setVolumes(table.volumes.activated);
}

void Game::onBackPressed() {
    switch (GameState()) {
        case State::Welcome: return layOver(State::Exit, table.screens.exitScreen);
        case State::Exit: return;
        case State::Pause: return unpauseGame();
        // A lone layer, such as a level, gives way to the welcome.
        default: statics.currentLevel = 1; return goBack();
    }
}

}  // namespace merrimix
