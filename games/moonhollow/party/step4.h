#pragma once

#include "games/moonhollow/step.h"

namespace merrimix::moonhollow {

/// The party stall: the four friends come to the counter one at a time, and each orders one of eight
/// treats, which the child makes on the plate from what lies on the counter, or simply hands over.
/// What each friend was served goes home with them to the dinner.
class Step4_Moonhollow : public Step_Moonhollow {
public:
    explicit Step4_Moonhollow(Moonhollow& game);

    static void addScripts(Scripts& clip);

    void init() override;

    std::string currentOrder;  ///< the open order, "" between customers

private:
    using Self = Step4_Moonhollow;

    void replayGroup() override {}  // the stall has no box of its own
    bool eyeOrder() const {
        return currentOrder == "green" || currentOrder == "red" || currentOrder == "blue";
    }
    bool soupOrder() const { return currentOrder == "soup1" || currentOrder == "soup2"; }
    bool pointerIn(std::string_view zone);
    /// A stack shows one frame fewer for each item taken from it; a single item is hidden.
    static bool isStack(const Clip& item);

    // A customer's visit.
    void callRandomPerson();
    void custCame();
    void actHint();
    void hudCame();
    void hudGone();
    void loookDwnObjectDone();
    void custReaction();
    void stopLoopSounds1();
    void checkPeople();
    void handOffToTheDinner();

    // The counter and the recipes.
    void counter();
    void recipes();
    void placeStep();
    /// The order bubble of a treat made on the plate shows its steps as they come: 1, the first.
    void showOrderStep(int step);
    void serve(const char* label);
    /// Of the treats that lie alike on the shelf, the first still there glows while it is ordered.
    void markAlikeTreat();
    void greenSoupTaken();
    void soup2Taken();
    void soupPoured();
    void soup2Poured();
    void setHand(std::string label);
    void resetHand();
    /// After a pick, the hand shows where the carried thing goes next, if it goes anywhere.
    void actProp();
    void hold();
    void putTheRecipeAway();
    void liftFromThePlate(Clip& copy);
    std::string letter() const;

    Clip& takeOut(Clip& item) override;
    void putBack(Clip& item) override;
    void carryChanged() override;
    void wrongDrop() override;
    static void stallScripts(Scripts& clip);

    Clip& bubble = part("bubble");
    Clip& hudMc = part("hudMc");
    Clip& eyeBallBowl = part("eyeBallBowl");
    Clip& soupBowl = part("soupBowl");
    Clip& hitPlate = part("hitPlate");
    Clip& hitBowl = part("hitBowl");

    std::vector<std::string> arr2 = {"quindle", "pavvo", "dorrin", "kestrin"};
    std::vector<std::string> orderArr = {"green", "red",   "blue",   "finger",
                                         "soup1", "soup2", "candy1", "candy2"};
    Clip* currentCust = nullptr;
    bool isWaiting = true;  // false while the order is open and the customer's mood runs
    int waitingTime = 0;
    bool canPick1 = true;  // items may be picked: false while a finished soup waits on the plate
    bool canServe = false;
    bool isServed = false;
    std::string handFrame;  // what the hint hand shows after its delay, and again after a drop-back
};

}  // namespace merrimix::moonhollow
