#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "game/characters/framework/CharacterType.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/TimeSpan.h"
#include "game/framework/values/EventVariable.h"

namespace Tessarn {

class AnimalServiceCharacterSystem;
class AnimalServiceSelectionService;
class CharacterInfoSystem;
class CharacterVisualService;
class GameTimeService;
class LocationEconomy;
class LocationLoadService;
class LocationModel;
class PetCharactersSpawnSystem;
class ProgressStorageService;
struct EventAnimalServiceSkippedByUser;
struct EventLocationLoaded;
struct EventLocationUnloaded;
struct EventRequestAcceptAnimalServiceOffer;
struct EventRequestShowNewPetOffer;
struct PetModel;

/// The new-pet offer of the loaded location: the real-time countdown to the next worker, the
/// worker's wait, the pet he brings, and the player's accept or refusal.
class PetCheckInService : public Service {
public:
    /// The location record's moment of the last worker sent for.
    static constexpr const char* kLastPetOfferTime = "LastPetOfferTime";

    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    /// Seconds between offers at the current quest progress: the last rung of the ladder at or
    /// below it; 0 without a ladder for `actor` or below its first rung.
    static std::int32_t GetCurrentSpawnRate(const LocationEconomy& economy, CharacterType actor, float progress);
    std::int32_t GetCurrentSpawnRate(const LocationEconomy& economy, CharacterType actor) const;

    void SpawnAndSave(bool instantly);
    void SaveUnixTime();
    void StopOfferingAndSetNewTimer();
    bool TryDespawnAnimalService();
    /// Every building that raises the pet capacity is at its top; a shelter without such an
    /// upgrade counts as fully upgraded.
    bool CheckIfShelterCapacityFullyUpgraded() const;

    const std::shared_ptr<EventVariable<int>>& NewPetOfferTimer() const { return _newPetOfferTimer; }
    const std::shared_ptr<EventVariable<int>>& NewPetLeaveTimer() const { return _newPetLeaveTimer; }
    const engine::Shared<PetModel>& PetReadyToCheckIn() const { return _petReadyToCheckIn; }

private:
    void OnRealtimeSecond(TimeSpan);
    void OnLocationLoaded(const EventLocationLoaded& e);
    void OnLocationUnloaded(const EventLocationUnloaded& e);
    void RestoreOffer();
    void OnShowNewPetOffer(const EventRequestShowNewPetOffer& e);
    void OnAcceptOffer(const EventRequestAcceptAnimalServiceOffer& e);
    void OnSkippedByUser(const EventAnimalServiceSkippedByUser& e);
    /// The offer's pet; none, with the reason logged, when the designer data cannot make one.
    engine::Shared<PetModel> GeneratePet() const;
    std::optional<std::int32_t> WaitTime() const;
    void ShowConfirmationPopup(engine::Delegate<void()> action, const char* descriptionKey);
    void ShelterExpandUpgradeConfirmCallback();
    void OpenCollection();
    void HideCheckInWindow();
    bool IsCheckInWindowShown() const;
    LocationModel* CurrentRecord() const;

    AnimalServiceCharacterSystem* _animalService = nullptr;
    PetCharactersSpawnSystem* _petSpawn = nullptr;
    GameTimeService* _clock = nullptr;
    CharacterInfoSystem* _info = nullptr;
    CharacterVisualService* _visual = nullptr;
    LocationLoadService* _locationLoadService = nullptr;
    ProgressStorageService* _progressStorage = nullptr;
    AnimalServiceSelectionService* _selection = nullptr;

    std::shared_ptr<EventVariable<int>> _newPetOfferTimer;
    std::shared_ptr<EventVariable<int>> _newPetLeaveTimer;
    engine::Shared<PetModel> _petReadyToCheckIn;
    /// Set by a load, read at the next frame, once the location's quest progress is written.
    bool _restorePending = false;
};

}  // namespace Tessarn
