/*
 * Turns ticks into seconds and keeps the text field in step with the time left, as each change
 * goes through `set`.
 */
#include "play/level_clock.h"

#include <cstdio>

#include "stage/stage.h"

namespace merrimix {

LevelClock::LevelClock(Clip& text, int seconds, int ticksPerSecond)
    : text_(text), ticksPerSecond_(ticksPerSecond) {
    set(seconds);
}

// Leaves `tempTime_` alone, so a second already begun carries on.
void LevelClock::set(int seconds) {
    levelTime_ = seconds;
    text_.setText(getGameTime(seconds));
}

bool LevelClock::tick() {
    // The order matters: a held clock does not count the tick, so its part of a second is kept.
    if (levelTime_ <= 0 || text_.stage().clocksHeld() || ++tempTime_ < ticksPerSecond_) return false;
    tempTime_ = 0;
    if (standsStill_ && standsStill_()) return false;
    set(levelTime_ - 1);
    return levelTime_ == 0;
}

std::string LevelClock::getGameTime(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

}  // namespace merrimix
