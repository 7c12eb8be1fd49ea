#pragma once

#include "games/snowvale/step.h"

namespace merrimix::snowvale {

/// Quindle's room, in three levels. In the evening (1) she plays, writes her wish to Santa with her dad's
/// help and goes to bed; at night (2) the child taps her dream to enter it; in the morning (11) her dad
/// wakes her, she finds the flying cart and rides off in it.
class SVStep1 : public SVStep {
public:
    explicit SVStep1(Snowvale& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void onMove(const PointerEvent& event) override;

private:
    using Self = SVStep1;
    enum class Time { Evening, Night, Morning };

    /// The frames of the hint hand.
    enum Hint {
        kNoHint = 1,
        kAtLetterPlace = 2,
        kAtDad = 3,
        kAtQuindleInBed = 20,
        kAtCart = 21,
        kAtLetter = 26,
        kAtDream = 30,
        kAtOrnament = 31,
    };

    static Time timeOf(const SnowvaleStatics& statics);
    int totalSlot() const override;
    void next() override;
    void carryChanged() override;
    /// A zone takes presses for the open request; once used it goes.
    static void open(Clip& zone) { zone.pressableAsWhole(); }

    void actHintH();
    void actHintD();

    // evening.cpp
    void playingWithDad();
    void toyPlayingDone();
    void quindleAskForPen();
    void writingTheLetter();
    void dadAskForPen();
    void dadWritingDone();
    void dadAskForFloor();
    void goingToBed();
    void quindleWannaSleep();
    void endTheLevel();
    static void eveningScripts(Scripts& clip);

    // night.cpp
    void dreaming();
    void dreamShows();
    void addStep2();
    static void nightScripts(Scripts& clip);

    // morning.cpp
    void wakingUp();
    void decideLastAction();
    void wakeUpQuindle();
    void quindleAskToSeat();
    void quindleAskForCart();
    void endGame1();
    static void morningScripts(Scripts& clip);

    const Time time;
    Asker& quindle;
    Asker& dad;

    Clip& quindleUp = part("quindle");  // up and about in the evening
    Clip& quindle2 = part("quindle2");  // in bed
    Clip& dadClip = part("dad");
    Clip& toy = part("toy");
    Clip& blueMC = part("blueMC");
    Clip& pen = part("pen");
    Clip& paper = part("paper");  // the wish letter, once it is laid for Santa
    Clip& tree = part("tree");
    Clip& door = part("door");
    Clip& light = part("light");
    Clip& anchor = part("anchor");  // the light switch
    Clip& shawl = part("shawl");    // the blanket
    Clip& cart = part("cart");
    Clip& screen1 = part("screen1");  // the way into the dream

    Clip& hitPlaceTakePen = part("hitPlaceTakePen");
    Clip& hitPlaceTakePaper = part("hitPlaceTakePaper");
    Clip& hitPlaceKeepPaper = part("hitPlaceKeepPaper");
    Clip& hitPlaceSwitch = part("hitPlaceSwitch");
    Clip& hitPlaceWakeUp = part("hitPlaceWakeUp");

    int moveTimer = 0;  ///< the dad's rubs on the sleeping Quindle
};

}  // namespace merrimix::snowvale
