#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"
#include "game/world/buildings/BuildingTypes.h"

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

/// A building was bought and opened for construction (service bus).
struct EventBuildingPurchased : EventBase {
    std::string BuildingId;
    std::string EconomyId;
};

/// A construction started (view bus).
struct EventBuildingConstructionStarted : EventBase {
    engine::Shared<Tessarn::Building> Building;
};

/// A construction ended and the building rose to `NewLevel` (view bus).
struct EventBuildingConstructionFinished : EventBase {
    std::string BuildingId;
    std::int32_t NewLevel = 0;
};

/// A research started (view bus).
struct EventBuildingResearchStarted : EventBase {
    std::string BuildingId;
    std::string ResearchId;
};

/// A research ended (view bus).
struct EventBuildingResearchFinished : EventBase {
    std::string BuildingId;
    std::string ResearchId;
};

/// Employees of a service building left (service bus).
struct EventEmployeesResigned : EventBase {
    BuildingType ServiceType = BuildingType::Reception;
    std::int32_t Count = 0;
};

}  // namespace Tessarn
