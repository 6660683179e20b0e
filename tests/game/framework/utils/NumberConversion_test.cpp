/*
 * Pins down how floating-point values become integers: fractions are cut off, values out of range
 * stop at the nearest limit and NaN gives zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/framework/utils/NumberConversion.h"

using namespace Tessarn::Utils;

TEST(SaturatingTo, TruncatesTowardZeroSaturatesAtTheEndsAndReadsNotANumberAsZero) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max(), kMin = std::numeric_limits<std::int32_t>::min();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        double Value;
        std::int32_t Expected;
    };
    // 2147483648.0 is one above the largest int32, where a plain cast would be undefined;
    // -2147483648.0 is the smallest int32 itself and must pass unchanged.
    for (const Case& c : {Case{999.9, 999}, Case{-2.7, -2}, Case{std::nan(""), 0}, Case{2147483647.0, kMax},
                          Case{2147483648.0, kMax}, Case{-2147483648.0, kMin}, Case{-1e300, kMin}}) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(SaturatingToInt32(c.Value), c.Expected);
    }
    EXPECT_EQ(SaturatingToInt32(std::nanf("")), 0);
    EXPECT_EQ(SaturatingToInt32(kInf), kMax);
    EXPECT_EQ(SaturatingToInt32(-kInf), kMin);
    EXPECT_EQ(SaturatingToInt32(1e12f), kMax);
    EXPECT_EQ(SaturatingToInt64(1e30), std::numeric_limits<std::int64_t>::max());
}
