/*
 * Owns the statistics store and keeps its clock values current. PreInit loads the store, Init
 * checks whether the saved network time still holds and subscribes to events, and Update stamps
 * the clocks. The check has to come before the first stamp, which overwrites the very values it
 * compares. Stamps change memory only; writing is left to the save calls.
 */
#include "game/progress/GameStatisticService.h"

#include "engine/core/Application.h"
#include "game/economy/offline/EventOfflineIncome.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/tutorial/TutorialEvents.h"
#include "game/world/locations/LocationsCacheSystem.h"
#include "platform/Platform.h"

namespace Tessarn {

GameStatisticService::GameStatisticService()
    : _store(std::make_unique<StatisticStore>(*engine::Application::Current().Device().Data)) {}

GameStatisticService::~GameStatisticService() = default;

void GameStatisticService::PreInit(EventVariable<int>& lockInteger) {
    Service::PreInit(lockInteger);
    _progressStorage = Get::Service<ProgressStorageService>();
    _store->Load(DateTimeUtils::GetCurrentDateTime());
}

void GameStatisticService::Init() {
    CheckTrustedTimeRestore(GeneralStatistic());
    Subscribe<EventOfflineIncome>(engine::Bind<&GameStatisticService::OnOfflineIncome>(this));
    Subscribe<EventTutorialModuleChanged>(engine::Bind<&GameStatisticService::OnTutorialModuleChanged>(this));
}

void GameStatisticService::CheckTrustedTimeRestore(Tessarn::GeneralStatistic& statistic) {
    // Zero means that no network time is known, so there is nothing to check; a failed check below
    // falls back to the same value.
    if (statistic.CurrentNetworkTime == 0) return;
    if (!NetworkTimeHelper::CheckIsSystemHaveValidTime(statistic.CurrentUnixTime, statistic.EnvironmentTicks,
                                                       statistic.CurrentNetworkTime))
        statistic.CurrentNetworkTime = 0;
}

void GameStatisticService::StampFrame(Tessarn::GeneralStatistic& statistic) {
    statistic.EnvironmentTicks = NetworkTimeHelper::GetNativeTimeSecond();
    statistic.CurrentUnixTime = DateTimeUtils::GetCurrentTime();
    // When the network time does not hold, the last stamped value stays as it is instead of being
    // zeroed.
    if (NetworkTimeHelper::IsHaveNotCheatedTime())
        statistic.CurrentNetworkTime = Utils::SaturatingTo<std::int32_t>(
            static_cast<double>(NetworkTimeHelper::GetTime().UnixSeconds()));
}

void GameStatisticService::Update(float, float) { StampFrame(GeneralStatistic()); }

void GameStatisticService::Save() { _store->Save(); }

void GameStatisticService::IncreaseRewardedVideoCounter() {
    // The count is saved at once, so it does not depend on a later save.
    ++GeneralStatistic().RewardedVideoCounter;
    Save();
}

void GameStatisticService::OnOfflineIncome(const EventOfflineIncome&) { _store->SaveBackUp(); }

void GameStatisticService::OnTutorialModuleChanged(const EventTutorialModuleChanged& e) {
    auto* locations = Get::Service<LocationsCacheSystem>();
    // Without the locations service the pointer stays null and the flag is left alone.
    auto first = locations ? locations->GetData("Location1") : engine::Shared<LocationInfo>();
    // A chain's end names no current module; it says nothing of a new player.
    if (first && !e.CurrentModuleId.empty() && e.CurrentModuleId == first->StartTutorialModuleId)
        SessionStatistic().IsNewUser = true;
}

std::unique_ptr<Service> MakeGameStatisticService() { return std::make_unique<GameStatisticService>(); }

}  // namespace Tessarn
