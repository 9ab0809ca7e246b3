// The clock: a fixed clock for a scope, and the system clock again after it.
#include "core/base/Clock.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace orvane {
namespace {

using test::ScopedClock;

TEST(Clock, FixedClockIsRestored) {
    const auto fixed = DateTime::FromParts(1950, 6, 1, 8, 30);
    {
        ScopedClock clock(fixed);
        EXPECT_EQ(Now(), fixed);
        EXPECT_EQ(Now(), fixed);
    }
    // Back on the system clock: within a day of the real time (local zones differ from UTC by less).
    const auto utcNow = DateTime(std::chrono::duration<double, std::chrono::days::period>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count() +
                                 DateTime::kEpochToUnixDays);
    EXPECT_LT(std::abs(Now().Days() - utcNow.Days()), 1.0);
}

TEST(Clock, SetClockReturnsTheClockItReplaces) {
    const auto a = DateTime::FromDate(2001, 1, 1), b = DateTime::FromDate(2002, 2, 2);
    const auto system = SetClock([a] { return a; });
    const auto replacedA = SetClock([b] { return b; });
    EXPECT_EQ(Now(), b);
    ASSERT_TRUE(replacedA);
    EXPECT_EQ(replacedA(), a);
    SetClock({}); // the system clock again
    EXPECT_GT(Now().Year(), 2020);
    SetClock(system);
}

} // namespace
} // namespace orvane
