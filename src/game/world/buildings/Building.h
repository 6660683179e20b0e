#pragma once
#include <optional>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/progress/ProgressModel.h"
#include "game/world/buildings/BuildingTypes.h"
#include "game/world/buildings/BuildingViewOrigin.h"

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

    /// The view-model its scene view and menus read.
    virtual engine::Shared<BuildingViewOrigin> GetViewOrigin() const { return _viewOrigin; }
    /// Takes its saved record.
    virtual void LoadFromModel(engine::Shared<BuildingModel> model) {
        Model = std::move(model);
        // UNBUILT: the level, upgrades and researches read from the record.
    }
    /// The current value of a stat (the stats of its level and upgrades).
    virtual std::optional<float> GetStatValue(BuildingStatType type) const {
        (void)type;
        return std::nullopt;  // UNBUILT: the stats of the level and the upgrades
    }
    /// Closed until bought, constructing while it is built, then open.
    virtual BuildingState State() const { return BuildingState::Closed; }  // UNBUILT: the state machine
    virtual void Open() {}   // UNBUILT: opens the building for its visitors
    virtual void Close() {}  // UNBUILT: closes it until it is bought
    // UNBUILT: levels, upgrades, stats, state, energy and income.

protected:
    engine::Shared<BuildingViewOrigin> _viewOrigin;
};

}  // namespace Tessarn
