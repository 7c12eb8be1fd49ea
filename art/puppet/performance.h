#pragma once

#include "art/puppet/gesture.h"

namespace merrimix::puppet {

/// What a pose `does`: gestures that share a clip's frames, one after another.
class Performance {
public:
    struct Now {
        const Gesture& gesture;
        Moment moment;
    };

    /// `grip` is how the prop is held; without one, each gesture holds it in its own way.
    Performance(const Value& does, std::optional<Grip> grip, const Wardrobe& wardrobe);

    Now at(const Clip& clip) const;

private:
    std::vector<Gesture> gestures_;
    Key rest_;  ///< what the first gesture eases in from
    int ticks_ = 0;
};

}  // namespace merrimix::puppet
