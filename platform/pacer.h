#pragma once

#include <chrono>
#include <utility>

namespace merrimix {

/// Says when the next tick is due. Small delays do not add up, and the ticks lost in a stall are
/// not made up for: the game must not race ahead of a child who could not see it.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due() const { return due_; }

    /// True if a tick is due, or hurried, which then counts as done.
    bool takeTick(Clock::time_point now, int ticksPerSecond) {
        const Clock::duration step = Clock::duration(std::chrono::seconds(1)) / ticksPerSecond;
        const bool hurried = std::exchange(hurried_, false);
        if (now >= due_) {
            due_ = (now - due_ < step ? due_ : now) + step;
            return true;
        }
        // A tick hurried is taken from those to come, so that the clocks keep their pace; but only so
        // far ahead.
        if (!hurried || due_ - now >= 2 * step) return false;
        due_ += step;
        return true;
    }

    /// Has the next tick come at once, rather than when it is due: for what the child waits for.
    void hurry() { hurried_ = true; }

private:
    Clock::time_point due_;
    bool hurried_ = false;
};

}  // namespace merrimix
