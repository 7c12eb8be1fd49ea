/*
 * Shapes the course of a movement: each curve runs from 0 at 0 to 1 at 1.
 */
#pragma once

namespace merrimix {

enum class Ease { Linear, RegularIn, RegularOut, Smooth, BackOut };

/// Bends `t` (0 to 1). BackOut overshoots 1 on its way.
constexpr double eased(Ease ease, double t) {
    // With this value BackOut peaks at about 1.1, near t = 0.58, before settling on 1.
    constexpr double kOvershoot = 1.70158;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::RegularIn: return t * t;
        case Ease::RegularOut: return t * (2 - t);
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::BackOut: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
    }
    return t;
}

}  // namespace merrimix
