#pragma once

#include <algorithm>
#include <chrono>

namespace merrimix {

/// Says when the next tick is due. Small delays do not add up, and the ticks lost in a stall are
/// not made up for: the game must not race ahead of a child who could not see it.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due() const { return due_; }

    /// True if a tick is due, which then counts as done.
    bool takeTick(Clock::time_point now, int ticksPerSecond) {
        if (now < due_) return false;
        const Clock::duration step = Clock::duration(std::chrono::seconds(1)) / ticksPerSecond;
        due_ = (now - due_ < step ? due_ : now) + step;
        return true;
    }

    /// Has the next tick come at once, rather than when it is due; those after it keep the rate from it.
    void hurry(Clock::time_point now) { due_ = std::min(due_, now); }

private:
    Clock::time_point due_;
};

}  // namespace merrimix
