#pragma once
#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class AnimalServiceCharacter;
class CharactersSystem;
class LocationLoadService;
class TransportSystem;
class TransportViewSpawnService;
struct EventLocationUnloaded;

/// Brings the animal-service worker in his truck to his spot in front of the shelter, knows
/// whether he offers a pet, and sends him away when the offer ends.
class AnimalServiceCharacterSystem : public Service {
public:
    /// A worker stands at his spot and offers a new pet.
    bool IsNewPetSpawnAvailable = false;

    void Init() override;

    /// A truck with a worker: from the road's start, or `instantly` already at its stop, so that
    /// he only walks the short way to his spot. Missing scene points are logged and nothing comes.
    void SpawnAnimalService(bool instantly);
    engine::Shared<AnimalServiceCharacter> SpawnServiceWorker(glm::vec3 position);
    void StartOffering();
    /// Every worker on the map ends his offer and leaves.
    void StopOffering();
    /// The first worker who still offers; none without one.
    AnimalServiceCharacter* GetSpawnedAnimalServiceWorker() const;

    const std::vector<engine::Shared<AnimalServiceCharacter>>& SpawnedWorkers() const { return _spawnedList; }
    const std::vector<engine::Shared<AnimalServiceCharacter>>& OfferingWorkers() const { return _offeringCharacters; }

private:
    void OnLocationUnloaded(const EventLocationUnloaded& e);
    void Forget(AnimalServiceCharacter* worker);
    void OnWorkerStoppedOffering(AnimalServiceCharacter* worker);

    LocationLoadService* _locationLoadService = nullptr;
    CharactersSystem* _characters = nullptr;
    TransportSystem* _transports = nullptr;
    TransportViewSpawnService* _transportViews = nullptr;
    std::vector<engine::Shared<AnimalServiceCharacter>> _spawnedList;
    std::vector<engine::Shared<AnimalServiceCharacter>> _offeringCharacters;
};

}  // namespace Tessarn
