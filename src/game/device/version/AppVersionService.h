#pragma once
#include "engine/routine/Routine.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class GameStatisticService;
class ProgressStorageService;

/// The app-version bookkeeping of every start: once the progress is loaded, hands the version that
/// last ran with it to the migrations (the session statistics' LastAppVersion), then stamps the
/// progress with the running version and asks for a write.
class AppVersionService : public Service {
public:
    void PreInit(EventVariable<int>& lockInteger) override;
    /// Starts the version check.
    void Init() override;

    /// The boot's version step: a routine that ends after one frame.
    engine::Routine CheckVersion();
    /// The check's effect on the statistics and the progress; false while no progress is loaded.
    bool StampVersion();

private:
    engine::Routine WaitAndStampVersion();

    GameStatisticService* _gameStatisticService = nullptr;
    ProgressStorageService* _progressStorageService = nullptr;
};

}  // namespace Tessarn
