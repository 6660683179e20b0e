#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace app {

struct StartOptions {
    std::string TimeHost;
};

/// Starts what the program shows: the engine's showcase until the game's boot exists.
void StartGame(engine::Engine& engine, const StartOptions& options);

}  // namespace app
