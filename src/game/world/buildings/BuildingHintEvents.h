#pragma once
#include <string>

#include "game/framework/events/EventBase.h"
#include "game/progression/tutorial/TutorialElementType.h"
#include "game/world/buildings/BuildingTypes.h"
#include "game/world/buildings/BuildingViewOrigin.h"

namespace Tessarn {

// Requests by which the building screens ask other services to point a tap hint at something.
// All travel on the view bus.

/// A requirement line naming a building was tapped: that building's level-up is wanted.
struct EventChooseBuildingAsRequirement : EventBase {
    std::string BuildingId;
    Tessarn::BuildingViewType BuildingViewType = BuildingViewType::Room;
};

/// A requirement line naming a research was tapped: the management building should show it.
struct EventChooseResearchAsRequirement : EventBase {
    Tessarn::ResearchType ResearchType = ResearchType::None;
};

/// The open building menu should select this upgrade (a building id selects its level-up row).
struct EventActivateBuildingUpgradePanel : EventBase {
    std::string UpgradeId;
};

/// A hint pointing at a building's upgrade, hire panel or purchase is asked for.
struct EventRequestShowHintOnBuildingUpgrade : EventBase {
    std::string BuildingId;
    std::string UpgradeId;
    bool ShowHirePanel = false;
    HintClickElementType HintElementType = HintClickElementType::None;
    std::string HintElementPostfix;
};

/// Hints at the energy counter of the currency panel.
struct EventRequestShowHintOnCurrencyPanelEnergy : EventBase {};
/// Hints at the requirement line of a room building menu (every menu but the service one).
struct EventRequestShowHintOnRoomRequirementsPanel : EventBase {};
/// Hints at the requirement line of a service building menu.
struct EventRequestShowHintOnServiceRequirementsPanel : EventBase {};
/// Hints at the upgrade that lets the shelter hold more pets.
struct EventRequestShowShelterExpandUpgrade : EventBase {};
/// The player asks where to get more energy: a hint on the energy building's cheapest upgrade.
struct EventRequestShowEnergyBuilding : EventBase {};

}  // namespace Tessarn
