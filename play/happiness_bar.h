#pragma once

#include "stage/clip.h"

namespace merrimix {

/// Moves the happiness bar: a right act makes it creep up for a while, a wrong drop knocks it back.
/// Several of these may share one clip, so that their rises add up.
class HappinessBar {
public:
    struct Rise {
        int length;  ///< ticks that a rise lasts
        int step;    ///< ticks from one frame of the bar to the next
    };

    HappinessBar(Clip& gameBar, Rise rise) : gameBar_(gameBar), rise_(rise) {}

    /// Neither lengthens nor restarts a rise that is under way.
    void rise() { filling_ = true; }
    void fall() { gameBar_.gotoAndStop(gameBar_.currentFrame() - 2); }
    void fill() { gameBar_.gotoAndStop(gameBar_.totalFrames()); }
    /// Where a bar that a level carries on from another stood.
    void set(int frame) { gameBar_.gotoAndStop(frame); }
    int frame() const { return gameBar_.currentFrame(); }
    bool filling() const { return filling_; }
    /// The ticks of the rise under way, which a level may count on too: a count that it shares with
    /// the bar runs twice as fast while a rise lasts, and a rise that it has pushed past its length
    /// goes on as long as the level does.
    int& ticks() { return ticks_; }

    void tick() {
        if (filling_ && ++ticks_ == rise_.length) {
            ticks_ = 0;
            filling_ = false;
        }
        if (filling_ && phase_++ % rise_.step == 0) gameBar_.nextFrame();
    }

private:
    Clip& gameBar_;
    Rise rise_;
    bool filling_ = false;
    int ticks_ = 0;
    int phase_ = 0;  ///< carries over from one rise to the next
};

}  // namespace merrimix
