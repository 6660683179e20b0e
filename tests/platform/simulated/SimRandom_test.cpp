/*
 * Checks SimRandom's draws for a fixed seed, and the bounds of its whole-number and fractional
 * ranges. Whole ranges exclude their maximum while fractional ones include it, and both give the
 * minimum when the maximum lies below it.
 */
#include "platform/simulated/SimRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

using platform::simulated::SimRandom;

TEST(SimRandom, SameSeedGivesTheSameNumbersOnEveryMachine) {
    SimRandom random(42);
    std::vector<std::int32_t> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(random.Range(0, 1000000));
    // Fixed figures: a change of generator or mapping would silently change every seeded game.
    EXPECT_EQ(draws, (std::vector<std::int32_t>{68600, 419514, 714124, 533094, 565930, 48990}));

    SimRandom same(42), other(43);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        float a = same.Value(), b = other.Value();
        // Adds one for each pair that differs. Two seeds may agree by chance now and then, so the
        // check below allows up to nine equal pairs in a hundred.
        differences += a != b;
    }
    EXPECT_GT(differences, 90);
}

TEST(SimRandom, WholeRangesStayInsideAndReachBothEnds) {
    struct Case {
        std::int32_t Min, MaxExclusive;
    };
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    SimRandom random(7);
    // The row holds empty and reversed ranges as well as ranges at the ends of the type, where a
    // width or an offset worked out in 32 bits would overflow.
    for (Case range : {Case{0, 1}, Case{0, 2}, Case{-3, 4}, Case{5, 5}, Case{9, 2}, Case{lowest, highest},
                       Case{highest - 1, highest}, Case{lowest, lowest + 3}}) {
        SCOPED_TRACE(testing::Message() << range.Min << ".." << range.MaxExclusive);
        std::set<std::int32_t> seen;
        for (int i = 0; i < 2000; ++i) {
            std::int32_t value = random.Range(range.Min, range.MaxExclusive);
            if (range.MaxExclusive <= range.Min) {
                ASSERT_EQ(value, range.Min) << "an empty range gives its minimum";
                continue;
            }
            ASSERT_GE(value, range.Min);
            ASSERT_LT(value, range.MaxExclusive);
            seen.insert(value);
        }
        // Widened before subtracting: lowest..highest is 4294967295 wide, too much for 32 bits.
        std::int64_t width = static_cast<std::int64_t>(range.MaxExclusive) - range.Min;
        // Only narrow ranges can be expected to show every value. For -3..4 that is seven values
        // in 2000 draws.
        if (width > 0 && width <= 7) {
            EXPECT_EQ(static_cast<std::int64_t>(seen.size()), width);
        }
    }
}

TEST(SimRandom, FractionsStayInsideTheirInclusiveRange) {
    struct Case {
        float Min, Max;
    };
    constexpr float big = std::numeric_limits<float>::max();
    SimRandom random(11);
    // Each starts at the opposite end, so that the draws pull it towards its own.
    float lowestValue = 1, highestValue = 0;
    for (int i = 0; i < 20000; ++i) {
        float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowestValue = std::min(lowestValue, value);
        highestValue = std::max(highestValue, value);
    }
    EXPECT_LT(lowestValue, 0.001f);
    EXPECT_GT(highestValue, 0.999f);

    // For -big..big the difference of the ends overflows to infinity, and an infinite end can turn
    // arithmetic into NaN. NaN fails both comparisons below, so it cannot slip through.
    for (Case range : {Case{-1.5f, 2.5f}, Case{3, 3}, Case{4, 1}, Case{-big, big}, Case{0.1f, 0.1000001f},
                       Case{-std::numeric_limits<float>::infinity(), 0}}) {
        SCOPED_TRACE(testing::Message() << range.Min << ".." << range.Max);
        for (int i = 0; i < 1000; ++i) {
            float value = random.Range(range.Min, range.Max);
            if (range.Max < range.Min) {
                ASSERT_EQ(value, range.Min);
                continue;
            }
            ASSERT_GE(value, range.Min);
            ASSERT_LE(value, range.Max);
        }
    }
}
