#pragma once

#include "games/tinselby/step.h"

namespace merrimix::tinselby {

/// In the garden: Quindle rides the cart and plays in the snow with her pets, then builds a snowman with her
/// friends.
class Step2_Tinselby : public Step_Tinselby {
public:
    explicit Step2_Tinselby(Game& game);

    static void addScripts(Scripts& clip);

    void init() override;

private:
    using Self = Step2_Tinselby;

    /// The frames of the hint hand.
    enum Hint {
        kNoHint = 1,
        kAtCartForQuindle = 2,
        kAtCartForBunny = 3,
        kAtCartForCat = 4,
        kAtCart = 5,
        kAtHerPlace = 6,
        kAtCatsPlace = 7,
        kAtBunnysPlace = 8,
        kBesideSnowman = 9,
        kAtGirl = 10,
        kAtGirlsPlace = 11,
        kAtBoy = 12,
        kAtBoysPlace = 13,
        kAtPile = 14,
        kAtCat = 15,
        kOnHer = 16,
    };

    void actHint();
    void standInHerPlace();
    void talk(const char* label);
    void petsRejoice();

    // ride.cpp
    void icePlayDone();
    void thinkDone1();
    void ridingTheCart();
    void comePets();
    void quindleReached();
    void fetchingThePets();
    static void rideScripts(Scripts& clip);

    // snow_play.cpp
    void joiningTheFight();
    void bunnyTry();
    void catWasHit();
    void makeMeSit();
    void quindleStart();
    void bunnyStart();
    void quindleStop();
    void quindleEnough();
    static void snowPlayScripts(Scripts& clip);

    // friends.cpp
    void wantToGo();
    void visitingTheFriends();
    void doneAppriciation();
    void touchDone();
    void thinkDone();
    void doneAct();
    void nowGo();
    void callDone();
    void gatheringTheFriends();
    static void friendsScripts(Scripts& clip);

    // snowballs.cpp
    void rollingTheBalls();
    void digDone();
    void ballReady();
    void ballKept();
    void makeQuindleAngry();
    void catAside();
    void ballKept1();
    Clip& innerStuff() { return ballStuff.child("innerStuff"); }
    void putBack(Clip& item) override;
    Point homeOf(Clip& item) override;
    static void snowballScripts(Scripts& clip);

    // snowman.cpp
    void dressingTheSnowman();
    void dress(const char* animation);
    void handDone();
    void noseDone();
    void nowThink();
    void thinkDone2();
    void makeEyeNow();
    void eyeDone();
    void scarfDone();
    void jumpDone();
    static void snowmanScripts(Scripts& clip);

    Asker& quindle;
    Clip& baby = part("baby");    // Quindle in her own place
    Clip& baby1 = part("baby1");  // beside the snowman
    Clip& bunny = part("bunny");
    Clip& cat = part("cat");
    Clip& cat2 = part("cat2");    // set aside, after it has broken a ball
    Clip& girl1 = part("girl1");  // at the snowman
    Clip& boy1 = part("boy1");

    Clip& cart = part("cart");
    Clip& snowman = part("snowman");
    Clip& ballStuff = part("ballStuff");  // the snow pile

    Clip& hitCart = part("hitCart");
    Clip& hitPlace1 = part("hitPlace1");  // her own place
    Clip& hitPlace2 = part("hitPlace2");  // where a fallen pet belongs
    Clip& hitGirl = part("hitGirl");      // where a friend belongs

    bool playFlag = false;  // Quindle has asked to join the pets' fight
    bool catFlag = false;   // the cat has broken its one ball
    int rabbitCnt = 0;      // how often the bunny was hit
    int digCnt = 0;
};

}  // namespace merrimix::tinselby
