// What a game shows: one screen or level, and the screens that lie over it.

#include "flow/container.h"
#include "flow/game.h"
#include "stage/log.h"
#include "stage/stage.h"

namespace merrimix {

Clip& Game::Layer::clip() const {
    if (container) return *container;
    return *scene;
}

bool Game::lacks(const ScreenMaker& screen) const {
    if (screen.make) return false;
    std::string kind = "screen \"" + screen.symbol + "\"";
    for (const ScreenKind& row : kScreenKinds)
        if (&(table.screens.*row.row) == &screen) kind = row.name;
    logError(table.folder + " has no " + kind);
    return true;
}

void Game::replaceWith(State state, const ScreenMaker& screen) {
    if (lacks(screen)) return;
    removeScreens();
    layOver(state, screen);
}

void Game::layOver(State state, const ScreenMaker& screen) {
    if (lacks(screen)) return;
    push({state, stage().start(screen.make(*this))});
}

void Game::runLevel(const LevelRow& level) {
    // A level's animations run on behind the pause screen, and may hand over to the next level there:
    // that one waits behind a pause screen of its own until the child comes back.
    const bool paused = GameState() == State::Pause;
    // A tutorial card's track plays on into its level, but one level's does not into the next.
    if (!layers_.empty() && layers_.front().container) sound.stopCurrentMusic();
    removeScreens();
    dropPlayAhead();  // what it shows first is made now
    const std::shared_ptr<Step> step = stage().start(level.make(*this));
    push({State::Level, step, stage().make<Container>(step)});
    setVolumes(table.volumes.levelStart);
    if (paused) pauseGame();
}

void Game::goBack() {
    if (layers_.size() > 1)
        pop();
    else
        createWelcome();
}

void Game::push(Layer layer) {
    if (!layers_.empty()) layers_.back().clip().setInput(false);
    layers_.push_back(layer);
    addChild(layer.clip().shared_from_this());
    layer.scene->init();
}

void Game::pop() {
    const Layer layer = layers_.back();
    layers_.pop_back();
    layer.scene->leave();
    if (layer.container) layer.container->removeListeners();
    layer.clip().remove();
    if (!layers_.empty()) layers_.back().clip().setInput(true);
    if (layer.state == State::Pause) statics.Paused = false;
}

void Game::removeScreens() {
    // A level's animations run on behind the pause screen, so it can end there.
    const bool wasPaused = statics.Paused;
    const bool hadLevel = !layers_.empty() && layers_.front().container;
    while (!layers_.empty()) pop();
    statics.isLevelUp = false;
    sound.stopAllSoundEffects();
    overButton_ = false;
    showPointer();
    if (wasPaused) setVolumes(table.volumes.resumed);
    if (hadLevel) {
        device.collectGarbage();
        forgetIn_ = 2;
    }
}

}  // namespace merrimix
