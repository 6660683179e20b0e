#pragma once
#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class LocationLoadService;
class PetCharacter;
class PetCharactersSystem;
struct EventLocationLoaded;
struct PetModel;

/// Brings the saved pets of a location back when it loads, and makes the pets of new arrivals.
/// While the tutorial holds spawning back, a new pet's record waits for the tutorial to ask.
class PetCharactersSpawnSystem : public Service {
public:
    void Init() override;

    /// A new pet: checked in at once, with the check-in effect over it.
    void SpawnNewPet(const engine::Shared<PetModel>& model);
    void BlockAutoSpawn(bool isBlocked) { _isAutoSpawnBlocked = isBlocked; }
    bool IsAutoSpawnBlocked() const { return _isAutoSpawnBlocked; }
    /// The held-back record's pet; none (logged) without one.
    engine::Shared<PetCharacter> SpawnNewPetForTutorial();

private:
    void LoadGuestsFromProgress(const EventLocationLoaded& loaded);
    engine::Shared<PetCharacter> CreateAndSubscribe(const engine::Shared<PetModel>& model);
    void SubscribeCharacter(PetCharacter& pet);
    void ShowCheckInEffect(PetCharacter& pet, const PetModel& model);
    void InitAi(PetCharacter& pet);

    PetCharactersSystem* _pets = nullptr;
    LocationLoadService* _locationLoadService = nullptr;
    engine::Shared<PetModel> _lastSpawnAttemptModel;
    bool _isAutoSpawnBlocked = false;
};

}  // namespace Tessarn
