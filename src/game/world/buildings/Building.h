#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/progress/ProgressModel.h"

namespace Tessarn {

/// A building of the loaded location: its ids, where it stands and its saved record.
class Building {
public:
    virtual ~Building() = default;

    /// Its id in the location (its name in the location's building list).
    std::string BuildingId;
    /// The id of its economy record.
    std::string EconomyId;
    glm::vec3 Position{0.0f};
    glm::vec3 EntrancePoint{0.0f};
    /// Its saved record; the building writes `Level` itself.
    engine::Shared<BuildingModel> Model;
    // UNBUILT: levels, upgrades, stats, state, energy and income.
};

}  // namespace Tessarn
