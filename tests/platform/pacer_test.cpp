#include "platform/pacer.h"

#include <gtest/gtest.h>

namespace merrimix {
namespace {

using namespace std::chrono_literals;

TEST(Pacer, KeepsItsRateThroughLateWakingsAndDoesNotCatchUpAfterAStall) {
    Pacer pacer;
    Pacer::Clock::time_point now(1h);
    int ticks = 0;
    for (const auto end = now + 10s; now < end; now += 7ms) ticks += pacer.takeTick(now, 25);
    EXPECT_EQ(ticks, 250);

    now += 5s;
    EXPECT_TRUE(pacer.takeTick(now, 25));
    EXPECT_FALSE(pacer.takeTick(now + 39ms, 25));
}

}  // namespace
}  // namespace merrimix
