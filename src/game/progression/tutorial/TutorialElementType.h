#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tessarn {

/// The parts of the interface that a tutorial step can point at.
ENGINE_ENUM(TutorialElementType, std::int32_t, AskClickAcceptNewPet = 1, AskClickCollection = 2, AskClickSelectPet = 3,
            AskClickUpgradePet = 4, AskClickContinue = 5, AskClickClosePopup = 6, AskClickSelectUpgrade = 7,
            AskClickPurchaseButton = 8, AskClickVolunteerTab = 9, AskClickOpenVolunteerWindow = 10,
            AskClickUpgradeVolunteer = 11, AskClickQuest = 12, AskClickQuestRedirect = 13,
            AskClickApproveAdoption = 14, AskClickMapWindow = 15, AskClickMapUnlock = 16, AskClickMapTravel = 17)

/// The controls a tap hint can point at; the name of a value is the default hint id of its elements.
ENGINE_ENUM(HintClickElementType, std::int32_t, Disabled = -1, None = 0, BuyUpgrade = 1, BuyBuilding = 3,
            Volunteer = 4, Pet = 5, CurrencyPanel = 6, CurrencyPanelEnergy = 7, RoomBuildingMenuRequirements = 8,
            ServiceBuildingMenuRequirements = 9, BuyAdoptionPass = 10)

}  // namespace Tessarn
