#pragma once
#include <string_view>

namespace Tessarn {

/// The running application's version, one constant for the whole build.
inline constexpr std::string_view kApplicationVersion = "1.0.0";
/// The application's product name, as the player sees it.
inline constexpr std::string_view kProductName = "Tessarn Shelter";

namespace Utils {
/// Compares dotted version texts part by part, the shorter padded with zeros: -1, 0 or 1.
/// Each part counts by its leading digits (none gives 0, too many saturate); it never throws.
int CompareVersion(std::string_view version1, std::string_view version2);
}  // namespace Utils

}  // namespace Tessarn
