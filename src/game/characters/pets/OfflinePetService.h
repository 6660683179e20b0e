#pragma once
#include <cstdint>
#include <vector>

#include "game/characters/pets/PetOfflineCalculationData.h"
#include "game/progress/ProgressEnums.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class BuildingsSystem;
class Card;
class InteractableObjectsSystem;
class LocationLoadService;
class PetCharacterUpgradeSystem;
class PetCharactersSystem;
class VolunteerCardService;
class VolunteerCharactersSystem;
struct EventLocationLoaded;

/// The pets' progress while the player was away: how many uses of each task the shelter could
/// serve in that time, bounded by its places, their cleaning and its volunteers and by how many
/// pets there are, spread evenly over the pets.
class OfflinePetService : public Service {
public:
    void Init() override;

    /// Reads the location's two efficiencies.
    void CacheConstants();
    /// `elapsedSeconds` whole real seconds away; asked only for absences of five minutes or more.
    void ProduceOfflineBonus(std::int64_t elapsedSeconds);
    /// One entry per pet task kind raised by buildings and per open building that raises it.
    std::vector<PetOfflineCalculationData> GetCalculationDataList() const;

private:
    const Card* CardOfType(CardType type) const;
    void OnLocationLoaded(const EventLocationLoaded& e);

    PetCharactersSystem* _pets = nullptr;
    PetCharacterUpgradeSystem* _upgrades = nullptr;
    BuildingsSystem* _buildings = nullptr;
    InteractableObjectsSystem* _places = nullptr;
    VolunteerCharactersSystem* _volunteers = nullptr;
    VolunteerCardService* _cards = nullptr;
    LocationLoadService* _locationLoadService = nullptr;
    float _volunteersEfficiency = 0;
    float _petsEfficiency = 0;
};

}  // namespace Tessarn
