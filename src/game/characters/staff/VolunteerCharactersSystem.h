#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/staff/VolunteerCharacter.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The volunteers working in the location.
class VolunteerCharactersSystem : public Service {
public:
    /// The volunteers now at work, in spawn order.
    std::vector<engine::Shared<VolunteerCharacter>> GetSpawnedVolunteers() const { return {}; }  // UNBUILT: the volunteers
};

}  // namespace Tessarn
