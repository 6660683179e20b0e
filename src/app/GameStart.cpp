#include "app/GameStart.h"

#include "showcase/Showcase.h"

namespace app {

void StartGame(engine::Engine& engine, const StartOptions&) { showcase::Start(engine); }

}  // namespace app
