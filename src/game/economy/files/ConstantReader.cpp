/*
 * Turns the text of a constant into a checked number, or into one error line and no value, leaving
 * the caller to apply the fallback that the line describes.
 */
#include "game/economy/files/ConstantReader.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/framework/utils/NumberParse.h"

namespace Tessarn {

std::optional<double> ReadNumberConstant(const std::optional<std::string>& text, std::string_view file,
                                         std::string_view key, bool mustBePositive, std::string_view fallback) {
    std::string fault;
    std::optional<double> value = text ? Utils::NumberParse::Double(*text) : std::nullopt;
    // The order matters: each test relies on the earlier ones having failed, so an absent text or
    // value is never dereferenced.
    if (!text)
        fault = "missing";
    else if (!value || !std::isfinite(*value))
        fault = "\"" + *text + "\" is not a number";
    else if (mustBePositive && *value <= 0)
        fault = "\"" + *text + "\" is not above 0";
    if (fault.empty()) return value;
    engine::Log::Error("[Data] {}: constant \"{}\": {}; {}", file, key, fault, fallback);
    return std::nullopt;
}

}  // namespace Tessarn
