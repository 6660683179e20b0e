#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/presentation/icons/IconTypes.h"

namespace Tessarn {

/// The icon tables of the settings asset that screens and reward entries read directly.
struct IconSettings {
    Sprite SoftCurrencyInHIcon;
    IdIconsList ShopIcons;
    std::vector<InventoryItemRarityBackgroundPair> RewardRarityBackgrounds;
    std::vector<CurrencyIconsPair> CurrencyIcons;
    std::vector<TokenIconsPair> TokenIcons;
    Tessarn::ChestIconsList ChestIcons;
    Tessarn::QuestIcons QuestIcons;
    std::vector<BuildingStatIconPair> BuildingStatIcons;
    std::vector<PetTaskIconPair> PetTaskIcons;
    ServiceTypeIconsDictionary EmployeeIcons;
    InteractableTypeIconsDictionary InteractableTypeIcons;

    /// The application's icon settings; none while the settings are not loaded.
    static const IconSettings* Current();

    /// The icon of the employee who works in buildings of the type: while a location is loaded,
    /// the volunteer icon of the first entry of its volunteer settings for the type (even an
    /// empty one); otherwise the employee icon of the type, or none.
    std::optional<Sprite> GetServiceTypeIcon(BuildingType type) const;
    /// The first icon of the currency; none when the table has no entry.
    std::optional<Sprite> GetCurrencyIcon(CurrencyType type) const;
    /// The first shop icon of the id; none when absent.
    std::optional<Sprite> GetShopIcon(const std::string& id) const;

    static void Describe(engine::ClassBuilder<IconSettings>& c) {
        c.Field<&IconSettings::SoftCurrencyInHIcon>("SoftCurrencyInHIcon")
            .Field<&IconSettings::ShopIcons>("ShopIcons")
            .Field<&IconSettings::RewardRarityBackgrounds>("RewardRarityBackgrounds")
            .Field<&IconSettings::CurrencyIcons>("CurrencyIcons")
            .Field<&IconSettings::TokenIcons>("TokenIcons")
            .Field<&IconSettings::ChestIcons>("ChestIcons")
            .Field<&IconSettings::QuestIcons>("QuestIcons")
            .Field<&IconSettings::BuildingStatIcons>("BuildingStatIcons")
            .Field<&IconSettings::PetTaskIcons>("PetTaskIcons")
            .Field<&IconSettings::EmployeeIcons>("EmployeeIcons")
            .Field<&IconSettings::InteractableTypeIcons>("InteractableTypeIcons");
    }
};

/// The background of the first pair of `RewardRarityBackgrounds` with that key (any pair when no
/// key is given); empty when there is none.
std::string RewardBackground(const IconSettings* icons, std::optional<std::int32_t> type);

}  // namespace Tessarn
