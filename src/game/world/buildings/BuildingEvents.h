#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"
#include "game/progression/tutorial/TutorialElementType.h"
#include "game/world/buildings/BuildingHintEvents.h"
#include "game/world/buildings/BuildingTypes.h"
#include "game/world/buildings/views/BuildingView.h"

namespace Tessarn {

class Building;
class IEnergyConsumingObject;
class IEnergyGeneratingObject;

/// A building of the loading location was made and announced, in list order (service bus).
struct EventBuildingLoaded : EventBase {
    std::string Id;
    engine::Shared<Tessarn::Building> Building;
    engine::Ref<Tessarn::BuildingView> BuildingView;
};

/// Every building of the loading location was announced (service bus).
struct EventLocationBuildingsLoaded : EventBase {};

/// A building's state changed (service bus).
struct EventBuildingStateChanged : EventBase {
    std::string BuildingId;
    BuildingState State = BuildingState::Closed;
};

/// A paid upgrade was applied (view bus).
struct EventBuildingUpgradeFinished : EventBase {
    std::string BuildingId;
    std::string UpgradeId;
};

/// A building came into use again after its construction resumed (service bus).
struct EventBuildingAdded : EventBase {
    std::string Id;
    engine::Shared<Tessarn::Building> Building;
    engine::Ref<Tessarn::BuildingView> BuildingView;
};

/// A service building left its working hours (service bus).
struct EventBuildingClosed : EventBase {
    engine::Shared<Tessarn::Building> Building;
};

/// A validated level-up of a building (service bus).
struct EventRequestBuildingLevelUp : EventBase {
    std::string BuildingId;
};

/// A validated upgrade purchase (service bus).
struct EventRequestBuildingUpgrade : EventBase {
    std::string BuildingId;
    std::string UpgradeId;
};

/// The player asks to buy a building (view bus).
struct EventRequestPurchaseBuilding : EventBase {
    std::string EconomyId;
};

/// A building's consumption may have changed (service bus).
struct EventEnergyConsumingObjectUpdate : EventBase {
    IEnergyConsumingObject* ConsumingObject = nullptr;
};

/// A generator's output may have changed (service bus).
struct EventEnergyGeneratingObjectUpdate : EventBase {
    IEnergyGeneratingObject* GeneratingObjectObject = nullptr;
};

/// A building was tapped (view bus). `ForceCamera` lets the selection pass the input lock.
struct EventBuildingViewSelection : EventBase {
    engine::Ref<BuildingView> View;
    bool Active = false;
    bool ForceCamera = false;
    std::optional<glm::vec3> TapPosition;
};

/// A building's no-volunteer sign was tapped: its volunteer panel is asked for (view bus).
struct EventBuildingViewEmployeeSelection : EventBase {
    engine::Ref<BuildingView> View;
    bool ForceCamera = false;
};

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
