/*
 * Feeds Pacer invented times instead of sleeping, and counts the ticks it grants at 25 a second,
 * one per 40 ms, through late wakings, a stall and hurrying.
 */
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

    // A stall of 125 ticks' length yields one tick, and the next is not due 39 ms later.
    now += 5s;
    EXPECT_TRUE(pacer.takeTick(now, 25));
    EXPECT_FALSE(pacer.takeTick(now + 39ms, 25));
}

TEST(Pacer, TicksAtOnceWhenHurriedButKeepsItsRate) {
    Pacer pacer;
    const Pacer::Clock::time_point start(1h);
    ASSERT_TRUE(pacer.takeTick(start, 25));
    pacer.hurry();
    EXPECT_TRUE(pacer.takeTick(start + 10ms, 25));
    // The hurried tick at 10 ms was the one due at 40 ms.
    EXPECT_FALSE(pacer.takeTick(start + 40ms, 25));  // taken already
    EXPECT_TRUE(pacer.takeTick(start + 80ms, 25));

    // Hurried again and again, it stays at its rate, whether or not a tick was due.
    Pacer::Clock::time_point now = start + 80ms;
    int ticks = 0;
    for (const auto end = now + 10s; now < end; now += 4ms) {
        if ((now - start) % 100ms < 4ms || (now - start) % 170ms < 4ms) pacer.hurry();
        ticks += pacer.takeTick(now, 25);
    }
    EXPECT_NEAR(ticks, 250, 2);
}

}  // namespace
}  // namespace merrimix
