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
    /// Opens the engine's showcase room instead of the game.
    bool Showcase = false;
};

/// Starts what the program shows: the game's boot, or the engine's showcase when asked.
void StartGame(engine::Engine& engine, const StartOptions& options);

}  // namespace app
