/*
 * Runs the new-pet offer as a cycle of two countdowns that a real-time second event moves on. A
 * location load sets a pending flag, and the next Update either resumes the saved countdown or
 * sends a worker at once. When the offer countdown ends, a worker is sent and the moment is stored
 * in the location record; the first request to see the offer draws the pet and starts the worker's
 * wait. An accept, a refusal or an expired wait each end in StopOfferingAndSetNewTimer, which
 * begins the next cycle. The animal service's IsNewPetSpawnAvailable flag gates the three view
 * requests.
 */
#include "game/characters/arrivals/PetCheckInService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/characters/arrivals/AnimalServiceCharacterSystem.h"
#include "game/characters/arrivals/AnimalServiceSelectionService.h"
#include "game/characters/arrivals/ArrivalEvents.h"
#include "game/characters/arrivals/PetCheckInWindowArgs.h"
#include "game/characters/arrivals/PetGenerationDraw.h"
#include "game/characters/framework/CharacterInfoSystem.h"
#include "game/characters/framework/CharacterVisualService.h"
#include "game/characters/pets/PetCharactersSpawnSystem.h"
#include "game/economy/files/EconomyUtils.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/config/GameplaySettings.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/localization/LocalizationPair.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/PopupQueueEvents.h"
#include "game/presentation/windows/generic/ConfirmWindow.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/tutorial/TutorialEvents.h"
#include "game/world/buildings/BuildingHintEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ManagementBuilding.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

using PopupSystem::PopupType;

namespace {
const char* const kWaitTimeKey = "PetCheckInWaitTime";
// The sheet given to TextKey has to match the one ShowConfirmationPopup passes to Lang::Get:
// Interface for the two descriptions, Common for the two buttons.
const char* const kShelterFullKey = TextKey(ESheet::Interface, "ConfirmWindow.ShelterIsFull");
const char* const kShelterFullEndgameKey = TextKey(ESheet::Interface, "ConfirmWindow.ShelterIsFullEndgame");
const char* const kYesKey = TextKey(ESheet::Common, "ButtonYes");
const char* const kNoKey = TextKey(ESheet::Common, "ButtonNo");
}  // namespace

void PetCheckInService::Init() {
    // Services are looked up once here, and any of them may be null, which is why the later uses
    // are guarded. Without a clock neither countdown moves.
    _animalService = Get::Service<AnimalServiceCharacterSystem>();
    _petSpawn = Get::Service<PetCharactersSpawnSystem>();
    _clock = Get::Service<GameTimeService>();
    _info = Get::Service<CharacterInfoSystem>();
    _visual = Get::Service<CharacterVisualService>();
    _locationLoadService = Get::Service<LocationLoadService>();
    _progressStorage = Get::Service<ProgressStorageService>();
    _selection = Get::Service<AnimalServiceSelectionService>();
    if (_clock) _clock->OnRealTimeSecond.Add<&PetCheckInService::OnRealtimeSecond>(this);
    Subscribe<EventLocationLoaded>(engine::Bind<&PetCheckInService::OnLocationLoaded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&PetCheckInService::OnLocationUnloaded>(this));
    SubscribeOnView<EventRequestShowNewPetOffer>(engine::Bind<&PetCheckInService::OnShowNewPetOffer>(this));
    SubscribeOnView<EventRequestAcceptAnimalServiceOffer>(engine::Bind<&PetCheckInService::OnAcceptOffer>(this));
    SubscribeOnView<EventAnimalServiceSkippedByUser>(engine::Bind<&PetCheckInService::OnSkippedByUser>(this));
}

void PetCheckInService::Update(float, float) {
    if (!_restorePending) return;
    _restorePending = false;
    RestoreOffer();
}

std::int32_t PetCheckInService::GetCurrentSpawnRate(const LocationEconomy& economy, CharacterType actor, float progress) {
    const auto data = std::find_if(economy.GuestSpawnData.begin(), economy.GuestSpawnData.end(),
                                   [actor](const GuestSpawnData& d) { return d.ActorType == static_cast<std::int32_t>(actor); });
    if (data == economy.GuestSpawnData.end()) return 0;
    std::int32_t rate = 0;
    // The walk stops at the first rung above the progress, so rungs must be sorted by ascending
    // LocationProgress. With rungs 0:60, 10:120 and 20:300 and a progress of 15, the rate becomes
    // 60, then 120, and the rung at 20 ends the loop, giving 120 seconds.
    for (const SpawnRate& rung : data->SpawnRates) {
        if (rung.LocationProgress > progress) break;
        rate = rung.SpawnTime;
    }
    // A negative interval would make the restored remainder meaningless.
    return std::max(rate, 0);
}

std::int32_t PetCheckInService::GetCurrentSpawnRate(const LocationEconomy& economy, CharacterType actor) const {
    return GetCurrentSpawnRate(economy, actor, Get::ViewVars().CurrentLocationProgress.Value());
}

LocationModel* PetCheckInService::CurrentRecord() const {
    return _locationLoadService ? _locationLoadService->CurrentLocationModel().TryGet() : nullptr;
}

void PetCheckInService::SpawnAndSave(bool instantly) {
    if (_animalService) _animalService->SpawnAnimalService(instantly);
    SaveUnixTime();
}

void PetCheckInService::SaveUnixTime() {
    // Stores the sending of the worker, not the player's answer, and RestoreOffer measures the
    // interval from it. The first save in a location creates the entry; without a loaded record
    // nothing is written.
    if (LocationModel* record = CurrentRecord()) record->UnixTimes[kLastPetOfferTime] = DateTimeUtils::GetCurrentTime();
}

// Common end of every offer in a loaded location. Dropping the pet makes a repeated accept fail
// its check, and dropping the leave timer lets the next offer start a full wait. Without an
// economy, or with a rate of 0, the new timer starts at 0 and runs out on the next second.
void PetCheckInService::StopOfferingAndSetNewTimer() {
    if (_animalService) _animalService->StopOffering();
    const LocationEconomy* economy = _locationLoadService ? _locationLoadService->CurrentLocationEconomy().TryGet() : nullptr;
    _newPetOfferTimer = std::make_shared<EventVariable<int>>(economy ? GetCurrentSpawnRate(*economy, CharacterType::Pet) : 0);
    _newPetLeaveTimer.reset();
    _petReadyToCheckIn = {};
}

bool PetCheckInService::TryDespawnAnimalService() {
    // An open window holds the worker back, so the pet cannot vanish while the player is deciding.
    // The false result tells the caller that the offer still stands.
    if (IsCheckInWindowShown()) return false;
    StopOfferingAndSetNewTimer();
    _newPetLeaveTimer.reset();
    return true;
}

void PetCheckInService::OnLocationLoaded(const EventLocationLoaded& e) {
    // The quest progress of the new location is written by its own listeners of this event, so
    // the interval is read a frame later.
    _restorePending = true;
    if (e.Economy && !WaitTime())
        engine::Log::Warning("[Economy] Location{} economy: LocationConstants \"{}\" is no whole number of seconds; "
                             "a worker waits until the player answers",
                             e.Id, kWaitTimeKey);
}

void PetCheckInService::OnLocationUnloaded(const EventLocationUnloaded&) {
    // Travel ends the offer: one location's pet is never offered in another.
    _restorePending = false;
    // Both timers are cleared rather than restarted, because StopOfferingAndSetNewTimer would
    // leave a countdown running with no location to send a worker to. The record keeps its saved
    // moment, so a later load can resume from it.
    _newPetOfferTimer.reset();
    _newPetLeaveTimer.reset();
    _petReadyToCheckIn = {};
    if (_animalService) _animalService->IsNewPetSpawnAvailable = false;
}

void PetCheckInService::RestoreOffer() {
    LocationModel* record = CurrentRecord();
    const LocationEconomy* economy = _locationLoadService ? _locationLoadService->CurrentLocationEconomy().TryGet() : nullptr;
    if (!record || !economy) return;
    const std::int64_t now = DateTimeUtils::GetCurrentTime();
    const std::int32_t interval = GetCurrentSpawnRate(*economy, CharacterType::Pet);
    if (const auto last = record->UnixTimes.find(kLastPetOfferTime); last != record->UnixTimes.end()) {
        const std::int64_t elapsed = now - last->second;
        // With an interval of 300 and a worker sent 100 seconds ago, 200 seconds remain. At
        // exactly 300 the timer starts at 0 and the next second sends a worker the ordinary way;
        // from 301 on, or with no saved moment, the code falls through to the instant spawn below.
        if (elapsed <= interval) {
            // A device clock set back since the sending would give more than a whole interval.
            const std::int64_t remaining = std::clamp<std::int64_t>(interval - elapsed, 0, interval);
            _newPetOfferTimer = std::make_shared<EventVariable<int>>(static_cast<int>(remaining));
            return;
        }
    }
    SpawnAndSave(true);
}

void PetCheckInService::OnRealtimeSecond(TimeSpan) {
    // The local copy keeps the timer alive while SetValue runs and after the member is reset. The
    // member is cleared before the spawn, so one expiry sends at most one worker.
    if (auto timer = _newPetOfferTimer) {
        timer->SetValue(timer->Value() - 1);
        if (timer->Value() <= 0) {
            _newPetOfferTimer.reset();
            // A worker the tutorial brought meanwhile still stands here: this turn is his.
            const bool workerPresent = _animalService && !_animalService->SpawnedWorkers().empty();
            if (!workerPresent) SpawnAndSave(false);
        }
    }
    if (auto timer = _newPetLeaveTimer) {
        timer->SetValue(timer->Value() - 1);
        if (timer->Value() <= 0) {
            // TryDespawnAnimalService refuses while the check-in window is open. The timer is then
            // held at 0 and the attempt repeats each second, so the worker leaves on the first
            // tick after the window has closed.
            timer->SetValue(0);
            TryDespawnAnimalService();
        }
    }
}

std::optional<std::int32_t> PetCheckInService::WaitTime() const {
    const LocationEconomy* economy = _locationLoadService ? _locationLoadService->CurrentLocationEconomy().TryGet() : nullptr;
    const auto text = economy ? economy->GetLocationConstantValue(kWaitTimeKey) : std::nullopt;
    if (!text) return std::nullopt;
    // Accepts whole seconds from 0 to 86400. std::stol stops at the first character that is no
    // digit, so "90s" parses as 90 with two of three characters used and is refused by the length
    // check. Text without a number, or too large for a long, throws and also gives no wait.
    try {
        std::size_t used = 0;
        const long value = std::stol(*text, &used);
        if (used != text->size() || value < 0 || value > 24L * 3600L) return std::nullopt;
        return static_cast<std::int32_t>(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void PetCheckInService::OnShowNewPetOffer(const EventRequestShowNewPetOffer&) {
    if (!_animalService || !_animalService->IsNewPetSpawnAvailable) return;
    // The wait starts when the player first asks to see the offer, not when the worker arrives.
    // Timer and pet are both kept until the offer ends, so closing and reopening the window shows
    // the same pet and the same running countdown.
    if (!_newPetLeaveTimer)
        if (const auto wait = WaitTime()) _newPetLeaveTimer = std::make_shared<EventVariable<int>>(*wait);
    if (!_petReadyToCheckIn) _petReadyToCheckIn = GeneratePet();
    if (!_petReadyToCheckIn) return;
    if (auto* manager = PopupSystem::PopupManager::Instance())
        manager->ShowPopup(PopupType::PetCheckInWindow,
                           PopupSystem::PopupArgs(PetCheckInWindowArgs{_newPetLeaveTimer, _petReadyToCheckIn}));
}

engine::Shared<PetModel> PetCheckInService::GeneratePet() const {
    const LocationEconomy* economy = _locationLoadService ? _locationLoadService->CurrentLocationEconomy().TryGet() : nullptr;
    const LocationModel* record = CurrentRecord();
    if (!economy || !record) return {};
    const std::string file = "Location economy " + economy->LocationId;
    // The row is chosen by the number of pets already checked in here, which OnAcceptOffer raises;
    // refused offers do not advance it.
    const PetGenerationEconomy* generation = economy->GetPetGenerationEconomy(record->CheckedInPets);
    if (!generation) {
        engine::Log::Error("[Economy] {}: PetGeneration is empty; no new pet is offered", file);
        return {};
    }
    const auto progressions = static_cast<std::int32_t>(economy->PetProgression.size());
    if (progressions == 0) {
        engine::Log::Error("[Economy] {}: PetProgression is empty; no new pet is offered", file);
        return {};
    }
    // A preset of -1 draws one of the progressions, while any other value must be a valid index:
    // with three progressions, 0 to 2 pass and 3 is refused. The empty check above has to come
    // first, since it keeps the drawn range from being {0, 0}.
    std::int32_t preset = generation->Preset;
    if (preset == -1) {
        preset = *DrawFromRange({0, progressions}, file);
    } else if (preset < 0 || preset >= progressions) {
        engine::Log::Error("[Economy] {}: PetGeneration {}: Preset {} is not among the {} progressions; no new pet is offered",
                           file, generation->PetNumber, preset, progressions);
        return {};
    }
    const auto age = DrawFromRange(generation->Age, file + ": PetGeneration Age");
    const auto level = DrawFromRange(generation->StartLevel, file + ": PetGeneration StartLevel");
    const auto maxLevel = DrawFromRange(generation->TargetLevel, file + ": PetGeneration TargetLevel");
    if (!age || !level || !maxLevel) return {};

    const auto& ladder = economy->PetProgression[static_cast<std::size_t>(preset)].LevelTasks;
    // Tasks are looked up for the level after the drawn one. Where the ladder has no such level,
    // its last entry supplies the income bounds instead, so only an empty ladder stops the offer.
    const PetTaskEconomy* tasks = economy->GetPetTaskEconomy(preset, *level + 1);
    if (!tasks && !ladder.empty()) tasks = &ladder.back();
    if (!tasks) {
        engine::Log::Error("[Economy] {}: progression {} has no levels; no new pet is offered", file, preset);
        return {};
    }
    auto model = engine::MakeShared<PetModel>();
    model->Info = _info ? _info->GetRandomCatInfo() : engine::MakeShared<PetInfoModel>();
    if (!model->Info) model->Info = engine::MakeShared<PetInfoModel>();
    model->Visual = _visual ? _visual->GetRandomCatVisual() : engine::MakeShared<PetVisualModel>();
    if (!model->Visual) model->Visual = engine::MakeShared<PetVisualModel>();
    model->Info->Age = *age;
    model->Preset = preset;
    // Keeps 0 <= Level <= MaxLevel whatever the designer ranges give: a drawn level of 3 with a
    // target of 2 yields a MaxLevel of 3.
    model->Level = std::max(*level, 0);
    model->MaxLevel = std::max(*maxLevel, model->Level);
    model->AdoptedIncome = DrawFromRange(tasks->AdoptionIncomeBounds, file + ": AdoptionIncomeBounds").value_or(0);
    // The service needs no null check here, because the economy found above could only have come
    // from it.
    LocationView* location = _locationLoadService->CurrentLocationView();
    if (const engine::GameObject* point = location ? location->AnimalServicePetSpawnPoint.TryGet() : nullptr)
        model->Position = point->GetTransform().Position();
    else
        engine::Log::Warning("[Characters] the location view has no AnimalServicePetSpawnPoint; the new pet starts at the map's origin");
    return model;
}

void PetCheckInService::OnAcceptOffer(const EventRequestAcceptAnimalServiceOffer& e) {
    // Only the open offer's own pet is taken, and only once: the offer ends with it.
    if (!_animalService || !_animalService->IsNewPetSpawnAvailable || !_petReadyToCheckIn || e.Model != _petReadyToCheckIn) {
        engine::Log::Warning("[Pets] an accept came without the open offer's pet; nothing is checked in");
        return;
    }
    // A full shelter leaves the offer open: pet and countdown stay, so the player can make room
    // and accept the same pet while the worker still waits. The popup leads to the collection when
    // capacity cannot grow, otherwise to the expansion.
    if (Get::ViewVars().FreeLivingPlaces.Value() <= 0) {
        if (CheckIfShelterCapacityFullyUpgraded())
            ShowConfirmationPopup(engine::Bind<&PetCheckInService::OpenCollection>(this), kShelterFullEndgameKey);
        else
            ShowConfirmationPopup(engine::Bind<&PetCheckInService::ShelterExpandUpgradeConfirmCallback>(this), kShelterFullKey);
        return;
    }
    // A copy of its own, because StopOfferingAndSetNewTimer clears the member.
    const engine::Shared<PetModel> model = _petReadyToCheckIn;
    if (_selection) _selection->MoveCameraOnAnimalServiceWorker();
    if (_petSpawn) _petSpawn->SpawnNewPet(model);
    StopOfferingAndSetNewTimer();
    // Raised before the save, so the stored progress already points at the next generation row.
    if (LocationModel* record = CurrentRecord()) record->CheckedInPets += 1;
    if (_progressStorage) _progressStorage->SaveProgress(false);
}

void PetCheckInService::OnSkippedByUser(const EventAnimalServiceSkippedByUser&) {
    // A refusal with no offer open would only restart the countdown.
    if (!_animalService || !_animalService->IsNewPetSpawnAvailable) return;
    StopOfferingAndSetNewTimer();
}

bool PetCheckInService::CheckIfShelterCapacityFullyUpgraded() const {
    auto* buildings = Get::Service<BuildingsSystem>();
    engine::Shared<ManagementBuilding> management = buildings ? buildings->GetBuildingOfType<ManagementBuilding>() : nullptr;
    // A missing management building or view origin counts as fully upgraded, so a full shelter
    // then gets the endgame text.
    if (!management) return true;
    engine::Shared<BuildingViewOrigin> origin = management->GetViewOrigin();
    if (!origin) return true;
    for (const auto& [upgradeId, levels] : origin->UpgradeLevels) {
        const bool raisesCapacity = std::any_of(levels.begin(), levels.end(), [](const auto& level) {
            return level && level->Info.Stats.ContainsKey(BuildingStatType::PetsAllowed);
        });
        // Upgrades without a PetsAllowed level are passed over; the first one that has such a
        // level decides the answer.
        if (!raisesCapacity) continue;
        std::int32_t current = 0;
        if (!origin->Upgrades.TryGetValue(upgradeId, current)) return false;
        const BuildingUpgradeEconomy* economy = management->GetUpgradeEconomy(upgradeId);
        // True once the current level has reached the number of economy levels. With three levels,
        // a current level of 2 gives 3 < 3, so there is room to upgrade; a current level of 3
        // gives 3 < 4, so it is at the top. An upgrade with no economy counts as finished.
        return !economy || static_cast<std::int32_t>(economy->Levels.size()) < current + 1;
    }
    return true;
}

void PetCheckInService::ShowConfirmationPopup(engine::Delegate<void()> action, const char* descriptionKey) {
    auto* manager = PopupSystem::PopupManager::Instance();
    if (!manager) return;
    PopupSystem::ConfirmWindowArgs args;
    args.Description = Lang::Get(descriptionKey, ESheet::Interface);
    args.YesButtonText = Lang::Get(kYesKey, ESheet::Common);
    args.NoButtonText = Lang::Get(kNoKey, ESheet::Common);
    args.ConfirmAction = std::move(action);
    // Declining also closes the offer window, but it is no refusal: no skip event is published,
    // and the offer stays open.
    args.CancelAction = engine::Bind<&PetCheckInService::HideCheckInWindow>(this);
    manager->ShowPopup(PopupType::ConfirmWindow, PopupSystem::PopupArgs(args));
}

void PetCheckInService::ShelterExpandUpgradeConfirmCallback() {
    HideCheckInWindow();
    const GameplaySettings* gameplay = Get::Gameplay();
    const auto* progress = _progressStorage ? _progressStorage->ProgressData().TryGet() : nullptr;
    // Missing settings or progress count as research played, which sends the player to the plain
    // expansion request. The tutorial is requested only when its module is not completed and the
    // start location is the loaded one.
    const bool researchPlayed =
        !gameplay || !progress ||
        std::find(progress->CompletedTutorModules.begin(), progress->CompletedTutorModules.end(), gameplay->ResearchModule) !=
            progress->CompletedTutorModules.end();
    const auto& current = _locationLoadService ? _locationLoadService->CurrentLocationId() : std::nullopt;
    if (!researchPlayed && current && *current == EconomyUtils::StartLocationId())
        PublishOnView(EventRequestShowResearchTutorial{});
    else
        PublishOnView(EventRequestShowShelterExpandUpgrade{});
}

void PetCheckInService::OpenCollection() { PublishOnView(EventRequestShowPopup(PopupType::CollectionWindow)); }

void PetCheckInService::HideCheckInWindow() {
    if (auto* manager = PopupSystem::PopupManager::Instance()) manager->HidePopupByType(PopupType::PetCheckInWindow);
}

bool PetCheckInService::IsCheckInWindowShown() const {
    auto* manager = PopupSystem::PopupManager::Instance();
    return manager && manager->IsPopupShowed(PopupType::PetCheckInWindow);
}

}  // namespace Tessarn
