/*
 * Builds colour-tagged text and grouped numbers. A colour goes through Channel into six hex
 * digits, which the text overload of AddColorTag wraps around the message; grouping is left to
 * NumberText and the placeholder test to TextFormat.
 */
#include "game/framework/utils/StringUtils.h"

#include <algorithm>
#include <cstdio>

#include "game/framework/utils/NumberConversion.h"
#include "game/framework/utils/NumberText.h"
#include "game/framework/utils/TextFormat.h"

namespace Tessarn::Utils {

namespace {
// Clamping comes after scaling: 0.5 gives 127.5, then 127, while 1.5 gives 382 and is held at 255.
int Channel(float value) { return std::clamp(SaturatingToInt32(value * 255.0f), 0, 255); }
}  // namespace

std::string StringUtils::GetColorHexString(const engine::Color& color) {
    // Six digits and the terminator fit because Channel keeps each number within two hex digits.
    char buffer[8];
    std::snprintf(buffer, sizeof(buffer), "%02X%02X%02X", Channel(color.R), Channel(color.G), Channel(color.B));
    return buffer;
}

std::string StringUtils::AddColorTag(std::string_view message, std::string_view color) {
    std::string hex(color);
    std::erase(hex, '#');
    return "<color=#" + hex + ">" + std::string(message) + "</color>";
}

std::string StringUtils::AddColorTag(std::string_view message, const engine::Color& color) {
    return AddColorTag(message, GetColorHexString(color));
}

std::string StringUtils::GetNumberWithCommas(double value, int numberDecimalDigits) {
    return NumberText::Grouped(value, numberDecimalDigits, ",");
}

std::string StringUtils::GetNumberWithSpaces(double value, int) {
    return NumberText::Grouped(value, 0, NumberText::kNoBreakSpace);
}

bool StringUtils::HasPattern(std::string_view s) { return TextFormat::HasPattern(s); }

}  // namespace Tessarn::Utils
