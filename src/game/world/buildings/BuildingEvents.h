#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

class Building;

/// One upgrade of a building reached `Level` (service bus).
struct EventBuildingUpgraded : EventBase {
    std::optional<std::string> LocationId;
    engine::Shared<Tessarn::Building> Building;
    std::string BuildingId;
    std::string BuildingEconomyId;
    std::string UpgradeId;
    std::int32_t Level = 0;
};

/// A building reached `Level` (service bus).
struct EventBuildingLeveledUp : EventBase {
    std::optional<std::string> LocationId;
    engine::Shared<Tessarn::Building> Building;
    std::string BuildingId;
    std::string BuildingEconomyId;
    std::int32_t Level = 0;
};

/// A post of a service building was filled (service bus).
struct EventBuildingEmployeesChanged : EventBase {
    engine::Shared<Tessarn::Building> Building;
    std::int32_t CurrentEmployeesCount = 0;
};

}  // namespace Tessarn
