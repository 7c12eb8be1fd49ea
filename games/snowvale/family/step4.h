#pragma once

#include "games/snowvale/step.h"
#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::snowvale {

/// At home in the snow, after the night's rounds: the family waits by the snowman, Quindle and Santa
/// come back in the cart, and the child helps to hand out the last gifts and the candies. The level
/// hands its clock, score and bar on to the morning.
class SVStep4 : public SVStep {
public:
    explicit SVStep4(Snowvale& game);

    static void addScripts(Scripts& clip);

    void init() override;

    int loopCnt1 = 0;  ///< a second count of passes, for the animations that run beside another

    Asker& quindle;
    Asker& brindo;  // never asks: his bubble stays shut
    Asker& mom;
    Asker& santa;
    Asker& dad;
    Clip& quindle2 = part("quindle2");
    Clip& santa2 = part("santa2");
    Clip& momClip = part("mom");
    Clip& dadClip = part("dad");
    Clip& straller = part("straller");  // Brindo's pram
    Clip& cart1 = part("cart1");        // the cart that brings them home
    Clip& cart2 = part("cart2");        // the cart that Quindle takes Brindo for a ride in
    Clip& cart3 = part("cart3");        // the same cart, far off in the sky
    Clip& plate = part("plate");        // the candies, one fewer a frame

private:
    using Self = SVStep4;

    void actHintH();
    void actHintM();
    void showPlateInBubble();
    void actHintS() { restsAt(santa); }
    void actHintD() { restsAt(dad); }
    void actHintBrindo() { restsAt(brindo); }
    void carryChanged() override;
    Point homeOf(Clip& item) override;
    int totalSlot() const override { return 4; }

    Clip& brindoClip() { return straller.child("brindo"); }
    void stopMoodSounds();
    void allLaughsStart();
    void allLaughsStop();
    /// From the hold's last tick on, the first of the family's laughs that shows ends it.
    void laughReaction();

    // homecoming.cpp
    void homecoming();
    void momAskForRattle();
    void quindleCame();
    void quindleAskForMom();
    void randomOrder1();
    void quindleAskForMomGift();
    void quindleAskForDadGift();
    static void homecomingScripts(Scripts& clip);

    // ride.cpp
    void ride();
    void quindleAskForCart();
    void travel();
    void brindoCame();
    void quindleAskForStraller();
    static void rideScripts(Scripts& clip);

    // treats.cpp
    void treats();
    void santaAskToTakeGift();
    void quindleAskForBrindoGift();
    void quindleAskForShoes();
    void randomOrder2();
    void allLaugh();
    void addStep1();
    static void treatsScripts(Scripts& clip);

    bool done = false;  ///< Brindo has his new shoes
    std::vector<std::string> activityArray = {"fr_momGift", "fr_dadGift"};
    std::vector<std::string> activityArray2 = {"fr_candie1", "fr_candie2", "fr_candie3"};
    int happyCnt4 = 0;
};

}  // namespace merrimix::snowvale
