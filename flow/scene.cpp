/*
 * Builds a scene from its library symbol, halted from the start, and ties it to its game's shared
 * state.
 */
#include "flow/scene.h"

#include "flow/game.h"
#include "stage/library/library.h"
#include "stage/stage.h"

namespace merrimix {

Scene::Scene(Game& game, const std::string& symbol)
    : Clip(game.stage(), game.library.symbol(symbol)), game(game), statics(game.statics), sound(game.sound) {
    stop();
    hideLink("circleLogo");
}

void Scene::foreseeFrame(const Frame& frame) {
    stage().foresee(sharedSymbol(), frame);
}

void Scene::hideLink(std::string_view name) {
    // A missing part is passed over, so scenes without the logo construct normally.
    if (Clip* link = find(name); link && !statics.isOutGoingLinks) link->hide();
}

}  // namespace merrimix
