#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stage/ease.h"
#include "stage/geometry.h"

namespace merrimix {

/// How a clip stands in its parent.
struct Posture {
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  ///< degrees, clockwise
    double alpha = 1;

    Matrix matrix() const;
};

/// A posture on a frame. With a `target` its position is an offset from that instance.
struct MotionKey {
    int frame = 1;
    Posture posture;
    std::string target;
    bool overTarget = false;   ///< from the middle of the target's bounds rather than from its origin
    Ease ease = Ease::Smooth;  ///< of the way to this key
    double arc = 0;            ///< how high that way rises in its middle
};

/// Key postures along a timeline, and the postures between them.
struct Motion {
    std::vector<MotionKey> keys;
    bool onOwnFrames = false;  ///< otherwise the keys lie on the parent's frames

    bool followsTarget() const;
    /// `locate` gives the place of a key's target.
    Posture at(int frame, const std::function<Point(const MotionKey&)>& locate) const;
};

/// A small endless movement that is only drawn: it moves no bounds and needs no frames.
struct Idle {
    enum Kind { None, Bob, Pulse, Sway, Spin, Twinkle, Flicker, Drift };
    Kind kind = None;
    double amount = 1;
    int period = 40;  ///< ticks
    int phase = 0;

    Posture at(int age) const;
};

}  // namespace merrimix
