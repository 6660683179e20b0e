/*
 * Defines the records that tie a key, such as an id, a currency or a rarity, to a picture path,
 * and the assets built from them. Each record registers its fields with the engine in Describe, so
 * a new member has to be added there as well. The lists are plain vectors and do not reject
 * repeated keys; the reader decides, and both IconSettings and IconService keep the first. An
 * empty picture is an allowed value: IconService treats it as missing, while IconSettings returns
 * it.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/rewards/RewardTypes.h"
#include "game/framework/collections/SerializableDictionary.h"
#include "game/progress/ProgressEnums.h"
#include "game/world/buildings/BuildingTypes.h"
#include "game/world/useplaces/InteractableTypes.h"

namespace Tessarn {

/// A picture under the assets ("Icons/coin.svg"); empty for none.
using Sprite = std::string;

// The entry of lists keyed by text. IconListAuthoring appends entries with an id and an empty
// Icon, so a pair without a picture is a normal state while data is prepared.
struct IdIconPair {
    std::string Id;
    Sprite Icon;
    static void Describe(engine::ClassBuilder<IdIconPair>& c) { c.Field<&IdIconPair::Id>("Id").Field<&IdIconPair::Icon>("Icon"); }
};
using IdIconsList = std::vector<IdIconPair>;

// For keys that are bare integers; a fresh entry has the value 0 and no picture.
struct IntSpriteIconPair {
    int Value = 0;
    Sprite Icon;
    static void Describe(engine::ClassBuilder<IntSpriteIconPair>& c) {
        c.Field<&IntSpriteIconPair::Value>("Value").Field<&IntSpriteIconPair::Icon>("Icon");
    }
};

/// A currency's icon.
struct CurrencyIconsPair {
    // The default is a real currency, so an entry whose type was never set is matched as Soft.
    CurrencyType Type = CurrencyType::Soft;
    Sprite Icon;
    static void Describe(engine::ClassBuilder<CurrencyIconsPair>& c) {
        c.Field<&CurrencyIconsPair::Type>("Type").Field<&CurrencyIconsPair::Icon>("Icon");
    }
};

/// A reward background under a whole-number rarity.
struct InventoryItemRarityBackgroundPair {
    // A plain integer, not RarityType, because RewardBackground compares it with an optional
    // 32-bit number.
    std::int32_t Type = 0;
    Sprite Icon;
    static void Describe(engine::ClassBuilder<InventoryItemRarityBackgroundPair>& c) {
        c.Field<&InventoryItemRarityBackgroundPair::Type>("Type").Field<&InventoryItemRarityBackgroundPair::Icon>("Icon");
    }
};

// Keyed by token type; an entry left at its default stands for Eagle.
struct TokenIconsPair {
    TokenType Type = TokenType::Eagle;
    Sprite Icon;
    static void Describe(engine::ClassBuilder<TokenIconsPair>& c) {
        c.Field<&TokenIconsPair::Type>("Type").Field<&TokenIconsPair::Icon>("Icon");
    }
};

/// A chest of a rarity, closed and open.
struct ChestIcons {
    // One entry carries both pictures, so the closed and open looks of a rarity are found with a
    // single search.
    RarityType Type = RarityType::Common;
    Sprite Icon;
    Sprite IconOpen;
    static void Describe(engine::ClassBuilder<ChestIcons>& c) {
        c.Field<&ChestIcons::Type>("Type").Field<&ChestIcons::Icon>("Icon").Field<&ChestIcons::IconOpen>("IconOpen");
    }
};
using ChestIconsList = std::vector<ChestIcons>;

// Keyed by building stat, with Income as the type of an entry that was not filled in.
struct BuildingStatIconPair {
    BuildingStatType Type = BuildingStatType::Income;
    Sprite Icon;
    static void Describe(engine::ClassBuilder<BuildingStatIconPair>& c) {
        c.Field<&BuildingStatIconPair::Type>("Type").Field<&BuildingStatIconPair::Icon>("Icon");
    }
};

// Keyed by pet task, with Food as the type of an entry that was not filled in.
struct PetTaskIconPair {
    PetTaskType Type = PetTaskType::Food;
    Sprite Icon;
    static void Describe(engine::ClassBuilder<PetTaskIconPair>& c) {
        c.Field<&PetTaskIconPair::Type>("Type").Field<&PetTaskIconPair::Icon>("Icon");
    }
};

/// A picture per kind of service building.
class ServiceTypeIconsDictionary : public SerializableDictionary<BuildingType, Sprite> {};

/// A picture per kind of use-place.
class InteractableTypeIconsDictionary : public SerializableDictionary<InteractableObjectActionType, Sprite> {};

/// The icons of the quest tasks.
struct QuestIcons {
    // These three tasks have one picture each, whichever volunteer, pet or currency is concerned.
    Sprite UpgradeVolunteer;
    Sprite UpgradePet;
    Sprite SpendCurrency;
    // This task needs a picture per building type, hence a dictionary instead of a single sprite.
    ServiceTypeIconsDictionary UpgradeBuildingFully;
    static void Describe(engine::ClassBuilder<QuestIcons>& c) {
        c.Field<&QuestIcons::UpgradeVolunteer>("UpgradeVolunteer")
            .Field<&QuestIcons::UpgradePet>("UpgradePet")
            .Field<&QuestIcons::SpendCurrency>("SpendCurrency")
            .Field<&QuestIcons::UpgradeBuildingFully>("UpgradeBuildingFully");
    }
};

/// The building icons asset ("Locations/IconsData/BuildingIcons").
struct BuildingIconSettings {
    // The order matters when an id is repeated: IconService fills its table from the front and
    // keeps the first picture.
    IdIconsList Icons;
    static void Describe(engine::ClassBuilder<BuildingIconSettings>& c) { c.Field<&BuildingIconSettings::Icons>("Icons"); }
};

/// The building upgrade icons asset ("Locations/IconsData/BuildingUpgradeIcons").
struct BuildingUpgradeIconSettings {
    // Stands outside the id list: IconService copies it on its own and hands it out through
    // BuildingIconForPanel.
    Sprite BuildingIcon;
    IdIconsList Icons;
    static void Describe(engine::ClassBuilder<BuildingUpgradeIconSettings>& c) {
        c.Field<&BuildingUpgradeIconSettings::BuildingIcon>("BuildingIcon").Field<&BuildingUpgradeIconSettings::Icons>("Icons");
    }
};

}  // namespace Tessarn
