#include <algorithm>
#include <cctype>

#include "art/looks.h"
#include "hub/game_hub.h"
#include "stage/stage.h"

namespace merrimix {
namespace {

/// Untouched this long on the menu, in ticks, the child is looking at the games, and the menu's own first
/// frames are made: a child may tap one within a second.
constexpr int kSettled = 5;
/// Between one game's welcome and the next, each of whose libraries is read on the tick that asks: all
/// are asked for within a second of the menu showing, which a busy machine takes to make them.
constexpr int kBetween = 1;
/// Played this long, in ticks, a game's first screen has its drawings, and the modules of the other games
/// are let go until the menu shows again: a child at a game does not need the memory of ten.
constexpr int kPlayedBeforeLettingGo = 50;

}  // namespace

// The first tap on a game would otherwise wait for a tick that delivers its module, and for every large
// drawing of its welcome screen to be rasterised. While the menu waits, a game at a time is loaded,
// and its welcome made ready where the window keeps drawings, from the game's own library without
// making the game: its welcome as the library places it. A game loaded so opens on the tap's own tick.
bool GameHub::menuShows() const {
    const auto title = [](const ClipPtr& child) { return child->name == "mc2" || child->name == "bar"; };
    return !isLoaded && !exitScreen && !std::ranges::any_of(children(), title);
}

void GameHub::keepWelcomesAhead() {
    // Not while the title shows, which is busy making its own drawings and the menu's.
    if (welcomesAhead_ >= std::size(gamelist) || !menuShows()) return;
    if (++untouched_ < kSettled || (untouched_ - kSettled) % kBetween != 0) return;
    if (!services_.device.keepsAhead()) return;
    const std::string game(gamelist[welcomesAhead_++]);
    if (!loadsAhead_.contains(game)) {
        loadsAhead_[game] = false;
        services_.modules.load(game, [this, alive = weak_from_this(), game](LoadResult result) {
            if (!alive.expired()) loadedAhead(game, result);
        });
    }
    std::string folder = game;
    for (char& letter : folder) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    Library library(services_.files, {folder, "art"}, artLooks());
    const std::string welcome = "Welcome_" + game;
    if (!library.has(welcome) || !library.drawingsWhole()) return;
    const ClipPtr screen = library.create(stage(), welcome);
    // Made on the tap's own tick, the welcome has moved one frame by the time it first shows: a button
    // that pulses is as large as it is then, and a drawing that it grows past a size is made there.
    stage().advanceApart(*screen);
    Picture picture;
    screen->paint(Painter{picture, stageMatrix()});
    // Nothing else moves on the menu, and what the child taps next shows one of these.
    services_.device.keepAhead(picture, Haste::Next);
}

void GameHub::letOthersGo() {
    if (menuShows()) othersHeld_ = true;  // they are opened ahead there
    playedTicks_ = loadedObject ? playedTicks_ + 1 : 0;
    if (playedTicks_ < kPlayedBeforeLettingGo || !othersHeld_) return;
    othersHeld_ = false;
    for (const std::string& game : services_.modules.letGoUnused()) loadsAhead_.erase(game);
}

void GameHub::loadedAhead(const std::string& game, LoadResult result) {
    othersHeld_ = true;  // a load that ends as a game shows is let go as well
    // One that cannot be loaded now is loaded again when it is asked for, which tells why.
    if (result == LoadResult::Loaded)
        loadsAhead_[game] = true;
    else
        loadsAhead_.erase(game);
    // The child tapped it while it loaded: the tap takes the load as its own.
    if (isLoaded && classname == game && !loadedObject) loaded(result);
}

}  // namespace merrimix
