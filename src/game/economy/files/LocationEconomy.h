#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/framework/GuestSpawnData.h"
#include "game/characters/pets/PetEconomy.h"
#include "game/characters/staff/LocationVolunteerEconomy.h"
#include "game/economy/files/EconomyFile.h"
#include "game/progression/quests/QuestTaskData.h"
#include "game/progression/story/DialogueData.h"
#include "game/world/buildings/BuildingEconomy.h"
#include "game/world/useplaces/InteractableEconomy.h"

namespace platform {
class Random;
}

namespace Tessarn {

/// A building of a location resolved against its kind record.
struct LocationBuilding {
    std::string Id;
    engine::Shared<BaseBuildingEconomy> Economy;
    std::int32_t StartLevel = 0;
};

/// The economy file of one location: buildings and their kind records, use-places, quests,
/// dialogues, arrivals, constants, volunteers and pets.
class LocationEconomy : public EconomyFile {
public:
    using Super = EconomyFile;

    std::int32_t LocationId = 0;
    std::vector<BuildingEconomy> BuildingEconomies;
    std::vector<InteractableObjectEconomy> InteractableObjects;
    std::vector<InteractablePlaceEconomy> InteractablePlaces;
    // Kind records are shared: resolving a building writes its levels into them.
    std::vector<engine::Shared<ServiceBuildingEconomy>> Services;
    std::vector<engine::Shared<ManagementBuildingEconomy>> Management;
    std::vector<engine::Shared<VaultBuildingEconomy>> Vaults;
    std::vector<engine::Shared<ParkingBuildingEconomy>> Parking;
    std::vector<QuestTaskData> Quests;
    std::vector<DialogueData> Dialogues;
    std::vector<Tessarn::GuestSpawnData> GuestSpawnData;
    std::vector<GameConstantEconomy> LocationConstants;
    std::vector<LocationVolunteerEconomy> LocationVolunteers;
    std::vector<PetProgressionEconomy> PetProgression;
    std::vector<PetGenerationEconomy> PetGeneration;

    std::vector<std::string> BuildingIds() const;
    std::vector<std::string> InteractablePlacesIds() const;
    /// A copy of the upgrade ids, filled first when empty.
    std::vector<std::string> BuildingUpgradeIds();

    std::optional<std::string> GetLocationConstantValue(std::string_view key) const;
    /// The kind of the place named `interactableName`, or none when the place or its kind is missing.
    const InteractableObjectEconomy* GetInteractableEconomy(std::string_view interactableName) const;
    /// The task row of `level` in the progression `preset`; a random progression when `preset`
    /// is -1 or names none. None when the level is missing or the table is empty.
    const PetTaskEconomy* GetPetTaskEconomy(std::int32_t preset, std::int32_t level) const;
    const PetTaskEconomy* GetPetTaskEconomy(std::int32_t preset, std::int32_t level, platform::Random& random) const;
    /// The row of `checkInNumber`, else the row for -1, else the last row; none for an empty table.
    const PetGenerationEconomy* GetPetGenerationEconomy(std::int32_t checkInNumber) const;

    virtual std::vector<BuildingType> GetServiceBuildingTypes() const;
    /// The building named `buildingName` with its kind record, whose levels become the entry's.
    virtual std::optional<LocationBuilding> GetLocationBuilding(std::string_view buildingName);
    /// The upgrade ids of services, parking, management and vaults, each once, first occurrence kept.
    virtual void CacheUpgradeIds();
    virtual void ClearCachedUpgradeIds();
    /// Designer check of the quest rewards; returns the number of faults, each logged.
    virtual int EconomySanityCheck() const;

    static void Describe(engine::ClassBuilder<LocationEconomy>& c);

private:
    std::vector<std::string> _upgradeIds;
};

}  // namespace Tessarn
