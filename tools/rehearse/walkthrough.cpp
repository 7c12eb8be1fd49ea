#include "tools/rehearse/walkthrough.h"

#include <map>

namespace merrimix {
namespace {

std::map<std::string, std::map<int, Walkthrough>>& known() {
    static std::map<std::string, std::map<int, Walkthrough>> byGameAndLevel;
    return byGameAndLevel;
}

}  // namespace

KnownWalkthrough::KnownWalkthrough(Walkthrough walkthrough) {
    known()[walkthrough.game][walkthrough.level] = walkthrough;
}

std::vector<Walkthrough> walkthroughsOf(const std::string& game) {
    std::vector<Walkthrough> levels;
    if (known().contains(game))
        for (const auto& [level, walkthrough] : known().at(game)) levels.push_back(walkthrough);
    return levels;
}

std::vector<std::string> gamesWithWalkthroughs() {
    std::vector<std::string> games;
    for (const auto& [game, levels] : known()) games.push_back(game);
    return games;
}

}  // namespace merrimix
