/*
 * Decides from environment variables alone, without opening a display, whether a window could be
 * seen; the overload without arguments feeds the process's environment to the one that takes a
 * lookup.
 */
#include "platform/desktop/DisplayCheck.h"

#include <cstdlib>

namespace platform::desktop {
namespace {
// A variable set to an empty string counts as not set.
bool IsSet(const EnvironmentLookup& lookup, const char* name) {
    const char* value = lookup(name);
    return value && *value;
}
}  // namespace

std::optional<std::string> MissingDisplay(const EnvironmentLookup& lookup) {
    if (IsSet(lookup, "SDL_VIDEODRIVER")) return std::nullopt;
    if (IsSet(lookup, "DISPLAY") || IsSet(lookup, "WAYLAND_DISPLAY")) return std::nullopt;
    return "Tessarn Shelter needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set; "
           "to play on a virtual one, run: xvfb-run ./play";
}

std::optional<std::string> MissingDisplay() {
    return MissingDisplay([](const char* name) { return static_cast<const char*>(std::getenv(name)); });
}

}  // namespace platform::desktop
