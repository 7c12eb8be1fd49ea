#pragma once

#include "games/spookfair/step.h"

namespace merrimix::spookfair {

/// Trick or treat: three doors, then a dance. Nobody opens the first door and bats fly out; an angel
/// fills her basket at the second, and her wand puts her friends in costume; a ghost at the third
/// makes her drop it all. She picks everything up, a DJ comes, and the four friends dance.
class Step4_Spookfair : public Step_Spookfair {
public:
    explicit Step4_Spookfair(Spookfair& game);

    static void addScripts(Scripts& clip);

    void init() override;

    // What its clips call.
    void decideFirstAction();
    void nockDone();
    void trickSaid();
    void finalWait();
    void basketTaken();
    void takeChocolate();
    void byeDone();
    void angelGone();
    void showMagic();
    void makeUsVisible();
    void callQuindleFear();
    void ghostBhag();
    void makeDoorClose();
    void actHint();
    void djCame();
    void appearFloor();
    void showMummy();
    /// The banner has played: the level-up box.
    void endLevel();

    int ghostCnt = 0;  ///< passes of the ghost's haunting

private:
    using Self = Step4_Spookfair;

    /// The frames of the hint hand.
    enum Hint {
        kNoHint = 1,
        kAtDoor1 = 2,
        kAtBasket = 3,
        kAtDoor2 = 4,
        kAtDoor3 = 5,
        kAtDroppedBasket = 6,
        kAtBasketsPlace = 7,
        kAtFloor = 8,  // for her; 9, 10 and 11 for the friends
    };

    struct Dancer {
        const char* name;  ///< as drawn
        const char* pose;
        const char* copy;
        const char* dancing;
        int hint;
    };
    static const Dancer kDancers[3];
    Asker& askerOf(const Dancer& dancer);

    void putBack(Clip& item) override;
    void carryChanged() override;
    /// Carries her to the zone, hides the pose she was.
    void carryQuindle(Clip& pose, int copyFrame, Clip& zone, int hint);
    void startDoor(int door);
    void decidePeople();

    // doors.cpp
    void theDoors();
    static void doorScripts(Scripts& clip);

    // dance.cpp
    void theDance();
    static void danceScripts(Scripts& clip);

    Asker& quindle;
    Asker& boyFriend;  // in costume, and then dancing
    Asker& secondBoy;
    Asker& girlFriend;
    HappinessBar& bar1 = addBar();  ///< for the friends' acts
    Clip& baby = part("baby");
    Clip& baby1 = part("baby1");  // at doors 1 and 2
    Clip& baby2 = part("baby2");  // at door 3
    Clip& baby3 = part("baby3");  // after the ghost
    Clip& Dbaby = part("Dbaby");
    Clip& angel = part("angel");
    Clip& ghost = part("ghost");
    Clip& basket1 = part("basket1");
    Clip& hitFloor = part("hitFloor");

    int doorCnt = 0;
    int nockCnt = 0;
    std::vector<std::string> dancers;  ///< still to come
};

}  // namespace merrimix::spookfair
