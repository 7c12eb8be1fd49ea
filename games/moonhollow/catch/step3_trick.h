#pragma once

#include <array>

#include "games/moonhollow/step.h"

namespace merrimix::moonhollow {

/// The trick, inside the house: three friendly monsters cross the hall below the landing, each with a
/// treat, and the child taps one to let Quindle's spider down on its line. A caught monster throws its
/// treat into the box, which has room for two eyeballs, two spiders and two lollies. The first monster
/// waits in the middle until it is caught. The clock stands still here.
class Step3_Trick_Moonhollow : public Step_Moonhollow {
public:
    explicit Step3_Trick_Moonhollow(Moonhollow& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void onDown(const PointerEvent& event) override;

    /// What each monster carries on this pass: "eyeBall", "spider" or "lolly".
    std::array<std::string, 3> carriedItem = {"eyeBall", "eyeBall", "eyeBall"};

private:
    using Self = Step3_Trick_Moonhollow;

    static constexpr int kAtGuidedMonster = 5;

    void replayGroup() override {}  // the catch game has no box of its own

    // The story around the game.
    void throwDiagDone();
    void okDiagDone();
    void glowAnimDone();
    void hurrayDone();
    void endThisLevel();

    // throwing.cpp
    void moveAlien(int index);
    /// The lesson is over: all three monsters walk.
    void release();
    std::string getRandomFrame();
    /// Turns and stretches the line towards the monster, and lets the spider down at its end.
    void setValues();
    void checkHit();
    void startTravel();
    void onMotionFinish(Clip& slot);
    /// The first slot of that kind that is still empty.
    Clip* freeSlot(const std::string& kind);
    int& caught(const std::string& kind);
    void boxIsFull();
    static void throwingScripts(Scripts& clip);

    std::array<Clip*, 3> aliens{&part("alien1"), &part("alien2"), &part("alien3")};
    Clip& pole = part("pole");
    Clip& spider = part("spider");
    Clip& cake = part("cake");
    Clip* person3 = nullptr;  // the monster tapped last
    Clip* person4 = nullptr;  // the resident

    std::array<int, 3> aCnt{};      // ticks towards each monster's next step
    std::array<bool, 3> canFlag{};  // the monster walks
    std::array<bool, 3> setFlag{};  // its treat for this pass is drawn
    int eyeCnt = 0, spiderCnt = 0, lollyCnt = 0;
    bool isBusy = false;       // the line is in use, and no tap counts
    bool canCatch = false;     // a throw is due on the next tick
    bool hitFlag = false;      // the throw hit
    bool tutorialFlag = true;  // the first monster has not yet left the hall
    bool clickFlag = false;    // the first monster has been caught
};

}  // namespace merrimix::moonhollow
