#pragma once

#include "games/acornby/step.h"

namespace merrimix::acornby {

/// The first scene of level 1: Quindle wakes in the farmhouse bed thinking of the feast, the window
/// lets the morning wind in, she is carried out of bed, and the arrow takes her to the farm.
class Step1_Acornby : public Step_Acornby {
public:
    explicit Step1_Acornby(Acornby& game);

    static void addScripts(Scripts& clip);

    void init() override;

    // Called by the scene's clips.
    void actHint();
    void thinkDone();
    void thinkDone1();
    void wantToSee();
    void changeAtmosphere();
    void winterCame();
    void yeahDone();
    void gotoKitchen();

private:
    using Self = Step1_Acornby;

    /// The frames of the hint hand.
    enum Hint { kNoHint = 1, kAtQuindle = 2, kAtPlace = 3, kAtArrow = 4 };

    /// The scene's own waits, in ticks.
    static constexpr int kFirstThought = 20, kNextStep = 20, kCheerForTheFarm = 15;

    void timeOut() override;
    void onButton(const std::string& name) override;

    // morning.cpp
    void thinkOf(const char* pose, const char* picture);
    void openTheWindow();
    void changeAtmosphere1();
    void letTheMorningIn();
    static void morningScripts(Scripts& clip);

    // getting_up.cpp
    void gettingUp();
    void askToBePickedUp();
    void readyForTheFarm();
    void toTheFarm();
    void getScore();
    static void gettingUpScripts(Scripts& clip);

    Asker& quindle;
    Clip& baby = part("baby");    // in bed
    Clip& baby1 = part("baby1");  // on her feet by the door
    Clip& Dbaby = part("Dbaby");
    Clip& bed = part("bed");
    Clip& cat = part("cat");
    Clip& window = part("window");
    Clip& bathArrow = part("bathArrow");
    Clip& hitQuindle = part("hitQuindle");
    Clip& hitPlace = part("hitPlace");

    int thinkCnt = 0;  ///< thoughts ended so far
};

}  // namespace merrimix::acornby
