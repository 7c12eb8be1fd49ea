#pragma once

#include "games/snowvale/rooms/friend_room.h"

namespace merrimix::snowvale {

/// Dorrin draws Santa with a red pen and a yellow one; Quindle and Santa appear by magic, bring him a
/// piano out of the bag, and he plays it while everyone claps.
class DorrinRoom : public FriendRoom {
public:
    explicit DorrinRoom(Snowvale& game);

    static void addScripts(Scripts& clip);

    // What the clips call.
    void actHintA() { actHint(dorrinAsks); }
    void dorrinAskForYellowPen();
    void quindleCame();
    void allLaugh();
    void quindleAskForDorrinGift();

private:
    using Self = DorrinRoom;

    /// The frames of the hint hand.
    enum Hint { kNoHint = 1, kAtGiftInSantasHands = 2, kAtIcon = 7, kAtGiftPlace = 10 };

    void decideFirstAction() override { ask(dorrinAsks, "fr_rPen"); }
    void actHint(Asker& who) override;
    Point homeOf(Clip&) override { return {385.8, 417}; }
    void givePen(const char* request, const char* drawing);

    Clip& dorrin = part("dorrin");
    Asker& dorrinAsks;

    Clip& stand = part("stand");      // the pens
    Clip& tableMC = part("tableMC");  // the easel
    Clip& painting = part("tableMC.painting");
    Clip& piano = part("piano");
    Clip& hitPlaceBag = part("hitPlaceBag");
    Clip& hitPlaceTakeGift = part("hitPlaceTakeGift");
    Clip& hitPlaceKeepGift = part("hitPlaceKeepGift");
};

}  // namespace merrimix::snowvale
