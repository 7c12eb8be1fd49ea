#pragma once

#include <functional>

#include <string>

#include "stage/clip.h"

namespace merrimix {

/// The clock of a level: it counts ticks, and shows the seconds left in a text field.
class LevelClock {
public:
    LevelClock(Clip& text, int seconds, int ticksPerSecond = 25);

    int levelTime() const { return levelTime_; }
    void set(int seconds);
    /// True on the one tick that takes the last second.
    bool tick();
    /// While `still` says so, the seconds go by on the clock's cycle, but none is taken off.
    void standStillWhile(std::function<bool()> still) { standsStill_ = std::move(still); }

    /// 65 is "01:05".
    static std::string getGameTime(int seconds);

private:
    Clip& text_;
    int ticksPerSecond_;
    int levelTime_ = 0;
    int tempTime_ = 0;
    std::function<bool()> standsStill_;
};

/// From 1, the best, for more than 30 seconds left, to 3 for 15 or less.
constexpr int grade(int secondsLeft) {
    return secondsLeft > 30 ? 1 : secondsLeft > 15 ? 2 : 3;
}

}  // namespace merrimix
