#pragma once

#include "games/snowvale/rooms/friend_room.h"

namespace merrimix::snowvale {

/// Pirelle sleeps. Santa lends Quindle a magic light, she tries to wake her friend, Santa says not to,
/// and they leave her present by the bed.
class PirelleRoom : public FriendRoom {
public:
    explicit PirelleRoom(Snowvale& game);

    static void addScripts(Scripts& clip);

    // What the clips call.
    void quindleAskForLight();
    void wakeUp();
    void quindleAskForGift();
    void quindleAskForGift2();

private:
    using Self = PirelleRoom;

    /// The frames of the hint hand.
    enum Hint { kNoHint = 1, kAtSanta = 2, kAtBed = 3, kAtGiftPlace = 4, kAtIcon = 5 };

    void decideFirstAction() override { ask(santaAsks, "fr_light"); }
    void actHint(Asker& who) override;

    Clip& bedsheet = part("bedsheet");
    Clip& light = part("light");  // the lamp, which the magic light turns on
    Clip& gift = part("gift");
    Clip& hitPlaceLight = part("hitPlaceLight");
    Clip& hitPlaceQuindle = part("hitPlaceQuindle");
    Clip& hitPlaceBag = part("hitPlaceBag");
    Clip& hitPlaceGift = part("hitPlaceGift");
    Clip& hitPlaceKeepGift = part("hitPlaceKeepGift");
};

}  // namespace merrimix::snowvale
