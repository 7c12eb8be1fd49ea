#pragma once

#include "flow/game.h"
#include "games/grimspire/statics.h"

namespace merrimix::grimspire {

/// A costume party in a castle. The welcome's Play leads into the hall, and the hall sends Quindle
/// through one door at a time: five rooms in random order, each after its card, and the party room
/// last, whose box opens the win screen.
class Grimspire : public GameWith<GrimspireStatics> {
public:
    using GameWith::GameWith;
    static GameTable describe();

    /// The levels are numbered as the rooms: 7 to 12 behind the doors, 13 the hall.
    static constexpr int kHall = 13, kPartyRoom = 11;

    /// Whether the room behind a door is built, so that the hall may open it.
    bool hasRoom(int level) const;
    /// The room behind a door, or 0.
    static int roomBehind(std::string_view door);

    /// The hall starts with its door and its own track.
    void startLevel() override;
    /// A room leads back to the hall, which foresees the card of the door that it asks for; the
    /// party room, the last, leads to the win screen.
    void foreseeAfterLevel() override;
    /// A room won leads back to the hall; a room lost to the lose screen.
    void endLevel(int n) override;
    /// From the card of a room; the hall starts its track itself.
    void decideSound() override;
    /// The welcome's Play: the hall, with no card.
    void enterHall();
    Opening playOpens() const override {
        return GameState() == State::Welcome ? Opening{&table.levels.at(kHall - 1)} : Game::playOpens();
    }

protected:
    /// The back key that leaves a level tells its clips to keep quiet until the next level starts.
    void onBackPressed() override;
};

}  // namespace merrimix::grimspire
