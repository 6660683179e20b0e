/*
 * Hands the version stored in the progress to the session statistics, then replaces it with the
 * running version. PreInit looks up the two services, Init starts a routine, and that routine
 * calls StampVersion once a frame until the progress exists.
 */
#include "game/device/version/AppVersionService.h"

#include "engine/core/Log.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/StringUtils.h"
#include "game/progress/AppVersion.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressStorageService.h"

namespace Tessarn {

void AppVersionService::PreInit(EventVariable<int>& lockInteger) {
    Service::PreInit(lockInteger);
    _gameStatisticService = Get::Service<GameStatisticService>();
    _progressStorageService = Get::Service<ProgressStorageService>();
}

void AppVersionService::Init() { StartRoutine(WaitAndStampVersion()); }

engine::Routine AppVersionService::CheckVersion() { co_await engine::NextFrame(); }

engine::Routine AppVersionService::WaitAndStampVersion() {
    // Without both services StampVersion would return false every time and the loop below would
    // never end.
    if (!_gameStatisticService || !_progressStorageService) co_return;
    while (!StampVersion()) co_await engine::NextFrame();
}

bool AppVersionService::StampVersion() {
    if (!_progressStorageService || !_gameStatisticService) return false;
    const auto& progress = _progressStorageService->ProgressData();
    if (!progress) return false;
    // The old version must be read before the next statement overwrites it. A second successful
    // call would hand over the running version as the previous one.
    _gameStatisticService->SessionStatistic().LastAppVersion = progress->LastAppVersion.value_or(std::string());
    progress->LastAppVersion = std::string(kApplicationVersion);
    _progressStorageService->SaveProgress(false);
    if (progress->LastAppVersion.value_or(std::string()).empty())
        engine::Log::Info("[Version] {}", Utils::StringUtils::AddColorTag("ProgressData.LastAppVersion is null or empty!", "red"));
    return true;
}

}  // namespace Tessarn
