#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace Tessarn::Utils {

/// The one float-to-integer conversion: truncates toward zero, saturates at the type's ends, and
/// gives 0 for not-a-number, so a designer value or a long run never wraps a counter.
template <class Int, class Float>
Int SaturatingTo(Float value) {
    if (std::isnan(value)) return 0;
    constexpr auto kMax = std::numeric_limits<Int>::max();
    constexpr auto kMin = std::numeric_limits<Int>::min();
    // 2^(bits-1) is exact in every floating type; anything at or beyond it saturates.
    constexpr double kLimit = -static_cast<double>(kMin);
    const double v = static_cast<double>(value);
    if (v >= kLimit) return kMax;
    if (v <= -kLimit) return kMin;
    return static_cast<Int>(v);
}

inline std::int32_t SaturatingToInt32(double value) { return SaturatingTo<std::int32_t>(value); }
inline std::int32_t SaturatingToInt32(float value) { return SaturatingTo<std::int32_t>(value); }
inline std::int64_t SaturatingToInt64(double value) { return SaturatingTo<std::int64_t>(value); }

}  // namespace Tessarn::Utils
