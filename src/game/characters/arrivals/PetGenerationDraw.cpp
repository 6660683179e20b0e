/*
 * Draws a whole number from a two-bound range, using either the caller's random source or the
 * current application's device source.
 */
#include "game/characters/arrivals/PetGenerationDraw.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace Tessarn {

std::optional<std::int32_t> DrawFromRange(const std::vector<std::int32_t>& range, std::string_view what,
                                          platform::Random& random) {
    if (range.size() < 2) {
        engine::Log::Error("[Pets] {}: a range needs its two bounds, not {}", what, range.size());
        return std::nullopt;
    }
    const std::int32_t low = range[0];
    const std::int32_t high = range[1];
    // {5, 5} gives 5 and {8, 3} gives 8, both without a draw; {3, 8} goes on to draw from 3 to 7.
    if (high <= low) return low;
    return random.Range(low, high);
}

std::optional<std::int32_t> DrawFromRange(const std::vector<std::int32_t>& range, std::string_view what) {
    return DrawFromRange(range, what, *engine::Application::Current().Device().Chance);
}

}  // namespace Tessarn
