#include "app/GameStart.h"

#include "game/framework/time/NetworkTimeHelper.h"
#include "showcase/Showcase.h"

namespace app {

void StartGame(engine::Engine& engine, const StartOptions& options) {
    if (!options.TimeHost.empty()) Tessarn::NetworkTimeHelper::Configure(Tessarn::NetworkTimeSettings::ForHost(options.TimeHost));
    showcase::Start(engine);
}

}  // namespace app
