#pragma once

#include "games/tinselby/step.h"

namespace merrimix::tinselby {

/// Santa comes at last, with a gift for everyone and Quindle's last of all; then they dance.
class Step4_Tinselby : public Step_Tinselby {
public:
    explicit Step4_Tinselby(Game& game);

    static void addScripts(Scripts& clip);

    void init() override;

private:
    using Self = Step4_Tinselby;

    /// The frames of the hint hand.
    enum Hint {
        kAtSofa = 2,
        kAtChimney = 3,
        kAtDoor = 4,
        kAtSantaToSit = 5,
        kAtQuindleByChimney = 6,
        kAtGirlsPlace = 7,
        kAtBoysPlace = 8,
        kAtCatsPlace = 9,
        kAtBunnysPlace = 10,
        kAtSanta = 11,
        kAtStandingSanta = 12,
        kAtDollsPlace = 13,
        kAtDoll = 14,
        kAtRadio = 15,
        kAtDanceFloor = 16,
        kAtGiftInHerLap = 17,
    };

    void actHint();
    void seatOnSofa(const char* label);
    /// A drop that answers a friend. Their rises of the bar run beside Quindle's.
    void answerFriend(Asker& who, const char* request, const char* copy, const char* place,
                      HappinessBar& fill, Reaction reaction);

    // arrival.cpp
    void cakeAndJuice();
    void santaDone();
    void openTheDoor();
    void quindleAsked();
    void cakeDone();
    void juiceDone();
    void lookAndSee();
    void santaArrives();
    void lookDone();
    void finallyCame();
    void makeAllLaugh();
    void allSay();
    void wantGift();
    void comeSanta1();
    void comeAndTake();
    static void arrivalScripts(Scripts& clip);

    // gifts.cpp
    void liningUp();
    void handingOutGifts();
    void offer(const char* request, Hint hint = kAtSanta);
    void startGiving(const char* receiver, const char* animation);
    void finishGiving(const char* receiver, const char* santasPose);
    void girlGotGift();
    void quindleTried();
    void santaNoDone();
    void boyGotGift();
    void catGotGift();
    void quindleFailed();
    void pamperQuindle();
    void gotoQuindle();
    void santaReady();
    static void giftScripts(Scripts& clip);

    // farewell.cpp
    void sayThanks();
    void thankDone();
    void kidsDoBye();
    void quindleByeDone();
    void santaGone();
    void dollAndDance();
    void gotDoll();
    void comeEveryone();
    void goAheadQuindle();
    void dance();
    static void farewellScripts(Scripts& clip);

    Asker &quindle, &theBoy, &theGirl, &theCat, &theBunny;
    HappinessBar &bar1 = addBar(), &bar2 = addBar();

    Clip& baby = part("baby");    // Quindle near the door
    Clip& baby1 = part("baby1");  // on the sofa
    Clip& baby2 = part("baby2");  // at the chimney
    Clip& baby3 = part("baby3");  // before Santa, and on the dance floor
    Clip& santa = part("santa");
    Clip& santa1 = part("santa1");  // come over to the sofa
    Clip& bag = part("bag");
    Clip& door = part("door");
    Clip& clockHand = part("clock.clockHand");
    Clip& finalMc = part("finalMc");
};

}  // namespace merrimix::tinselby
