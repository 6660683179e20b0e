#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {
class Random;
}

namespace Tessarn {

/// A whole number from the designer range {x, y}: x included, y excluded. A range whose upper
/// bound is not above the lower gives the lower bound, so no reversed range reaches the random
/// source; a range without its two bounds is logged under `what` and gives none.
std::optional<std::int32_t> DrawFromRange(const std::vector<std::int32_t>& range, std::string_view what,
                                          platform::Random& random);
/// The same on the device's random source.
std::optional<std::int32_t> DrawFromRange(const std::vector<std::int32_t>& range, std::string_view what);

}  // namespace Tessarn
