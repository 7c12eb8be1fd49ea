#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/render/workers.h"

namespace merrimix {
namespace {

TEST(Workers, DoEachNumberOnceWhateverTheThreads) {
    Workers workers;
    for (const unsigned threads : {1U, 2U, 8U}) {
        std::vector<std::atomic<int>> times(500);
        workers.run(threads, times.size(), [&](std::size_t i) { ++times[i]; });
        for (std::size_t i = 0; i < times.size(); ++i) ASSERT_EQ(times[i], 1) << i << " on " << threads;
    }
}

long sleepsOfThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// On a busy machine a thread that sleeps is woken only after another has had its turn at the
// processor: the caller must not sleep for a helper that finishes a moment after it.
TEST(Workers, CallerDoesNotSleepForAHelperAboutToFinish) {
    Workers workers;
    const auto caller = std::this_thread::get_id();
    bool awake = false;
    for (int attempt = 0; attempt < 5 && !awake; ++attempt) {
        std::atomic<bool> helping = false;
        const auto work = [&](std::size_t) {
            if (std::this_thread::get_id() == caller) {
                // Its own number ends once the helper has begun the other.
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
                while (!helping && std::chrono::steady_clock::now() < until) {
                }
                return;
            }
            helping = true;
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(150);
            while (std::chrono::steady_clock::now() < until) {
            }
        };
        const long before = sleepsOfThisThread();
        workers.run(2, 2, work);
        awake = helping && sleepsOfThisThread() == before;
    }
    EXPECT_TRUE(awake);
}

}  // namespace
}  // namespace merrimix
