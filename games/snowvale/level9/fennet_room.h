#pragma once

#include "games/snowvale/rooms/friend_room.h"

namespace merrimix::snowvale {

/// Fennet and her uncle Hobbern dress the tree. Quindle and Santa arrive in a burst of stars, Fennet
/// opens her present, and the uncle shares out the cookies, himself last.
class FennetRoom : public FriendRoom {
public:
    explicit FennetRoom(Snowvale& game);

    static void addScripts(Scripts& clip);

    // What the clips call.
    void actHintM() { actHint(fennetAsks); }
    void actHintJ() { actHint(hobbernAsks); }
    void hobbernAskForStar();
    void canFlip();
    void quindleCame();
    void quindleAskForGift();
    void santaAskToGiveGift();
    void allLaugh();

    bool jstOne = true;  ///< Quindle eats on until the uncle has eaten

private:
    using Self = FennetRoom;

    void decideFirstAction() override { ask(fennetAsks, "fr_gift"); }
    void actHint(Asker& who) override;
    void carryChanged() override;
    void quindleAskForFennet();
    void hobbernAskForCookies();
    void randomOrder1();
    void serveCookies(const char* request, Clip& to);
    bool firstCookies() const;
    void showPlateInBubble();

    // `quindle` and `santa` as they arrive
    Clip& quindle2 = part("quindle2");  // once they are in
    Clip& santa2 = part("santa2");
    Clip& fennet = part("fennet");
    Clip& hobbern = part("hobbern");
    Asker& fennetAsks;
    Asker& hobbernAsks;

    Clip& plate = part("plate");
    Clip& hitPlacePickBoth = part("hitPlacePickBoth");
    Clip& hitPlaceKeepBoth = part("hitPlaceKeepBoth");
    Clip& hitPlaceTakeGift = part("hitPlaceTakeGift");

    std::vector<std::string> activityArray = {"fr_cookies1", "fr_cookies2", "fr_cookies3"};
    bool showOnce = true;  ///< the hand shows the plate, for the first helping only
};

}  // namespace merrimix::snowvale
