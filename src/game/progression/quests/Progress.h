#pragma once
#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

namespace Tessarn {

/// A current value against a target, shown as a fill and as "{0}/{1}".
struct Progress {
    float CurrentValue = 0;
    float TargetValue = 0;

    /// 0 for a target of (about) zero; otherwise the share reached, within 0..1.
    float GetFillPercent() const {
        if (std::abs(TargetValue) < 1e-6f) return 0;
        return std::clamp(CurrentValue / TargetValue, 0.0f, 1.0f);
    }
    /// "current/target" with the current value capped at the target, both as plain numbers.
    std::string GetMessage() const { return fmt::format("{}/{}", std::min(CurrentValue, TargetValue), TargetValue); }
};

}  // namespace Tessarn
