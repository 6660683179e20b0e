#pragma once
#include <optional>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/presentation/icons/IconTypes.h"

namespace Tessarn {

/// The icons of currencies, shop items and rewards that screens read directly. Part of the
/// settings asset.
struct IconSettings {
    Sprite SoftCurrencyInHIcon;
    IdIconsList ShopIcons;
    /// Reward backgrounds by rarity.
    std::vector<IntSpriteIconPair> RewardRarityBackgrounds;
    std::vector<CurrencyIconsPair> CurrencyIcons;

    /// The first icon of the currency; none when the table has no entry.
    std::optional<Sprite> GetCurrencyIcon(CurrencyType type) const {
        for (const auto& pair : CurrencyIcons)
            if (pair.Type == type) return pair.Icon;
        return std::nullopt;
    }
    /// The first shop icon of the id; none when absent.
    std::optional<Sprite> GetShopIcon(const std::string& id) const {
        for (const auto& pair : ShopIcons)
            if (pair.Id == id) return pair.Icon;
        return std::nullopt;
    }

    static void Describe(engine::ClassBuilder<IconSettings>& c) {
        c.Field<&IconSettings::SoftCurrencyInHIcon>("SoftCurrencyInHIcon")
            .Field<&IconSettings::ShopIcons>("ShopIcons")
            .Field<&IconSettings::RewardRarityBackgrounds>("RewardRarityBackgrounds")
            .Field<&IconSettings::CurrencyIcons>("CurrencyIcons");
    }
};

}  // namespace Tessarn
