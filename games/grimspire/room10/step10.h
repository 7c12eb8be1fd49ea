#pragma once

#include "games/grimspire/step.h"

namespace merrimix::grimspire {

/// The potion kitchen, behind the fourth door. A ghost frightens Quindle, Corwy and Pirelle and carries
/// Quindle off, until the witch flies out of her store room and drives it away. Then the witch cooks a
/// potion with the child's help: wood for the fire, the cauldron, water, green colour and four things
/// from her shelf, stirred; she conjures a candy game, and serves the potion to the three.
class Step10_Grimspire : public Step_Grimspire {
public:
    explicit Step10_Grimspire(Grimspire& game);

    static void addScripts(Scripts& clip);

    void init() override;

    int scareCnt = 0;    ///< passes of the ghost's scare loop
    bool isCry = false;  ///< the ghost holds her: her cry goes on

    // What its clips call.
    void actHintH();
    void actHintJ();
    void actHintL();
    void actHintM();
    void quindleTalkDone();
    void prlTalkDone();
    void manTalkDone();
    void quindleCameInside();
    void allScare();
    void pickQuindle();
    void showFun();
    void quindleDroped();
    void witchShow();
    void witchTalkDone();
    void magicDone();
    void ghostGone();
    void witchReached();
    void flameDone();
    void quindleThinkDone();
    void witchThumbShown();
    void waterDroped();
    void colorDroped();
    void decideRandmOrder1();
    void smellComes();
    void smellTaken();
    void greenTurned();
    void gameAppeard();
    void corwyTried();
    void giveChance();
    void prlTried();
    void quindleHurrayDone();
    void giveToEat();
    void quindlePraised();
    void allEat();
    void allLaugh();

private:
    /// The frames of the hint hand.
    enum Hint {
        kAtWitch = 2,
        kAtFire = 3,
        kAtCauldronPlace = 4,
        kAtFirePlace = 5,
        kAtCauldron = 6,
        kAtWitchStirring = 8,
        kAtThrowingSpot = 9,
        kAtCorwysBowl = 10,
        kAtPirellesBowl = 11,
        kAtQuindlesBowl = 12,
        kAtTray = 13,
        kAtStoreRoom = 14,
        kAtGameSpot = 15,
        kAtKitchenDoor = 16,
        kAtLeaf = 17,
        kAtSprinkle1 = 18,
        kAtSprinkle2 = 19,
        kAtSugar = 20,
        kAtColour = 21,
        kAtThreeByTheDoor = 22,
        kAtThreeByTheCauldron = 23,
    };

    // The chapters: arrival.cpp, potion.cpp and game.cpp.
    void arrival();
    void potion();
    void candyGame();

    void say(Asker& who, const Frame& label, std::string code);
    void decideRandmOrder();
    void decideRandmTurn();
    void decideRandmPotion();
    std::string draw();
    /// The bubble shows whose bowl is next, and the hand the tray.
    void showPotionTurn();
    /// An ingredient from the shelf, into the cauldron.
    void pour(const char* label);
    void threeChildren(const Frame& label);
    void endRoom();
    /// A right act here moves the bar on at once, with no creeping.
    void updateScoreBar() override;

    static void addArrivalScripts(Scripts& clip);
    static void addPotionScripts(Scripts& clip);
    static void addGameScripts(Scripts& clip);

    void carryChanged() override;

    Asker& quindle;
    Asker& pirelle;
    Asker& corwy;
    Asker& witch;

    std::vector<std::string> rArr1;  ///< one bag for the ingredients, the turns and the bowls in turn
    std::vector<std::string> rArr2;  ///< how the children cheer after an ingredient
    std::string rAct;                ///< whose bowl is due
    bool witchHasSpoken = false;     ///< the flying witch speaks once, as she arrives
    bool magicStarted = false;
    Point bubbleH, bubbleM;  ///< where Quindle's and the witch's bubbles stand, as the room lays them out
    /// Beside the flying witch's head, clear of the top bar.
    static constexpr Point kFlyingWitchBubble{604, 118};
    /// Beside Quindle as the ghost holds her up, clear of the ghost.
    static constexpr Point kHeldUpBubble{336, 204};
};

}  // namespace merrimix::grimspire
