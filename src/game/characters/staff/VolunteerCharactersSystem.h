#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/staff/VolunteerCharacterView.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The volunteers working in the location.
class VolunteerCharactersSystem : public Service {
public:
    /// One spawned volunteer's view and whether an upgrade of it waits.
    struct VolunteerViewState {
        engine::Ref<VolunteerCharacterView> View;
        bool IsReadyForUpgrade = false;
    };

    /// The spawned volunteers in spawn order.
    std::vector<VolunteerViewState> GetSpawnedVolunteerViews() const { return {}; }  // UNBUILT: the volunteers
};

}  // namespace Tessarn
