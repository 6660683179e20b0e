#pragma once
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/Ref.h"
#include "game/characters/staff/LocationVolunteerEconomy.h"
#include "game/characters/staff/VolunteerCharacter.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The volunteers working in the location.
class VolunteerCharactersSystem : public Service {
public:
    /// The volunteers now at work, in spawn order.
    std::vector<engine::Shared<VolunteerCharacter>> GetSpawnedVolunteers() const { return {}; }  // UNBUILT: the volunteers
    /// The volunteer posts of each building of the location, by building id, in file order.
    const tsl::ordered_map<std::string, std::vector<LocationVolunteerEconomy>>& VolunteersByBuildings() const {
        return _volunteersByBuildings;  // UNBUILT: the volunteers
    }

private:
    tsl::ordered_map<std::string, std::vector<LocationVolunteerEconomy>> _volunteersByBuildings;
};

}  // namespace Tessarn
