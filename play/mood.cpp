/*
 * Moves a waiting character's pose along ladders of moods. A tick counter runs the waiting ladder,
 * and a wrong drop runs the upset ladder at once. Both go through step(), which picks the next
 * pose by the current label and needs a pose to be set, so its callers test for one first.
 */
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
    if (!pose || (!impatient_ && !temper_.restless)) return;
    // With an interval of 3 the first step falls on tick 4; the count is set to 0 and rises to 1
    // at once, so the next falls on tick 7.
    if (waitingTime_ >= interval_) {
        step(temper_.waiting);
        restart();
    }
    ++waitingTime_;
}

bool Mood::upset() {
    restart();
    return impatient_ && pose && step(temper_.upset);
}

void Mood::stopLoopSounds() {
    for (const MoodSound& sound : temper_.sounds) {
        const auto shown = [&](const MoodSound& row) {
            return row.id == sound.id && pose->currentLabel().starts_with(row.stem);
        };
        // The pose is tested first, as shown reads its label. With no pose, the sounds of all rows
        // are stopped.
        if (!pose || std::ranges::none_of(temper_.sounds, shown)) level_.sound.stopSound(sound.id);
    }
}

bool Mood::step(std::span<const MoodStep> ladder) {
    const std::string label = pose->currentLabel();
    for (const MoodStep& step : ladder) {
        if (step.need != MoodStep::Always && (step.need == MoodStep::Waiting) != impatient_) continue;
        if (step.match == MoodStep::Stem ? !label.starts_with(step.from)
                                         : label.find(step.from) == std::string::npos)
            continue;
        if (!step.to.empty()) {
            std::string goal(step.to);
            if (step.match == MoodStep::Stem) goal.append(label, step.from.size());
            if (!pose->hasLabel(goal)) continue;
            pose->gotoAndStop(goal);
        } else if (step.frames != 0) {
            pose->gotoAndStop(pose->currentFrame() + step.frames);
        }
        if (!step.effect.empty()) level_.playEffects(step.effect);
        return true;
    }
    return false;
}

}  // namespace merrimix
