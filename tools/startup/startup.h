#pragma once

// What the start-up benchmarks and the libraries that they load in front of SDL share.
#include <dlfcn.h>

#include <chrono>
#include <cstdint>

namespace merrimix::startup {

/// The time on the steady clock in nanoseconds, which a benchmark and the program that it measures
/// read alike.
inline std::int64_t nanosecondsNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// The function of that name in the libraries loaded after this one: the one that it stands in for.
template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace merrimix::startup
