#pragma once

#include <map>

#include "stage/module.h"

namespace merrimix {

/// The games that have been loaded. Each stays, with its statics, for the rest of the run.
class GameShelf {
public:
    explicit GameShelf(const AppContext& context) : context_(context) {}

    /// The game of that class name; none unless some loaded module defines it.
    GameModule* find(const std::string& className);

private:
    const AppContext& context_;
    std::map<std::string, std::unique_ptr<GameModule>> games_;
};

}  // namespace merrimix
