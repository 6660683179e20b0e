#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/characters/waypoints/MapWaypoint.h"

namespace Tessarn {

/// The nodes of one special character ("PaidOffer_<offer type>"): where it may appear and where
/// it may walk.
class CharacterSpecialPointsContainer : public engine::Component {
    ENGINE_CLASS(CharacterSpecialPointsContainer, engine::Component)
public:
    static void Describe(engine::ClassBuilder<CharacterSpecialPointsContainer>& c) {
        c.Field<&CharacterSpecialPointsContainer::Id>("Id")
            .Field<&CharacterSpecialPointsContainer::SpawnPoints>("SpawnPoints")
            .Field<&CharacterSpecialPointsContainer::WalkablePoints>("WalkablePoints");
    }

    std::string Id;
    std::vector<engine::Ref<MapWaypoint>> SpawnPoints;
    std::vector<engine::Ref<MapWaypoint>> WalkablePoints;
};

}  // namespace Tessarn
