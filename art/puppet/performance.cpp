#include "art/puppet/performance.h"

#include <algorithm>
#include <cmath>

#include "stage/clip.h"
#include "stage/ease.h"

namespace merrimix::puppet {
namespace {

constexpr double kEaseInTicks = 4;
constexpr int kLeastShare = 20;  ///< a quick cycle in a list still gets time to be seen

bool isOutOfHand(const Key& key) {
    return key.prop.anchor == Anchor::To || key.prop.anchor == Anchor::From || key.numbers[kShrink] >= 1;
}

int shareOf(const Gesture& gesture) {
    return gesture.cyclic ? kLeastShare : gesture.ticks;
}

}  // namespace

Performance::Performance(const Value& does, std::optional<Grip> grip, const Wardrobe& wardrobe) {
    for (const Value& name : does.items()) gestures_.push_back(Gesture::read(name, wardrobe));
    if (gestures_.empty()) does.fail("a gesture");

    // Until it is taken, and once it is put down or eaten, the prop is not in the hands.
    const auto first = std::ranges::find(gestures_, true, &Gesture::movesProp);
    const Key* propKey = first == gestures_.end() ? nullptr : &first->keys.front();
    const Grip usual = grip.value_or(propKey ? first->grip : gestures_.front().grip);
    for (Gesture& gesture : gestures_) {
        if (!gesture.movesProp && propKey && isOutOfHand(*propKey))
            gesture.leaveProp(*propKey);
        else
            gesture.hold(gesture.movesProp && usual != Grip::None ? grip.value_or(gesture.grip) : usual);
        if (gesture.movesProp) propKey = &gesture.keys.back();
        ticks_ += shareOf(gesture);
    }

    rest_ = gestures_.front().keys.front();
    if (usual == Grip::None) rest_.hands = {};
    for (const Channel channel : {kLean, kTilt, kNod, kLift, kCrouch, kShift, kStoop})
        rest_.numbers[channel] = 0;
}

Performance::Now Performance::at(const Clip& clip) const {
    const bool timed = clip.totalFrames() > 1, alone = gestures_.size() == 1;
    const double length = timed ? clip.totalFrames() - 1 : ticks_;
    double time = timed ? clip.currentFrame() - 1 : clip.age() % ticks_;
    const bool ended = time == length;

    std::size_t index = 0;
    const auto span = [&] { return length * shareOf(gestures_[index]) / ticks_; };
    for (; index + 1 < gestures_.size() && time >= span(); ++index) time -= span();
    const Gesture& gesture = gestures_[index];

    double progress = std::min(time / span(), 1.0);
    if (gesture.cyclic) {
        // A cycle runs on through the clip's wrap, and comes to rest on its first key when the clip stops.
        const bool running = !timed || clip.playing();
        if (alone && running) time = clip.age();
        progress = ended && !running ? 0 : std::fmod(time / gesture.ticks, 1);
    }
    Moment moment = gesture.at(progress);
    if (time < kEaseInTicks && !ended && (index > 0 || gesture.cyclic)) {
        moment.before = index > 0 ? &gestures_[index - 1].keys.back() : &rest_;
        moment.lingering = 1 - eased(Ease::Smooth, time / kEaseInTicks);
    }
    return {gesture, moment};
}

}  // namespace merrimix::puppet
