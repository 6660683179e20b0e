#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class CharactersSystem;
class LocationLoadService;
struct PetModel;

/// The living pets of the loaded location, in spawn order, and their making from a saved record.
class PetCharactersSystem : public Service {
public:
    void Init() override;

    const std::vector<engine::Shared<PetCharacter>>& PetCharacters() const { return _pets; }
    /// A copy of the location's pets in spawn order.
    std::vector<engine::Shared<PetCharacter>> GetSpawnedPetCharacters() const { return _pets; }
    /// How many of the location's pets are checked in.
    int GetSettledGuestsCount() const;
    /// Makes a pet for a saved record, with its pooled view dressed in the record's look. None when
    /// no location is loaded.
    engine::Shared<PetCharacter> CreateGuestFromModel(const engine::Shared<PetModel>& model);

private:
    PetCharacterView* MakeView(const PetModel& model) const;
    std::vector<PetTaskEconomy> LevelsOf(const PetModel& model) const;
    glm::vec3 StartPosition(const PetModel& model) const;

    CharactersSystem* _characters = nullptr;
    LocationLoadService* _locationLoadService = nullptr;
    std::vector<engine::Shared<PetCharacter>> _pets;
};

}  // namespace Tessarn
