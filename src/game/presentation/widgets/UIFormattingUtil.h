#pragma once
#include <string>

namespace Tessarn {

/// Number texts of the interface.
struct UIFormattingUtil {
    /// A stat with a fraction to one decimal ("2.4", "-1.5"), a whole one as an integer ("3").
    static std::string FormatStatValue(float statValue);
};

}  // namespace Tessarn
