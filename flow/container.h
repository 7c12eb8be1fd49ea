#pragma once

#include "flow/step.h"

namespace merrimix {

/// Holds one run of one level, and passes the pointer and the ticks on to it.
class Container : public Clip {
public:
    Container(Stage& stage, std::shared_ptr<Step> step);

    /// Stops and empties the level, so that none of its clips can call it any more.
    void removeListeners();

private:
    bool running() const { return step_->onStage() && !step_->statics.Paused; }

    std::shared_ptr<Step> step_;
};

}  // namespace merrimix
