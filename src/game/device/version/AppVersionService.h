#pragma once
#include "engine/routine/Routine.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class GameStatisticService;
class ProgressStorageService;

/// The app-version check of every start: hands the version that last ran with the progress to the
/// migrations (the session statistics' LastAppVersion), then stamps the progress with the running
/// version and asks for an interval write.
class AppVersionService : public Service {
public:
    void PreInit(EventVariable<int>& lockInteger) override;

    /// The check as a routine that ends after one frame; the boot waits for its end.
    engine::Routine CheckVersion();
    /// The check's effect on the statistics and the progress.
    void StampVersion();

private:
    GameStatisticService* _statistics = nullptr;
    ProgressStorageService* _storage = nullptr;
};

}  // namespace Tessarn
