#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"

namespace Tessarn {

/// The economy variant that the configuration selects; each has a folder of economy files.
ENGINE_ENUM(ABGroup, std::int32_t, Empty = -1, GroupA = 0, GroupB = 1, GroupC = 2, GroupD = 3)

/// A member name or a decimal number (a number that names no member is kept as it is); none
/// when the text is neither.
std::optional<ABGroup> ParseAbGroup(std::string_view text);

/// As ParseAbGroup, but a text that does not parse gives GroupA with a warning naming `where`.
ABGroup ParseAbGroupOrA(std::string_view text, std::string_view where);

/// The folder of a group's files: the member's name, "GroupA" for Empty and GroupA, and an
/// empty text for a number that names no member.
std::string AbGroupFolder(ABGroup group);

}  // namespace Tessarn
