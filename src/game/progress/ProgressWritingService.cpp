/*
 * Turns events and direct callbacks from other features into changes of the loaded progress. Most
 * facts pass through a Handle method, which tests that there is something to write to, and then an
 * On method, which makes the change and may ask for a save. Update stamps the time on each call
 * and leaves a low-priority request behind, and that request also carries out the changes that ask
 * for no save of their own. The progress is fetched from the storage for each operation and not
 * kept here, so a replaced progress is picked up at once.
 */
#include "game/progress/ProgressWritingService.h"

#include <algorithm>
#include <cmath>

#include "game/ads/offers/AdsOfferService_VipCampaign.h"
#include "game/ads/offers/VipCampaignEvents.h"
#include "game/characters/pets/PetEvents.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/time/GameTimeService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/tutorial/TutorialEvents.h"
#include "game/shop/daily/TimeBonusEvents.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationsCacheSystem.h"

namespace Tessarn {

using engine::Shared;

void ProgressWritingService::Init() {
    _surfing = Get::Service<ProgressSurfingService>();
    _storage = Get::Service<ProgressStorageService>();
    _gameTime = Get::Service<GameTimeService>();
    _locationLoad = Get::Service<LocationLoadService>();
    _locations = Get::Service<LocationsCacheSystem>();
    using Self = ProgressWritingService;
    Subscribe<EventProgressLoaded>(engine::Bind<&Self::HandleProgressLoaded>(this));
    Subscribe<EventLocationPurchased>(engine::Bind<&Self::HandleLocationPurchased>(this));
    Subscribe<EventBuildingUpgraded>(engine::Bind<&Self::HandleBuildingUpgraded>(this));
    Subscribe<EventBuildingLeveledUp>(engine::Bind<&Self::HandleBuildingLeveledUp>(this));
    Subscribe<EventBuildingEmployeesChanged>(engine::Bind<&Self::HandleBuildingEmployeesChanged>(this));
    Subscribe<EventGuestCharacterCheckin>(engine::Bind<&Self::HandleGuestCharacterCheckin>(this));
    Subscribe<EventGuestCharacterCheckout>(engine::Bind<&Self::HandleGuestCharacterCheckout>(this));
    Subscribe<EventCurrencyChanged>(engine::Bind<&Self::HandleCurrencyChanged>(this));
    Subscribe<EventAllLocationQuestsDone>(engine::Bind<&Self::HandleAllLocationQuestsDone>(this));
    Subscribe<EventLocationStarsChanged>(engine::Bind<&Self::HandleLocationStarsChanged>(this));
    Subscribe<EventLocationTravel>(engine::Bind<&Self::HandleLocationTravel>(this));
    Subscribe<EventTutorialModuleCompleted>(engine::Bind<&Self::HandleTutorialModuleCompleted>(this));
    Subscribe<EventVipCampaignGained>(engine::Bind<&Self::HandleVipCampaignGained>(this));
    Subscribe<EventTimeBonusClaimed>(engine::Bind<&Self::HandleTimeBonusClaimed>(this));
    // The campaign countdown and the game hour come through delegates of their services and not as
    // events, so a missing service simply means that its callback never comes.
    if (auto* vip = Get::Service<AdsOfferService_VipCampaign>()) vip->OnVipCampaignLeftTime.Add<&Self::OnVipCampaignLeftTime>(this);
    if (_gameTime) _gameTime->OnGameTimeHour.Add<&Self::OnGameTimeHour>(this);
}

// Each fact arrives while the progress is loaded; one that comes before it has nowhere to go.
void ProgressWritingService::HandleLocationPurchased(const EventLocationPurchased& e) {
    if (Progress()) OnLocationPurchased(e.LocationId);
}

void ProgressWritingService::HandleBuildingUpgraded(const EventBuildingUpgraded& e) {
    // The change goes straight into the building's model, which the event brings along, so the
    // test is for the model and not for a loaded progress.
    if (e.Building && e.Building->Model) OnBuildingUpgraded(*e.Building->Model, e.UpgradeId, e.Level);
}

void ProgressWritingService::HandleBuildingLeveledUp(const EventBuildingLeveledUp& e) {
    if (e.Building && e.Building->Model) OnBuildingLeveledUp(*e.Building->Model, e.Level);
}

void ProgressWritingService::HandleBuildingEmployeesChanged(const EventBuildingEmployeesChanged& e) {
    if (Progress() && e.Building) OnBuildingEmployeesChanged(e.Building->BuildingId, e.CurrentEmployeesCount);
}

void ProgressWritingService::HandleGuestCharacterCheckin(const EventGuestCharacterCheckin& e) {
    if (Progress() && e.Pet) OnPetCheckin(e.Pet);
}

void ProgressWritingService::HandleGuestCharacterCheckout(const EventGuestCharacterCheckout& e) {
    if (Progress()) OnPetCheckout(e.Pet);
}

// No test for a loaded progress here, because OnCurrencyChanged makes it itself.
void ProgressWritingService::HandleCurrencyChanged(const EventCurrencyChanged& e) { OnCurrencyChanged(e.Type, e.Value); }

void ProgressWritingService::HandleAllLocationQuestsDone(const EventAllLocationQuestsDone&) {
    if (Progress()) OnAllLocationQuestsDone();
}

void ProgressWritingService::HandleLocationStarsChanged(const EventLocationStarsChanged& e) {
    if (Progress()) OnLocationStarsChanged(e.LocationId, e.StarsAmount);
}

void ProgressWritingService::HandleLocationTravel(const EventLocationTravel& e) {
    if (Progress()) OnLocationTravel(e.FromLocationId, e.ToLocationId);
}

void ProgressWritingService::HandleVipCampaignGained(const EventVipCampaignGained& e) {
    if (Progress()) OnVipCampaignGained(e.CurrentTimeLeft);
}

void ProgressWritingService::HandleTimeBonusClaimed(const EventTimeBonusClaimed& e) {
    if (Progress()) OnTimeBonusClaimed(e.SaveTimeKey, e.DailyBonusClaimUnixTime);
}

Shared<PlayerProgressData> ProgressWritingService::Progress() const {
    return _storage ? _storage->ProgressData() : Shared<PlayerProgressData>();
}

std::optional<std::string> ProgressWritingService::CurrentLocationId() const {
    return _locationLoad ? _locationLoad->CurrentLocationId() : std::nullopt;
}

void ProgressWritingService::Save(bool highPriority) {
    if (_storage) _storage->SaveProgress(highPriority);
}

void ProgressWritingService::ForceSave() {
    if (_storage) _storage->ForceSaveProgress();
}

// Creates the location when it is missing, so the result can be written to directly. With the
// surfing service a new location gets its type from the location cache; without it the type is
// Regular. Either way a progress must be loaded.
Shared<LocationModel> ProgressWritingService::Location(const std::string& id) {
    if (_surfing) return _surfing->GetOrCreateLocation(id);
    return ProgressSurfingService::GetOrCreateLocation(*Progress(), id, LocationType::Regular);
}

void ProgressWritingService::Update(float, float) { Stamp(DateTimeUtils::GetCurrentTime()); }

// With a stored stamp of 1000 and a clock now at 900, the stamp stays 1000 and moves on only when
// the clock has passed it.
void ProgressWritingService::Stamp(std::int32_t nowUnix) {
    auto progress = Progress();
    if (!progress) return;
    // A clock set back never moves the stamps back: the hours before them were paid already.
    progress->UnixTime = std::max(progress->UnixTime, nowUnix);
    auto current = CurrentLocationId();
    // The two ids differ during travel: OnLocationTravel sets the active location at once, while
    // the loaded one may still be the old or none. Until they agree no location is stamped, so
    // neither end of the journey gets time it was not played.
    if (current && progress->ActiveLocation && *current == *progress->ActiveLocation) {
        auto location = Location(*current);
        location->LastUnixTime = std::max(location->LastUnixTime, nowUnix);
    }
    // Low priority, since this is asked for on each stamp: a high-priority request here would mean
    // a write in every frame.
    Save(false);
}

void ProgressWritingService::HandleProgressLoaded(const EventProgressLoaded& e) {
    if (e.Progress) OnSaveVersionCheck(*e.Progress);
}

void ProgressWritingService::OnSaveVersionCheck(PlayerProgressData& progress) {
    // A save already at the current version returns here, so that loading it does not cause a
    // write.
    if (progress.SaveVersion == PlayerProgressData::kCurrentSaveVersion) return;
    progress.SaveVersion = PlayerProgressData::kCurrentSaveVersion;
    Save(true);
}

// Asks for no save itself; the low-priority request of the next stamp takes the new state to the
// file.
void ProgressWritingService::OnLocationPurchased(const std::string& locationId) {
    Location(locationId)->LocationState = LocationState::AvailableToVisit;
}

void ProgressWritingService::OnBuildingUpgraded(BuildingModel& building, const std::string& upgradeId,
                                                std::int32_t level) {
    // One entry is kept for each upgrade: going from level 1 to level 2 replaces the 1.
    building.Upgrades.insert_or_assign(upgradeId, level);
    Save(true);
}

void ProgressWritingService::OnBuildingLeveledUp(BuildingModel& building, std::int32_t level) {
    building.Level = level;
    Save(true);
}

void ProgressWritingService::OnBuildingEmployeesChanged(const std::string& buildingId, std::int32_t count) {
    // Employee counts belong to the loaded location. Between locations the count is dropped,
    // though the save is still requested.
    if (auto current = CurrentLocationId()) Location(*current)->Employees.insert_or_assign(buildingId, count);
    Save(true);
}

void ProgressWritingService::OnPetCheckin(const Shared<PetModel>& pet) {
    auto current = CurrentLocationId();
    // Pets are stored with the loaded location, so between locations there is no list to put this
    // one in. As with a purchase, the next stamp requests the save.
    if (!current) return;
    // A pet checked in again (the record is shared with the living pet) is stored once.
    auto& pets = Location(*current)->Pets;
    if (std::find(pets.begin(), pets.end(), pet) == pets.end()) pets.push_back(pet);
}

void ProgressWritingService::OnPetCheckout(const Shared<PetModel>& pet) {
    auto current = CurrentLocationId();
    if (!current) return;
    auto& pets = Location(*current)->Pets;
    auto found = std::find(pets.begin(), pets.end(), pet);
    // A pet that is not in the list, such as one checked out twice, changes nothing; erase must
    // not be given the end iterator.
    if (found != pets.end()) pets.erase(found);
}

// Volunteer and hard currency are kept once for the whole progress, soft currency for each
// location. A soft value that arrives between locations is not stored. `value` is the new balance
// and not a difference, so the same event twice does no harm.
void ProgressWritingService::OnCurrencyChanged(CurrencyType type, float value) {
    auto progress = Progress();
    if (!progress) return;
    switch (type) {
        case CurrencyType::Volunteer: progress->VolunteerCurrency = value; break;
        case CurrencyType::Hard: progress->HardCurrency = value; break;
        case CurrencyType::Soft:
            if (auto current = CurrentLocationId()) Location(*current)->SoftCurrency = value;
            break;
    }
    Save(true);
}

void ProgressWritingService::OnAllLocationQuestsDone() {
    auto current = CurrentLocationId();
    if (!current) return;
    Location(*current)->LocationState = LocationState::CompletedAndLocked;
    // There is no next location at the end of the list or without the location cache; then the
    // completion alone is recorded.
    auto next = _locations ? _locations->GetLocationNextTo(*current) : engine::Shared<LocationInfo>();
    if (next) {
        // A location counts as built when its template name holds anything but whitespace: "Farm"
        // opens it for purchase, while "" or "  " marks it as coming soon.
        const bool built = next->ViewTemplateName.find_first_not_of(" \t\r\n") != std::string::npos;
        Location(next->Id)->LocationState = built ? LocationState::AvailableForPurchase : LocationState::ComingSoon;
    }
    Save(true);
}

void ProgressWritingService::OnLocationStarsChanged(const std::string& locationId, std::int32_t stars) {
    Location(locationId)->Stars = stars;
}

// The destination is written last, so that a journey from a location to itself leaves it Current
// and not locked. Changing ActiveLocation also stops the time stamp of the location being left.
void ProgressWritingService::OnLocationTravel(const std::string& fromLocationId, const std::string& toLocationId) {
    Progress()->ActiveLocation = toLocationId;
    Location(fromLocationId)->LocationState = LocationState::CompletedAndLocked;
    Location(toLocationId)->LocationState = LocationState::Current;
    Save(true);
}

void ProgressWritingService::HandleTutorialModuleCompleted(const EventTutorialModuleCompleted& e) {
    if (Progress()) OnTutorialModuleCompleted(e.CompletedModuleId);
}

void ProgressWritingService::OnTutorialModuleCompleted(const std::string& moduleId) {
    auto& modules = Progress()->CompletedTutorModules;
    // A module finished again is not listed twice, but the forced save below still runs.
    if (std::find(modules.begin(), modules.end(), moduleId) == modules.end()) modules.push_back(moduleId);
    // A forced save and not a request, so a finished module does not wait for the next frame or
    // tick.
    ForceSave();
}

void ProgressWritingService::OnVipCampaignGained(float currentTimeLeft) {
    Progress()->VipCampaignLeftTime = currentTimeLeft;
    Save(true);
}

void ProgressWritingService::OnTimeBonusClaimed(const std::string& saveTimeKey, std::int64_t claimUnixTime) {
    // One time is kept under each key, so a new claim replaces the previous one.
    Progress()->ActionEventUnixTime.insert_or_assign(saveTimeKey, claimUnixTime);
    Save(true);
}

void ProgressWritingService::OnVipCampaignLeftTime(float leftTime) {
    auto progress = Progress();
    if (!progress) return;
    // Compared before the stored value is overwritten, so the difference is the step since the
    // last report. From 100 to 96 is 4 and waits for the tick; from 100 to 90 is 10 and is saved
    // with high priority. A steady countdown in small steps therefore stays at low priority
    // however far it runs, and a jump, up or down, is written soon.
    const bool bigChange = std::abs(progress->VipCampaignLeftTime - leftTime) > 5.0f;
    progress->VipCampaignLeftTime = leftTime;
    Save(bigChange);
}

// Reached straight from the delegate with no Handle method in between, so it tests for a progress
// itself, as OnVipCampaignLeftTime does.
void ProgressWritingService::OnGameTimeHour(TimeSpan gameTime) {
    auto progress = Progress();
    if (!progress) return;
    progress->GameDayHours = gameTime.Hours();
    Save(true);
}

std::unique_ptr<Service> MakeProgressWritingService() { return std::make_unique<ProgressWritingService>(); }

}  // namespace Tessarn
