#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/economy/CurrencyType.h"

namespace Tessarn {

/// A currency's icon (an SVG path under the assets).
struct CurrencyIconsPair {
    CurrencyType Type = CurrencyType::Soft;
    std::string Icon;
    static void Describe(engine::ClassBuilder<CurrencyIconsPair>& c) {
        c.Field<&CurrencyIconsPair::Type>("Type").Field<&CurrencyIconsPair::Icon>("Icon");
    }
};

/// A picture under a whole-number key (a rarity, a reward kind).
struct IntSpriteIconPair {
    std::int32_t Type = 0;
    std::string Icon;
    static void Describe(engine::ClassBuilder<IntSpriteIconPair>& c) {
        c.Field<&IntSpriteIconPair::Type>("Type").Field<&IntSpriteIconPair::Icon>("Icon");
    }
};

/// The icon tables of the settings asset that screens and reward entries read directly.
struct IconSettings {
    std::string SoftCurrencyInHIcon;
    std::vector<IntSpriteIconPair> RewardRarityBackgrounds;
    std::vector<CurrencyIconsPair> CurrencyIcons;

    /// The application's icon settings; none while the settings are not loaded.
    static const IconSettings* Current();

    static void Describe(engine::ClassBuilder<IconSettings>& c) {
        c.Field<&IconSettings::SoftCurrencyInHIcon>("SoftCurrencyInHIcon")
            .Field<&IconSettings::RewardRarityBackgrounds>("RewardRarityBackgrounds")
            .Field<&IconSettings::CurrencyIcons>("CurrencyIcons");
    }
};

/// The background of the first pair of `RewardRarityBackgrounds` with that key (any pair when no
/// key is given); empty when there is none.
std::string RewardBackground(const IconSettings* icons, std::optional<std::int32_t> type);

}  // namespace Tessarn
