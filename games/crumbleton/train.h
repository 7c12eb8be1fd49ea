#pragma once

#include <array>

#include "games/crumbleton/task.h"

namespace merrimix::crumbleton {

/// The biscuit train, from ten building acts in three chains: strips, rods, the first bogie and its
/// wheels; the track plate, the second bogie and its cherry; and the biscuit, window and top, free.
class CrumbletonTrain_Crumbleton : public Task_Crumbleton {
public:
    explicit CrumbletonTrain_Crumbleton(Crumbleton& game);

    static void addScripts(Scripts& clip);

private:
    using Self = CrumbletonTrain_Crumbleton;
    enum Activity {
        kTrackStrip,
        kRod,
        kTrack,
        kBogie,
        kBogie2,
        kBiscuit,
        kWindow,
        kTopBogie,
        kCherry,
        kWheel,
        kActivities
    };

    void setInitState() override;
    void checkActivity(const std::string& name) override;
    void place(Point point) override;
    void attachDragObject(const std::string& name) override;
    void onMotionFinish(Clip* item) override;
    void beforeLeaving() override;

    /// A right drop on `target`, which takes no more presses.
    void fix(Clip& target, int frame);
    void checkComplete(Activity done);
    /// With nothing in hand, the bubble shows the next part that may be set, going to the train.
    void showNextPart();
    void showTrainInBubble();
    void setHandCursor();
    bool atFrame(const char* part, int frame) { return train.child(part).currentFrame() == frame; }

    Clip& train = part("train");
    Clip& handCursor = part("handCursor");
    std::array<bool, kActivities> activityComplete{};
    int stripCount = 0;
    int wheelCount = 0;
};

}  // namespace merrimix::crumbleton
