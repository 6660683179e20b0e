/*
 * Applies the start options and launches the game. The time host is set and the game's classes are
 * registered before LaunchGame runs.
 */
#include "app/GameStart.h"

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "game/assembly/GameClasses.h"
#include "game/assembly/GameLaunch.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/presentation/debug/DebugTools.h"
#include "game/presentation/input/WorldPointer.h"

namespace app {

void StartGame(engine::Engine& engine, const StartOptions& options) {
    // Without a host on the command line the time helper is not configured here.
    if (!options.TimeHost.empty()) Tessarn::NetworkTimeHelper::Configure(Tessarn::NetworkTimeSettings::ForHost(options.TimeHost));
    engine::Application& app = engine.App();
    Tessarn::RegisterGameClasses(app.Classes());
    if (options.DeveloperTools) Tessarn::InstallDebugTools(app);
    Tessarn::WorldPointer::Of(app).Connect(engine);
    Tessarn::LaunchGame(app);
}

}  // namespace app
