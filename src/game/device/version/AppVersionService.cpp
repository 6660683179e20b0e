#include "game/device/version/AppVersionService.h"

#include "game/framework/services/Get.h"
#include "game/progress/AppVersion.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressStorageService.h"

namespace Tessarn {

void AppVersionService::PreInit(EventVariable<int>& lockInteger) {
    Service::PreInit(lockInteger);
    _statistics = Get::Service<GameStatisticService>();
    _storage = Get::Service<ProgressStorageService>();
}

engine::Routine AppVersionService::CheckVersion() {
    StampVersion();
    // UNBUILT: the reward for a new version ("NextVersionReward") and the update prompt
    co_await engine::NextFrame();
}

void AppVersionService::StampVersion() {
    auto progress = _storage ? _storage->ProgressData() : engine::Shared<PlayerProgressData>();
    if (!progress || !_statistics) return;
    _statistics->SessionStatistic().LastAppVersion = progress->LastAppVersion.value_or(std::string());
    progress->LastAppVersion = std::string(kApplicationVersion);
    _storage->SaveProgress(false);
}

}  // namespace Tessarn
