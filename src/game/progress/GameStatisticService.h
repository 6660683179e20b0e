#pragma once
#include <memory>

#include "game/framework/services/Service.h"
#include "game/progress/StatisticStore.h"

namespace Tessarn {

class ProgressStorageService;
struct EventOfflineIncome;
struct EventTutorialModuleChanged;

/// The device's statistics (saved as "generalStatistic.bin") and this run's session statistics.
/// Loaded in the first start phase, so every service's Init can read the configuration values.
class GameStatisticService : public Service {
public:
    GameStatisticService();
    ~GameStatisticService() override;

    void PreInit(EventVariable<int>& lockInteger) override;
    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    Tessarn::GeneralStatistic& GeneralStatistic() { return _store->Statistic(); }
    Tessarn::SessionStatistic& SessionStatistic() { return _store->Session(); }

    void Save();
    void IncreaseRewardedVideoCounter();

    /// The trusted-clock restore: keeps `CurrentNetworkTime` only when the wall clock and the
    /// uptime moved alike since the last run.
    static void CheckTrustedTimeRestore(Tessarn::GeneralStatistic& statistic);
    /// Takes the device uptime, device time and (while it holds) the trusted time of this frame.
    static void StampFrame(Tessarn::GeneralStatistic& statistic);

    StatisticStore& Store() { return *_store; }

private:
    void OnOfflineIncome(const EventOfflineIncome& e);
    void OnTutorialModuleChanged(const EventTutorialModuleChanged& e);

    std::unique_ptr<StatisticStore> _store;
    ProgressStorageService* _progressStorage = nullptr;
};

}  // namespace Tessarn
