#pragma once
#include <functional>
#include <optional>
#include <string>

namespace platform::desktop {

/// Reads one environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

/// Why no window could be seen, or nothing when one can: without an X or Wayland display the
/// video system would fall back to a window nobody sees and the game would run unseen for ever.
/// A video driver named by SDL_VIDEODRIVER (offscreen, for one) is the caller's own choice.
std::optional<std::string> MissingDisplay(const EnvironmentLookup& lookup);
/// The same for this process's environment.
std::optional<std::string> MissingDisplay();

}  // namespace platform::desktop
