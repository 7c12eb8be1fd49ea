/*
 * Runs timed callbacks for clips: `start` files a shared state, `advance` steps it until its time
 * is up, and stopping or forgetting only clears `running`, so that `advance` can drop the entry
 * later.
 */
#include "stage/tween.h"

#include "stage/clip.h"

namespace merrimix {

Tween Tweens::start(Clip& clip, double seconds, Ease ease, std::function<void(double)> step,
                    std::function<void()> done) {
    Tween tween;
    tween.state_ =
        std::make_shared<Tween::State>(Tween::State{&clip, seconds, ease, std::move(step), std::move(done)});
    tweens_.push_back(tween.state_);
    return tween;
}

void Tweens::advance(double seconds) {
    constexpr double kRounding = 1e-9;  // ten steps of 0.04 must make 0.4
    // Goes over a copy, since a callback may start tweens; those get their first step on the next
    // call.
    for (const auto& tween : std::vector(tweens_)) {
        if (tween->running && !tween->clip->onStage()) tween->running = false;
        if (!tween->running) continue;
        tween->elapsed += seconds;
        const bool last = tween->elapsed >= tween->seconds - kRounding;
        // A tween of 0 seconds is at its last step at once, so nothing is divided by 0.
        tween->step(last ? 1 : eased(tween->ease, tween->elapsed / tween->seconds));
        if (last && tween->running) {
            tween->running = false;
            if (tween->done) tween->done();
        }
    }
    // What the callbacks hold may be the last handle to a clip, whose destructor comes back here.
    std::vector<std::shared_ptr<Tween::State>> all;
    all.swap(tweens_);
    for (const auto& tween : all)
        if (tween->running) tweens_.push_back(tween);
    for (const auto& tween : all) {
        if (tween->running) continue;
        tween->step = {};
        tween->done = {};
    }
}

void Tweens::forget(const Clip& clip) {
    for (const auto& tween : tweens_)
        if (tween->clip == &clip) tween->running = false;
}

}  // namespace merrimix
