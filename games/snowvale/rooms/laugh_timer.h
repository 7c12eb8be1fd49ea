#pragma once

#include <functional>
#include <vector>

namespace merrimix::snowvale {

/// A laugh that lasts at least `kLength` ticks and ends on the first tick after that on which one of its
/// endings finds the pose it waits for. The map and the friends' rooms laugh so.
class LaughTimer {
public:
    static constexpr int kLength = 30;

    using Test = std::function<bool()>;
    using Then = std::function<void()>;

    /// An ending, tried in the order given.
    void onEnd(Test test, Then then) { endings_.push_back({std::move(test), std::move(then)}); }

    void start() {
        isHappy_ = true;
        happyCnt_ = 0;
    }
    bool running() const { return isHappy_; }

    void tick() {
        if (!isHappy_ || ++happyCnt_ < kLength) return;
        for (const Ending& ending : endings_) {
            if (!ending.test()) continue;
            isHappy_ = false;  // before the ending, which may start the next laugh
            happyCnt_ = 0;
            return ending.then();
        }
    }

private:
    struct Ending {
        Test test;
        Then then;
    };

    std::vector<Ending> endings_;
    bool isHappy_ = false;
    int happyCnt_ = 0;
};

}  // namespace merrimix::snowvale
