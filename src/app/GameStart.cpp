#include "app/GameStart.h"

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/presentation/debug/DebugTools.h"
#include "showcase/Showcase.h"

namespace app {

void StartGame(engine::Engine& engine, const StartOptions& options) {
    if (!options.TimeHost.empty()) Tessarn::NetworkTimeHelper::Configure(Tessarn::NetworkTimeSettings::ForHost(options.TimeHost));
    if (options.DeveloperTools) Tessarn::InstallDebugTools(engine.App());
    showcase::Start(engine);
}

}  // namespace app
