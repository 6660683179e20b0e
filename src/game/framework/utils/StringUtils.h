#pragma once
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace Tessarn::Utils {

/// Rich-text colour tags and grouped number texts, written by our own code (never the machine's
/// locale).
struct StringUtils {
    /// RRGGBB in upper-case hex, each channel times 255 truncated (and kept within 0..255); alpha ignored.
    static std::string GetColorHexString(const engine::Color& color);
    /// "<color=#RRGGBB>message</color>"; a colour given as text loses its "#" signs first.
    static std::string AddColorTag(std::string_view message, std::string_view color);
    static std::string AddColorTag(std::string_view message, const engine::Color& color);
    /// "1,234,567.00": groups of three separated by ",", `numberDecimalDigits` decimals after ".".
    static std::string GetNumberWithCommas(double value, int numberDecimalDigits);
    /// "1 234 567" with no-break spaces and no decimals, as the Russian culture writes it.
    static std::string GetNumberWithSpaces(double value, int numberDecimalDigits = 0);
    /// True when the text holds a numbered placeholder "{n}".
    static bool HasPattern(std::string_view s);
};

}  // namespace Tessarn::Utils
