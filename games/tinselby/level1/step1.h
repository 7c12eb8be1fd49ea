#pragma once

#include "games/tinselby/step.h"

namespace merrimix::tinselby {

/// At home: Quindle wraps a gift, the cat breaks it open, she waits for Santa, and her friends come.
class Step1_Tinselby : public Step_Tinselby {
public:
    explicit Step1_Tinselby(Game& game);

    static void addScripts(Scripts& clip);

    void init() override;

private:
    using Self = Step1_Tinselby;

    /// The frames of the hint hand.
    enum Hint {
        kNoHint = 1,
        kAtBox = 2,
        kAtBoxForRibbon = 3,
        kAtGiftSeat = 4,
        kAtSofa = 5,
        kAtChimney = 6,
        kAtDoor = 10,
        kAtGiftPlace = 11,
        kAtBread = 12,
        kAtRabbit = 13,
        kAtSofaForBoy = 14,
        kAtRedBall = 15,
        kAtQuindleByBox = 16,
        kAtSofaForGirl = 17,
        kAtPurpleGift = 18,
        kAtBlueGift = 19,
    };

    void actHint();
    void carryChanged() override { actHint(); }
    void liftQuindle(Clip& towards, Hint hint, int carryPose = 2);
    void seatByGifts(const char* label);
    void seatOnSofa(const char* label);

    // gift.cpp
    void wrappingTheGift();
    void holdOverBox(const char* label, const char* request, Hint hint);
    void pack(const char* animation);
    void pianoDone();
    void lidDone();
    void ribbonDone();
    void settingTheGiftsDown();
    void handOver(Clip& copy, const char* label);
    void catBreaksTheGift();
    void shockDone();
    void catDroped();
    void againPacked();
    void wannaEatNow();
    static void giftScripts(Scripts& clip);

    // waiting.cpp
    void waitingForSanta();
    void breadDone();
    void thinkDone();
    void santaNotThere();
    void playingBall();
    void quindleBallDone();
    void ballPlayed();
    void bunnyCame();
    void takeBallBunny();
    void gettingTheBallsBack();
    void blueDone();
    void bunnyDroped();
    void redDone();
    void goNow();
    static void waitingScripts(Scripts& clip);

    // friends.cpp
    void lookingOnceMore();
    void santaNotComing();
    void bellRings();
    void yeahDone();
    void welcomingTheFriends();
    void openTheDoor();
    void helloDone();
    void allBabyCame();
    static void friendsScripts(Scripts& clip);

    Asker& quindle;
    Clip& baby = part("baby");    // Quindle by the gift box
    Clip& baby1 = part("baby1");  // by the gift place
    Clip& baby2 = part("baby2");  // on the sofa
    Clip& baby3 = part("baby3");  // standing at the chimney
    Clip& baby4 = part("baby4");  // sitting at the chimney
    Clip& Dbaby = part("Dbaby");

    Clip& box1 = part("box1");      // the gift that she wraps
    Clip& box11 = part("box11");    // the same at the gift place
    Clip& cat = part("cat");        // running in at the gift
    Clip& cat1 = part("cat1");      // sitting by, once Quindle has had it
    Clip& bunny1 = part("bunny1");  // running in
    Clip& bunny2 = part("bunny2");  // with the blue ball
    Clip& girl = part("girl");      // at the door
    Clip& boy = part("boy");

    Clip& hitBox = part("hitBox");
    Clip& hitGiftPlace = part("hitGiftPlace");
    Clip& hitPlace1 = part("hitPlace1");  // her seat by the gift place
    Clip& hitPlace2 = part("hitPlace2");  // at the chimney
    Clip& hitSofa = part("hitSofa");
    Clip& hitSofa1 = part("hitSofa1");  // the friends' seats

    int thinkCnt = 0;
};

}  // namespace merrimix::tinselby
