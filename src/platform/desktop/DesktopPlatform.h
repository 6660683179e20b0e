#pragma once
#include <string>

#include "platform/Platform.h"

namespace platform::desktop {

struct Options {
    Size WindowSize{540, 960};
    std::string Title = "Tessarn Shelter";
    /// Empty: $XDG_DATA_HOME/tessarn-shelter (else ~/.local/share/tessarn-shelter), made at start.
    std::string DataDir;
    std::string AssetsRoot;
};

/// The desktop device: an SDL2 window with an OpenGL ES 3.0 context, input, libcurl and sockets.
/// Throws std::runtime_error with a readable message when no window can be made.
Platform MakeDesktopPlatform(const Options& options);

}  // namespace platform::desktop
