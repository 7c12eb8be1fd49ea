#pragma once

#include <functional>
#include <vector>

namespace merrimix {

/// Things that happen so many ticks after a start. The level ticks it, so a pause holds it.
class Sequence {
public:
    /// Starts anew, in place of what is running; an action may do so too. 1 is the next tick.
    Sequence& after(int ticks, std::function<void()> action) {
        beats_.clear();
        ticks_ = 0;
        return then(ticks, std::move(action));
    }
    /// A later action, also counted from the start.
    Sequence& then(int ticks, std::function<void()> action) {
        beats_.push_back({ticks, std::move(action)});
        return *this;
    }
    bool running() const { return !beats_.empty(); }

    void tick() {
        ++ticks_;
        while (running() && beats_.front().tick <= ticks_) {
            const Beat beat = std::move(beats_.front());
            beats_.erase(beats_.begin());
            beat.action();
        }
    }

private:
    struct Beat {
        int tick;
        std::function<void()> action;
    };

    std::vector<Beat> beats_;
    int ticks_ = 0;
};

}  // namespace merrimix
