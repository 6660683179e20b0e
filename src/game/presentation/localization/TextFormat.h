#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Tessarn {

/// Fills numbered placeholders ("{0}", "{1:N0}") of a pattern from the sheets with texts. Never
/// throws: a placeholder without an argument and a stray brace stay as written; "{{" and "}}"
/// give single braces. The format after ":" is the caller's business (arguments come formatted).
std::string FormatPattern(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace Tessarn
