/*
 * Works out how a clip stands, either from key postures along a timeline or from a wave over its
 * age. Nothing is kept between calls, so a frame or an age can be asked for in any order.
 */
#include "stage/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace merrimix {

Matrix Posture::matrix() const {
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};
    return Matrix::moved({x, y}) * Matrix::turned(rotation) * Matrix::scaled(scaleX, scaleY);
}

bool Motion::followsTarget() const {
    return std::ranges::any_of(keys, [](const MotionKey& key) { return !key.target.empty(); });
}

Posture Motion::at(int frame, const std::function<Point(const MotionKey&)>& locate) const {
    const auto placed = [&](const MotionKey& key) {
        Posture posture = key.posture;
        if (!key.target.empty()) {
            const Point target = locate(key);
            posture.x += target.x;
            posture.y += target.y;
        }
        return posture;
    };
    // Needs at least one key, and keys sorted by frame. Before the first key and after the last,
    // that key's posture holds.
    const auto next = std::ranges::lower_bound(keys, frame, {}, &MotionKey::frame);
    if (next == keys.end()) return placed(keys.back());
    if (next == keys.begin() || next->frame == frame) return placed(*next);

    const MotionKey& last = *(next - 1);
    // Here `frame` lies strictly between two keys, so the divisor is never 0. Frame 15 between
    // keys on 10 and 20 gives 0.5.
    const double share = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    const double t = eased(next->ease, share);
    const Posture from = placed(last), to = placed(*next);
    // The arc's factor is 0 at both keys and 1 at t = 0.5, so an arc of 30 takes 30 off y halfway,
    // and 22.5 at t = 0.25.
    return {mix(from.x, to.x, t),
            mix(from.y, to.y, t) - next->arc * 4 * t * (1 - t),
            mix(from.scaleX, to.scaleX, t),
            mix(from.scaleY, to.scaleY, t),
            mix(from.rotation, to.rotation, t),
            std::clamp(mix(from.alpha, to.alpha, t), 0.0, 1.0)};
}

Posture Idle::at(int age) const {
    // `period` must not be 0. At age 50 with period 40 and phase 0 the share is 0.25, so the wave
    // stands at its peak, `amount`.
    const double share = static_cast<double>((age + phase) % period) / period;
    const double angle = 2 * std::numbers::pi * share;
    const double wave = amount * std::sin(angle);
    switch (kind) {
        case None: break;
        case Bob: return {.y = 4 * wave};
        case Pulse: return {.scaleX = 1 + 0.06 * wave, .scaleY = 1 + 0.06 * wave};
        case Sway: return {.rotation = 5 * wave};
        case Spin: return {.rotation = 360 * share * amount};
        case Twinkle: return {.alpha = std::clamp(1 - 0.3 * (amount + wave), 0.0, 1.0)};
        case Flicker:
            // Whole multiples of the angle bring each part back to its start when the period ends,
            // so the loop has no jump.
            return {.scaleX = 1 + 0.05 * amount * std::sin(5 * angle),
                    .scaleY = 1 + 0.09 * amount * std::sin(3 * angle),
                    .rotation = 3 * amount * std::sin(2 * angle)};
        case Drift: return {.x = 8 * wave};
    }
    return {};
}

}  // namespace merrimix
