/*
 * Makes weighted picks, uniform indices and sets of distinct numbers. Weighted picks and indices
 * draw straight from the device's source. The distinct-number sampler keeps its own generator in
 * the application, seeded by one draw from that source on first use. The order of first use
 * therefore affects the later draws of a seeded run.
 */
#include "game/framework/utils/RandomUtil.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "engine/core/Application.h"
#include "platform/Pcg32.h"
#include "platform/Platform.h"

namespace Tessarn {

namespace {

platform::Random& Source() { return *engine::Application::Current().Device().Chance; }

/// The sampler's own generator, one per application.
struct SamplerGenerator {
    platform::Pcg32 Generator;
    explicit SamplerGenerator(std::uint64_t seed) : Generator(seed) {}

    static platform::Pcg32& Current() {
        auto& app = engine::Application::Current();
        // Later calls find the installed generator and continue its sequence; only the first one
        // spends a draw of the platform's source.
        if (auto* found = app.Find<SamplerGenerator>()) return found->Generator;
        const auto seed = static_cast<std::uint64_t>(static_cast<std::uint32_t>(Source().Range(0, 0x7FFF'FFFF)));
        return app.Install(std::make_unique<SamplerGenerator>(seed << 16 ^ 0x5EED)).Generator;
    }
};

// A whole number in [low, high], both included, without bias.
std::int64_t Between(platform::Pcg32& generator, std::int64_t low, std::int64_t high) {
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    // The largest multiple of `span` within 2^32. Draws at or above it are repeated, as the
    // remainder would otherwise favour low values: for a span of 10, the last six of the 2^32
    // draws are rejected.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw = generator.Next();
    while (span < (std::uint64_t{1} << 32) && draw >= limit) draw = generator.Next();
    return low + static_cast<std::int64_t>(draw % span);
}

}  // namespace

int RandomUtil::RollChances(std::span<const float> chances) { return RollChances({}, chances); }

int RandomUtil::RollChances(const ZeroingCondition& chanceZeroingCondition, std::span<const float> chances) {
    if (chances.empty()) return -1;
    float total = 0;
    for (std::size_t i = 0; i < chances.size(); ++i)
        if (!chanceZeroingCondition || !chanceZeroingCondition(static_cast<int>(i))) total += chances[i];
    // The condition is asked again for each index inside the pick, so it must give the same
    // answers both times or the total will not match the running sums.
    return PickByDraw(chanceZeroingCondition, chances, Source().Range(0.0f, total));
}

int RandomUtil::PickByDraw(const ZeroingCondition& chanceZeroingCondition, std::span<const float> chances, float r) {
    if (chances.empty()) return -1;
    std::vector<float> sums(chances.size());
    std::vector<bool> positive(chances.size());
    float sum = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        const float weight = chanceZeroingCondition && chanceZeroingCondition(static_cast<int>(i)) ? 0.0f : chances[i];
        positive[i] = weight > 0;
        sum += weight;
        sums[i] = sum;
    }
    // With weights 1, 0, 3 the sums are 1, 1, 4. A draw of 1 gives index 0, 1.5 gives index 2, and
    // index 1 owns an empty stretch. A draw of 4 lies in no stretch and falls through to the last
    // positive weight, index 2.
    if (r <= sums[0]) return 0;
    for (std::size_t i = 1; i < sums.size(); ++i)
        if (sums[i - 1] <= r && r < sums[i]) return static_cast<int>(i);
    // The total itself (or a draw no stretch owns): the last weight above 0.
    for (std::size_t i = sums.size(); i-- > 0;)
        if (positive[i]) return static_cast<int>(i);
    return 0;
}

std::vector<std::int32_t> RandomUtil::GenerateNonRepeatingRandoms(std::int32_t count, std::int32_t min, std::int32_t max) {
    // The range is taken in 64 bits: max - min overflows 32 for wide ranges.
    const std::int64_t range = std::int64_t{max} - min;
    if (min >= max || count < 0 || range < count)
        throw std::out_of_range("Range " + std::to_string(min) + " to " + std::to_string(max) + " (" +
                                std::to_string(range) + " values), or count " + std::to_string(count) + " is illegal");
    auto& generator = SamplerGenerator::Current();
    std::vector<std::int32_t> result;
    std::unordered_set<std::int32_t> taken;
    result.reserve(static_cast<std::size_t>(count));
    // Takes one number per pass, with no retries. For 3 numbers from [0, 5), `top` runs 2, 3, 4;
    // if the first two draws are both 1, the second becomes 3. `top` itself is still free, because
    // earlier passes took only smaller values.
    for (std::int64_t top = std::int64_t{max} - count; top < max; ++top) {
        auto value = static_cast<std::int32_t>(Between(generator, min, top));
        if (!taken.insert(value).second) {
            value = static_cast<std::int32_t>(top);
            taken.insert(value);
        }
        result.push_back(value);
    }
    // The shuffle is needed because the loop leaves an order: the largest candidate can appear
    // only in the last place.
    for (std::size_t i = result.size(); i-- > 1;)
        std::swap(result[i], result[static_cast<std::size_t>(Between(generator, 0, static_cast<std::int64_t>(i)))]);
    return result;
}

std::vector<std::int32_t> RandomUtil::GenerateNonRepeatingRandoms(std::int32_t count) {
    return GenerateNonRepeatingRandoms(count, 0, std::numeric_limits<std::int32_t>::max());
}

// A count of 0 or less gives 0 without spending a draw.
std::int32_t RandomUtil::UniformIndex(std::int32_t count) { return count <= 0 ? 0 : Source().Range(0, count); }

}  // namespace Tessarn
