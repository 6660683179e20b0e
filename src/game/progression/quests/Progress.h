#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace Tessarn {

/// A current value against a target, shown as a fill and as "{0}/{1}".
struct Progress {
    float CurrentValue = 0;
    float TargetValue = 0;

    /// A target to reach from 0.
    static Progress WithTarget(std::int64_t target) { return Progress{0, static_cast<float>(target)}; }

    void SetValue(std::int64_t value) { CurrentValue = static_cast<float>(value); }

    /// 0 for a target of (about) zero; otherwise the share reached, within 0..1.
    float GetFillPercent() const {
        if (std::abs(TargetValue) < 1e-6f) return 0;
        return std::clamp(CurrentValue / TargetValue, 0.0f, 1.0f);
    }
    /// "current/target" with the current value capped at the target, both as plain numbers.
    std::string GetMessage() const { return Text(std::min(CurrentValue, TargetValue), TargetValue); }
    /// "current/target" as they are, a count past its target included.
    std::string GetUncappedMessage() const { return Text(CurrentValue, TargetValue); }

    /// A whole number without a fraction or an exponent (1000000, not 1e+06); others as they are.
    static std::string Number(float value) {
        if (std::isfinite(value) && std::trunc(value) == value && std::abs(value) < 9.0e15f)
            return fmt::format("{}", static_cast<std::int64_t>(value));
        return fmt::format("{}", value);
    }

private:
    static std::string Text(float current, float target) { return Number(current) + "/" + Number(target); }
};

}  // namespace Tessarn
