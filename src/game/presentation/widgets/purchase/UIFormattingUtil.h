#pragma once
#include <string>

namespace Tessarn {

/// Texts of the stat values on building and income widgets.
struct UIFormattingUtil {
    /// One decimal when the value has a fraction (rounded to a tenth), else the whole number.
    static std::string FormatStatValue(float statValue);
};

}  // namespace Tessarn
