#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Tessarn {

/// A number constant of an economy file, read with the "en-US" rules. A missing value, one that
/// is not a finite number, or (with `mustBePositive`) one at or below 0 is logged as
/// "[Data] <file>: constant \"<key>\": <what is wrong>; <fallback>" and gives none, so the reader keeps what
/// it had.
std::optional<double> ReadNumberConstant(const std::optional<std::string>& text, std::string_view file,
                                         std::string_view key, bool mustBePositive, std::string_view fallback);

}  // namespace Tessarn
