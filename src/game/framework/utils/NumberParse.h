#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tessarn::Utils {

/// Designer and configuration numbers read with the "en-US" rules whatever the machine's locale:
/// surrounding white space and a leading "+" or "-" are allowed; decimals come after "."; a
/// fractional number may group its whole part with ",". Anything else (and a value out of the
/// type's range) gives none.
struct NumberParse {
    static std::optional<std::int32_t> Int32(std::string_view text);
    static std::optional<std::int64_t> Int64(std::string_view text);
    static std::optional<float> Float(std::string_view text);
    static std::optional<double> Double(std::string_view text);
};

}  // namespace Tessarn::Utils
