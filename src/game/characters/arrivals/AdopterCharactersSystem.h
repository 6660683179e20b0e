#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/characters/framework/CharacterInfoModels.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class AdopterCharacter;
class CharacterInfoSystem;
class CharactersSystem;
class LocationLoadService;
class PetCharacter;
struct EventLocationUnloaded;
struct EventRequestSpawnNewAdopter;

/// Keeps the one adopter waiting at the location's adopter point and hands pets over to it.
class AdopterCharactersSystem : public Service {
public:
    void Init() override;

    /// The waiting adopter goes where it stands and a new one with `info` takes its place.
    void HandleAdopterSpawn(const EventRequestSpawnNewAdopter& e);
    engine::Shared<AdopterCharacter> Spawn(const AdopterInfoModel& info);
    /// Hands `pet` to the waiting adopter, who sets off with it; none waiting hands nothing over.
    bool AdoptPet(PetCharacter& pet);

    AdopterCharacter* FreeAdopter() const { return _freeAdopter.TryGet(); }

private:
    void OnLocationUnloaded(const EventLocationUnloaded& unloaded);
    void SetFreeAdopter(const engine::Shared<AdopterCharacter>& adopter);
    void ForgetFreeAdopter();
    glm::vec3 SpawnPosition() const;

    LocationLoadService* _locationLoadService = nullptr;
    CharactersSystem* _characters = nullptr;
    CharacterInfoSystem* _characterInfo = nullptr;
    engine::Ref<AdopterCharacter> _freeAdopter;
};

}  // namespace Tessarn
