#pragma once

#include "games/batwicker/step.h"

namespace merrimix::batwicker {

/// The morning: Quindle wakes, showers and dresses, crafts a glass and a balloon, dresses up at the
/// mirror with her jewellery, talks with Lorvie on the phone, and finishes her crafts.
class BWStep2 : public BWStep {
public:
    explicit BWStep2(Game& game);

    static void addScripts(Scripts& clip);

    void init() override;

    int alarmCnt = 0;       ///< passes of the ringing alarm since the last counted tap
    bool canDance = false;  ///< the dress is on: her next pass dances
    bool reset = false;     ///< the jewellery view has been shown; the room is restored on return

    // What the animations call when they end.
    void actHintH();
    void alarmStart();
    void alarmOff();
    void wannaGetUp();
    void wannaBathroom();
    void bathDone();
    void quindleClap();
    void askForClip();
    void askForTable();
    void coloringDone();
    void randomOrder1();
    void removePump();
    void removeBalloon();
    void askForMirror();
    void phoneRing();
    void quindleAskForPhone();
    void phoneDone();
    void askForJBox();
    void askForTattoo();
    void tattooDone();
    void askForPhone2();
    void askForTable2();
    void countingDone();
    void askForStraightPipeLiners();
    void randomLast();
    void holeDone();
    void askForGlue();
    void glueDone();
    void eyesStickDone();
    void quindleLaughWithBalloon();
    void endTheLevel();
    // From the level's own timeline.
    void atTheRoom();
    void intoTheJewelleryView();
    void hairbandOn();

private:
    using Self = BWStep2;

    /// The frames of the hint hand. A zone's drop counts only while the hand shows the frame of its step.
    enum Hint {
        kNoHint = 1,
        kAtAlarm = 2,
        kAtBathroomDoor = 3,
        kAtQuindleInBed = 4,
        kAtBathroom = 5,
        kAtQuindleDressed = 6,
        kAtTable = 7,
        kAtPumpPlace = 9,
        kAtBalloonPlace = 11,
        kAtColourPlace = 12,
        kAtQuindleAtTable = 13,
        kAtMirror = 14,
        kAtDrawer = 17,
        kAtBoxInDrawer = 18,
        kAtBoxPlace = 19,
        kAtQuindleAtMirror = 21,
        kAtTableAgain = 22,
        kAtFinishedGlass = 23,
        kAtGlassPlace = 24,
        kAtFinishedBalloon = 25,
        kAtBalloonPlaceAgain = 26,
        kAtClip = 27,
        kAtBottlePlace = 28,
    };

    void timeOut() override;
    Clip& takeOut(Clip& item) override;
    void putBack(Clip& item) override;
    Point homeOf(Clip& item) override;
    void carryChanged() override;

    void ask(std::string code);
    /// Where her bubble stands while she is at the desk: above the shelf, hiding nothing on it, its tail
    /// coming down to her head.
    static constexpr Point kBubbleAtTable{192, 144};
    void placeBubble(Point at);
    /// A drop that rests her and scores, as every act in this level does.
    void scores(int acts = 1);
    void liftQuindle(Clip& pose, int copyFrame, Hint hint, Clip& towards);
    void drawFrom(std::vector<std::string>& codes, const char* resting);
    void tapAlarm();

    // morning.cpp
    void wakingUp();
    void dressing();
    static void morningScripts(Scripts& clip);
    // crafts.cpp
    void firstCrafts();
    void secondCrafts();
    void finishing();
    void askForTwistedPipe();
    static void craftScripts(Scripts& clip);
    // mirror.cpp
    void atTheMirror();
    void jewellery();
    void askForComb();
    void askForNecklece();
    static void mirrorScripts(Scripts& clip);

    Asker& quindle;
    Clip& inBed = part("quindle");
    Clip& dressing2 = part("quindle2");  // from the shower to the hair clip
    Clip& atTable = part("quindle3");
    Clip& atMirror = part("quindle4");
    Clip& alarm = part("alarm");
    Clip& door = part("door");
    Clip& tableMC = part("tableMC");
    Clip& glass = part("glass");
    Clip& stand = part("stand");
    Clip& phone = part("phone");
    Clip& mirror = part("mirror");
    Clip& dupTable = part("dupTable");  // the open drawer with the box
    Clip& boxMC = part("boxMC");        // the jewellery box
    Clip& twistedPipeLiners = part("twistedPipeLiners");
    Clip& tissue = part("tissue");

    int clkCnt = 0;  ///< counted taps on the alarm
    bool quindleBathing = false;
    std::vector<std::string> activityArray = {"fr_glass", "fr_gBottle"};
    std::vector<std::string> activityArray2 = {"fr_twistedPipeLiners", "fr_pointer"};
};

}  // namespace merrimix::batwicker
