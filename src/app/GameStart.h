#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace app {

struct StartOptions {
    std::string TimeHost;
    /// Puts the developer menu's button and bars on screen.
    bool DeveloperTools = false;
};

/// Starts the game's boot on the engine's device.
void StartGame(engine::Engine& engine, const StartOptions& options);

}  // namespace app
