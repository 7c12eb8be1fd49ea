/*
 * Makes a game's module object the first time its entry is found; after a miss the next call looks
 * again.
 */
#include "hub/game_shelf.h"

namespace merrimix {

GameModule* GameShelf::find(const std::string& className) {
    auto& game = games_[className];
    if (!game)
        if (void* entry = context_.services.modules.lookUp(moduleEntryName(className)))
            game.reset(reinterpret_cast<ModuleEntry>(entry)(context_));
    return game.get();
}

}  // namespace merrimix
