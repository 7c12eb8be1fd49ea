#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "stage/ease.h"

namespace merrimix {

class Clip;

/// A handle to a tween. An empty one is not running, and dropping one does not stop it.
class Tween {
public:
    bool running() const { return state_ && state_->running; }
    /// Leaves the clip where it is, without the call at the end.
    void stop() {
        if (state_) state_->running = false;
    }

private:
    friend class Tweens;
    struct State {
        Clip* clip;
        double seconds;
        Ease ease;
        std::function<void(double)> step;
        std::function<void()> done;
        double elapsed = 0;
        bool running = true;
    };
    std::shared_ptr<State> state_;
};

/// The running tweens of a stage. Each belongs to a clip and ends, unreported, when that leaves.
class Tweens {
public:
    Tween start(Clip& clip, double seconds, Ease ease, std::function<void(double)> step,
                std::function<void()> done);
    void advance(double seconds);
    void forget(const Clip& clip);

private:
    std::vector<std::shared_ptr<Tween::State>> tweens_;
};

}  // namespace merrimix
