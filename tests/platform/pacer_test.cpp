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

TEST(Pacer, HurriedTicksAtOnceAndKeepsItsRateFromThere) {
    Pacer pacer;
    const Pacer::Clock::time_point start(1h);
    ASSERT_TRUE(pacer.takeTick(start, 25));
    pacer.hurry(start + 10ms);
    EXPECT_TRUE(pacer.takeTick(start + 10ms, 25));
    EXPECT_FALSE(pacer.takeTick(start + 49ms, 25));
    EXPECT_TRUE(pacer.takeTick(start + 50ms, 25));
    pacer.hurry(start + 100ms);  // a tick already due stays due
    EXPECT_TRUE(pacer.takeTick(start + 100ms, 25));
}

}  // namespace
}  // namespace merrimix
