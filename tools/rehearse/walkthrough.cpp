/*
 * Keeps one program-wide list of walkthroughs, keyed by game and then by level, which constants
 * fill as they are constructed and the lookups at the end copy out in key order.
 */
#include "tools/rehearse/walkthrough.h"

#include <map>

#include "tools/rehearse/driver.h"

namespace merrimix {
namespace {

std::map<std::string, std::map<int, Walkthrough>>& known() {
    // Built on first use, so that constants in other source files can enter themselves during
    // start-up, whatever order those files are initialised in.
    static std::map<std::string, std::map<int, Walkthrough>> byGameAndLevel;
    return byGameAndLevel;
}

}  // namespace

Answer asked(std::string bubble, std::string code, std::string tap, std::string drop) {
    return {
        .asks = std::move(code), .tap = std::move(tap), .drop = std::move(drop), .bubble = std::move(bubble)};
}

std::function<bool(Driver&)> showsFrame(std::string instance, int frame) {
    return [instance = std::move(instance), frame](Driver& driver) {
        const Clip* clip = driver.find(instance);
        return clip && clip->currentFrame() == frame;
    };
}

KnownWalkthrough::KnownWalkthrough(Walkthrough walkthrough) {
    // A second entry for the same game and level replaces the first.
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
