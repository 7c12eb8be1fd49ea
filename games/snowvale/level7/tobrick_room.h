#pragma once

#include "games/snowvale/rooms/friend_room.h"

namespace merrimix::snowvale {

/// Tobrick eats cookies until the bell rings. Nobody is at the door, and he is sad, until Santa and
/// Quindle come; Santa's bag gives the wrong present first and then the right one.
class TobrickRoom : public FriendRoom {
public:
    explicit TobrickRoom(Snowvale& game);

    static void addScripts(Scripts& clip);

    void init() override;

    // What the clips call.
    void actHintA() { actHint(tobrickAsks); }
    void tobrickAskForOpenDoor();
    void bothCame();
    void allLaugh();
    void santaAskForBag2();
    void quindleAskForGift();
    void allLaugh2();

private:
    using Self = TobrickRoom;

    /// The frames of the hint hand.
    enum Hint { kNoHint = 1, kAtTobrick = 2, kAtTheDoor = 3, kAtIcon = 4, kAtSeats = 20 };

    void decideFirstAction() override { ask(tobrickAsks, "fr_cookies"); }
    void actHint(Asker& who) override;
    void laughTogether(const char* tobricksLaugh);

    Clip& tobrick = part("tobrick");
    Clip& santa2 = part("santa2");  // at the door; the two in the room are `santa` and `quindle`
    Clip& quindle2 = part("quindle2");
    Asker& tobrickAsks;

    Clip& door = part("door");
    Clip& bell = part("bell");
    Clip& hitPlacePickBoth = part("hitPlacePickBoth");
    Clip& hitPlaceKeepBoth = part("hitPlaceKeepBoth");
    Clip& hitPlaceBag = part("hitPlaceBag");
    Clip& hitPlaceBag2 = part("hitPlaceBag2");
    Clip& hitPlaceTakeGift = part("hitPlaceTakeGift");
};

}  // namespace merrimix::snowvale
