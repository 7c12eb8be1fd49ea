#include "play/mood.h"

#include <algorithm>

namespace merrimix {

void Mood::wait() {
    impatient_ = true;
    restart();
}

void Mood::rest() {
    impatient_ = false;
    restart();
}

void Mood::tick() {
    if (!impatient_ || !pose) return;
    if (waitingTime_ >= interval_) {
        step(temper_.waiting);
        restart();
    }
    ++waitingTime_;
}

void Mood::upset() {
    restart();
    if (impatient_ && pose) step(temper_.upset);
}

void Mood::stopLoopSounds() {
    for (const MoodSound& sound : temper_.sounds) {
        const auto shown = [&](const MoodSound& row) {
            return row.id == sound.id && pose->currentLabel().starts_with(row.stem);
        };
        if (!pose || std::ranges::none_of(temper_.sounds, shown)) level_.sound.stopSound(sound.id);
    }
}

void Mood::step(std::span<const MoodStep> ladder) {
    const std::string label = pose->currentLabel();
    for (const MoodStep& step : ladder) {
        if (!label.starts_with(step.from)) continue;
        const std::string goal = std::string(step.to).append(label, step.from.size());
        if (!pose->hasLabel(goal)) continue;
        pose->gotoAndStop(goal);
        if (!step.effect.empty()) level_.playEffects(step.effect);
        return;
    }
}

}  // namespace merrimix
