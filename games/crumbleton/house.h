#pragma once

#include <array>

#include "games/crumbleton/task.h"

namespace merrimix::crumbleton {

/// The biscuit house, finished in eight activities in any order: a biscuit, a peppermint, a candy
/// and a globe; tops on the pillars; walls on frosting that a spade brings from the frosting river;
/// pillars on cream that a tube pipes; and three bridges over the stream.
class CrumbletonHouse_Crumbleton : public Task_Crumbleton {
public:
    explicit CrumbletonHouse_Crumbleton(Crumbleton& game);

    static void addScripts(Scripts& clip);

    void setRoundClip();
    void resetSpade();
    void resetTube();
    void BridgeComplete();

private:
    using Self = CrumbletonHouse_Crumbleton;
    enum Activity {
        kBiscuit,
        kGlobe,
        kPillar,
        kSidePillar,
        kWall,
        kCandy,
        kBridge,
        kPepperMint,
        kActivities
    };

    void setInitState() override;
    void place(Point point) override;
    bool sendsBack() const override;
    void attachDragObject(const std::string& name) override;
    void onMotionFinish(Clip* item) override;

    void takePillar(Clip& piece, Clip& base, int number);
    void setHandCursor(const std::string& copy);
    void handsAway();
    void digFrostingRiver(Point point);
    void spreadFrosting(Point point);
    void spreadCream(Point point);
    void checkComplete(Activity done);
    /// One more of an activity's `all` pieces is set: the last completes it.
    void countTo(int& count, int all, Activity done);
    void showWallRings(bool shown);
    void showBaseRings(bool shown);
    /// With nothing in hand, the bubble asks for the next piece that the house lacks.
    void askNext();

    Clip& house = part("crumbHouse");
    Clip& river = house.part("river");
    Clip& spade = house.part("spade");
    Clip& tube = house.part("tube");
    Clip& handCursor = part("handCursor");
    Clip& handCursor1 = part("handCursor1");
    Clip& roundClip = part("roundClip");
    std::array<bool, kActivities> activityComplete{};
    int pillarCount = 0;      ///< tops set
    int sidePillarCount = 0;  ///< pillars set
    int wallCount = 0;
    int spadeCount = 0;  ///< walls frosted
    int tubeCount = 0;   ///< bases creamed
    int bridgeCount = 0;
    bool isTubePlaying = false;
};

}  // namespace merrimix::crumbleton
