#pragma once

namespace Tessarn {

/// A current value against a target, shown as a fill and as "{0}/{1}".
struct Progress {
    float CurrentValue = 0;
    float TargetValue = 0;
};

}  // namespace Tessarn
