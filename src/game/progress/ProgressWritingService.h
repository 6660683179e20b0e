#pragma once
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/economy/CurrencyType.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/TimeSpan.h"
#include "game/progress/ProgressModel.h"

namespace Tessarn {

class ProgressStorageService;
class ProgressSurfingService;
class GameTimeService;
class LocationLoadService;
class LocationsCacheSystem;
class AdsOfferService_VipCampaign;
struct EventProgressLoaded;
struct EventTutorialModuleCompleted;
struct EventLocationPurchased;
struct EventBuildingUpgraded;
struct EventBuildingLeveledUp;
struct EventBuildingEmployeesChanged;
struct EventGuestCharacterCheckin;
struct EventGuestCharacterCheckout;
struct EventCurrencyChanged;
struct EventAllLocationQuestsDone;
struct EventLocationStarsChanged;
struct EventLocationTravel;
struct EventVipCampaignGained;
struct EventTimeBonusClaimed;

/// Copies the facts other features publish into the progress, stamps it every frame and asks the
/// storage for writes, so the file follows the game within about five seconds (one frame for the
/// facts that matter most). The copying operations below are what each fact's handler does.
class ProgressWritingService : public Service {
public:
    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    engine::Shared<PlayerProgressData> Progress() const;
    /// The loaded location's id; none between locations.
    std::optional<std::string> CurrentLocationId() const;

    void Save(bool highPriority);
    void ForceSave();

    /// The per-frame stamp at `nowUnix`.
    void Stamp(std::int32_t nowUnix);

    void OnSaveVersionCheck(PlayerProgressData& progress);
    void OnLocationPurchased(const std::string& locationId);
    void OnBuildingUpgraded(BuildingModel& building, const std::string& upgradeId, std::int32_t level);
    void OnBuildingLeveledUp(BuildingModel& building, std::int32_t level);
    void OnBuildingEmployeesChanged(const std::string& buildingId, std::int32_t count);
    void OnPetCheckin(const engine::Shared<PetModel>& pet);
    void OnPetCheckout(const engine::Shared<PetModel>& pet);
    void OnCurrencyChanged(CurrencyType type, float value);
    /// Every quest of the loaded location is done: it is completed, and the next location of the
    /// list opens for purchase (or is announced when it is not built yet).
    void OnAllLocationQuestsDone();
    void OnLocationStarsChanged(const std::string& locationId, std::int32_t stars);
    void OnLocationTravel(const std::string& fromLocationId, const std::string& toLocationId);
    void OnTutorialModuleCompleted(const std::string& moduleId);
    void OnVipCampaignGained(float currentTimeLeft);
    void OnTimeBonusClaimed(const std::string& saveTimeKey, std::int64_t claimUnixTime);
    void OnVipCampaignLeftTime(float leftTime);
    void OnGameTimeHour(TimeSpan gameTime);

private:
    engine::Shared<LocationModel> Location(const std::string& id);
    void HandleProgressLoaded(const EventProgressLoaded& e);
    void HandleTutorialModuleCompleted(const EventTutorialModuleCompleted& e);
    void HandleLocationPurchased(const EventLocationPurchased& e);
    void HandleBuildingUpgraded(const EventBuildingUpgraded& e);
    void HandleBuildingLeveledUp(const EventBuildingLeveledUp& e);
    void HandleBuildingEmployeesChanged(const EventBuildingEmployeesChanged& e);
    void HandleGuestCharacterCheckin(const EventGuestCharacterCheckin& e);
    void HandleGuestCharacterCheckout(const EventGuestCharacterCheckout& e);
    void HandleCurrencyChanged(const EventCurrencyChanged& e);
    void HandleAllLocationQuestsDone(const EventAllLocationQuestsDone& e);
    void HandleLocationStarsChanged(const EventLocationStarsChanged& e);
    void HandleLocationTravel(const EventLocationTravel& e);
    void HandleVipCampaignGained(const EventVipCampaignGained& e);
    void HandleTimeBonusClaimed(const EventTimeBonusClaimed& e);

    ProgressSurfingService* _surfing = nullptr;
    ProgressStorageService* _storage = nullptr;
    GameTimeService* _gameTime = nullptr;
    LocationLoadService* _locationLoad = nullptr;
    LocationsCacheSystem* _locations = nullptr;
};

}  // namespace Tessarn
