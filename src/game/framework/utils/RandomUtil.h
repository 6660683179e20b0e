#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Tessarn {

/// Weighted and plain random choice. Draws come from the platform's source; the distinct-number
/// sampler uses a generator of its own, seeded from that source when first used, so a seeded
/// device still plays the same game.
struct RandomUtil {
    /// True for an index whose weight counts as 0.
    using ZeroingCondition = std::function<bool(int index)>;

    /// An index picked by weight; -1 for an empty list.
    static int RollChances(std::span<const float> chances);
    static int RollChances(const ZeroingCondition& chanceZeroingCondition, std::span<const float> chances);
    /// The pick for one draw `r` from 0 to the total, both included: the first weight owns [0, c0],
    /// each later one the half-open stretch above the previous running sum.
    static int PickByDraw(const ZeroingCondition& chanceZeroingCondition, std::span<const float> chances, float r);

    /// A uniformly chosen element; none for an empty list.
    template <class T>
    static std::optional<T> GetRandom(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[static_cast<std::size_t>(UniformIndex(static_cast<std::int32_t>(list.size())))];
    }

    /// `count` distinct whole numbers from [min, max) in random order. A range that cannot hold
    /// them, or a negative count, is refused with std::out_of_range.
    static std::vector<std::int32_t> GenerateNonRepeatingRandoms(std::int32_t count, std::int32_t min, std::int32_t max);
    static std::vector<std::int32_t> GenerateNonRepeatingRandoms(std::int32_t count);

    /// A whole number in [0, count) from the platform's source.
    static std::int32_t UniformIndex(std::int32_t count);
};

}  // namespace Tessarn
