#include "app/GameStart.h"

#include "engine/Engine.h"
#include "game/economy/rewards/RewardClasses.h"
#include "game/framework/boot/GameLaunch.h"
#include "game/framework/pools/PoolClasses.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/framework/utils/UtilsClasses.h"
#include "game/presentation/audio/AudioClasses.h"
#include "game/presentation/camera/CameraClasses.h"
#include "game/presentation/input/InputClasses.h"
#include "game/presentation/input/WorldPointer.h"
#include "game/presentation/lighting/LightingClasses.h"
#include "game/presentation/localization/LocalizedText.h"
#include "game/presentation/views/ViewClasses.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/world/locations/LocationClasses.h"
#include "showcase/Showcase.h"

namespace app {

namespace {

void RegisterGameComponents(engine::ClassRegistry& classes) {
    Tessarn::RegisterBootClasses(classes);
    Tessarn::RegisterPoolClasses(classes);
    Tessarn::RegisterUtilsClasses(classes);
    Tessarn::RegisterLocalizationClasses(classes);
    Tessarn::RegisterCameraClasses(classes);
    Tessarn::RegisterInputClasses(classes);
    Tessarn::RegisterLightingClasses(classes);
    Tessarn::RegisterLocationClasses(classes);
    Tessarn::RegisterViewClasses(classes);
    Tessarn::RegisterAudioClasses(classes);
    Tessarn::RegisterWindowClasses(classes);
    Tessarn::RegisterRewardClasses(classes);
}

}  // namespace

void StartGame(engine::Engine& engine, const StartOptions& options) {
    if (!options.TimeHost.empty()) Tessarn::NetworkTimeHelper::Configure(Tessarn::NetworkTimeSettings::ForHost(options.TimeHost));
    if (options.Showcase) {
        showcase::Start(engine);
        return;
    }
    engine::Application& app = engine.App();
    RegisterGameComponents(app.Classes());
    Tessarn::WorldPointer::Of(app).Connect(engine);
    Tessarn::LaunchGame(app);
}

}  // namespace app
