#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/economy/CurrencyType.h"

namespace Tessarn {

/// A picture under the assets ("Icons/coin.svg"); empty for none.
using Sprite = std::string;

struct IdIconPair {
    std::string Id;
    Sprite Icon;
    static void Describe(engine::ClassBuilder<IdIconPair>& c) { c.Field<&IdIconPair::Id>("Id").Field<&IdIconPair::Icon>("Icon"); }
};
using IdIconsList = std::vector<IdIconPair>;

struct IntSpriteIconPair {
    int Value = 0;
    Sprite Icon;
    static void Describe(engine::ClassBuilder<IntSpriteIconPair>& c) {
        c.Field<&IntSpriteIconPair::Value>("Value").Field<&IntSpriteIconPair::Icon>("Icon");
    }
};

struct CurrencyIconsPair {
    CurrencyType Type = CurrencyType::Soft;
    Sprite Icon;
    static void Describe(engine::ClassBuilder<CurrencyIconsPair>& c) {
        c.Field<&CurrencyIconsPair::Type>("Type").Field<&CurrencyIconsPair::Icon>("Icon");
    }
};

/// The building icons asset ("Locations/IconsData/BuildingIcons").
struct BuildingIconSettings {
    IdIconsList Icons;
    static void Describe(engine::ClassBuilder<BuildingIconSettings>& c) { c.Field<&BuildingIconSettings::Icons>("Icons"); }
};

/// The building upgrade icons asset ("Locations/IconsData/BuildingUpgradeIcons").
struct BuildingUpgradeIconSettings {
    Sprite BuildingIcon;
    IdIconsList Icons;
    static void Describe(engine::ClassBuilder<BuildingUpgradeIconSettings>& c) {
        c.Field<&BuildingUpgradeIconSettings::BuildingIcon>("BuildingIcon").Field<&BuildingUpgradeIconSettings::Icons>("Icons");
    }
};

}  // namespace Tessarn
