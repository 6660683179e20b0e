#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tessarn {

/// The text sheets that code names; a sheet's title is the member's name.
ENGINE_ENUM(ESheet, std::int32_t, Common = 0, Interface = 1, Tutorials = 2, Buildings = 3, BuildingUpgrades = 4,
            Quests = 5, Characters = 6, Locations = 7, PushNotifications = 8, InventoryItems = 9, Bundles = 10,
            AdsBonus = 11, Cards = 12, SpeechBubbles = 13, Dialogues = 14, Shop = 15, BuildingUpgradesDescr = 16)

/// The languages; the member's name is the code in resource paths and in the stored preference.
ENGINE_ENUM(LanguageCode, std::int32_t, N = 0, EN = 44)

}  // namespace Tessarn
