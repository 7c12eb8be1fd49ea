#pragma once

#include "games/snowvale/laugh_hold.h"
#include "games/snowvale/snowvale.h"
#include "games/snowvale/sounds.h"
#include "play/story_level.h"

namespace merrimix::snowvale {

/// The map of the friends' houses. Quindle and Santa fly their cart to each house in turn; when all four
/// have had their presents, the map's level-up box leads on. Its clock never runs: it shows the time and
/// the score that the rooms carry only in its box. It keeps the system's pointer.
class SelectionScreen : public StoryLevel {
public:
    explicit SelectionScreen(Snowvale& game);

    static void addScripts(Scripts& clip);

    void init() override;

    // What the clips call.
    void doSwap();
    void quindleCame();
    void allLaugh();
    void allLaugh2();
    void swapingMcDone() { swapDepths(cart, part("dorrinHome")); }
    void swapingMc1Done() { swapDepths(cart, part("fennetHome")); }
    void addDorrinRoom() { enterRoom(6); }
    void addTobrickRoom() { enterRoom(7); }
    void addPirelleRoom() { enterRoom(8); }
    void addFennetRoom() { enterRoom(9); }

private:
    using Self = SelectionScreen;

    struct House {
        const char* name;
        bool SnowvaleStatics::*visited;
        const char* figure;  ///< of the cart's two, the one who answers the tap
        const char* label;   ///< which the figure shows, and then the cart flies
    };
    static const House kHouses[4];

    Clip& quindle() { return cart.child("cart2.quindle"); }
    Clip& santa() { return cart.child("cart2.santa"); }
    bool allVisited() const;
    void decideFirstAction();
    void decideLastAction() { quindle().gotoAndStop("canWe"); }
    void canSelect();
    /// Has the stage foresee the map as `canSelect` shows it, the houses to choose glowing: the frame
    /// that lights them need not rasterise their glow.
    void foreseeLitHouses();
    void lightUp(Clip& house);
    void choose(const House& house);
    void enterRoom(int level);
    void showLevelUp();
    int totalSlot() const override;
    void boxNext() override;
    void boxReplay() override;
    void boxHome() override;

    Snowvale& snowvale;
    SnowvaleStatics& shared = snowvale.statics;
    Clip& cart = part("cart");    // standing; it flies to a house
    Clip& cart2 = part("cart2");  // arriving

    bool isHappy = false;  // the two in the cart laugh
    int happyCnt = 0;
    std::vector<HoldEnd> laughEnds_;
};

}  // namespace merrimix::snowvale
