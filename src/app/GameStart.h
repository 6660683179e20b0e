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

/// Starts what the program shows: the engine's showcase until the game's boot exists.
void StartGame(engine::Engine& engine, const StartOptions& options);

}  // namespace app
