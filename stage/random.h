#pragma once

#include <cstdint>

namespace merrimix {

/// A small generator whose sequence for a seed is the same on every system.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// In [0, 1).
    double next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }
    /// 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() * count); }
    double between(double low, double high) { return low + next() * (high - low); }

private:
    std::uint64_t state_;
};

}  // namespace merrimix
