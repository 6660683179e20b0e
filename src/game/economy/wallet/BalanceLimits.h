#pragma once
#include <string_view>

namespace Tessarn {

/// The largest balance the game keeps and shows: the last whole number a float balance holds
/// exactly, well above what the economy pays out.
inline constexpr float kMaxBalance = 16'777'216.0f;

/// A balance read from a save, brought into [0, kMaxBalance] (not-a-number reads as 0). A change
/// is logged with `file` and `place`.
float ClampSavedBalance(float value, std::string_view file, std::string_view place);

}  // namespace Tessarn
