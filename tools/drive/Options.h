#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/Window.h"

namespace drive {

/// "2030-01-01T09:00:00Z" (seconds may have a fraction) as milliseconds since 1970 UTC. Only this
/// form is read, whatever the locale; anything else, or an impossible date, gives nothing.
std::optional<std::int64_t> ParseUtc(std::string_view text);

/// "540x960" as a window size; both sides from 1 to 16384.
std::optional<platform::Size> ParseSize(std::string_view text);

}  // namespace drive
