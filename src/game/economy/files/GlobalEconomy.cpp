/*
 * Answers lookups on the loaded global economy and checks its card tables for consistency. Lookups
 * scan the lists in file order and mostly return pointers into them, so a result is valid only
 * while the economy object lives and its lists stay unchanged. SanityCheck changes nothing: it
 * logs each fault and returns the count.
 */
#include "game/economy/files/GlobalEconomy.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Tessarn {

namespace {
// Levels 0 to 10, where level 0 is the state without a bonus.
constexpr std::size_t kCardLevels = 11;
}

// With duplicate ids the first entry wins and later ones are never reached.
const std::string* FindConstant(const std::vector<GameConstantEconomy>& table, std::string_view key) {
    for (const auto& constant : table)
        if (constant.id == key) return &constant.value;
    return nullptr;
}

// Returns a copy, so unlike FindConstant's pointer it outlives the table.
std::optional<std::string> GlobalEconomy::GetGameConstantValue(std::string_view key) const {
    const std::string* value = FindConstant(GameConstants, key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

// Gives each type once, in the order of first appearance.
std::vector<CardType> GlobalEconomy::GetCardTypes() const {
    std::vector<CardType> types;
    for (const auto& card : Cards)
        if (std::find(types.begin(), types.end(), card.CardType) == types.end()) types.push_back(card.CardType);
    return types;
}

const CardGlobalEconomyData* GlobalEconomy::GetCardUpgrades(CardType type) const {
    for (const auto& card : Cards)
        if (card.CardType == type) return &card;
    return nullptr;
}

// Gives an empty list when no pass matches; otherwise the passes keep their file order.
std::vector<const AdoptionPassData*> GlobalEconomy::AdoptionPassesByType(PassStartConditionType type) const {
    std::vector<const AdoptionPassData*> passes;
    for (const auto& pass : AdoptionPassesList)
        if (pass.StartConditionType == type) passes.push_back(&pass);
    return passes;
}

int GlobalEconomy::SanityCheck() const {
    int faults = 0;
    auto fault = [&faults](const std::string& message) {
        engine::Log::Error("[Economy] GlobalEconomy: {}", message);
        ++faults;
    };
    for (const auto& card : Cards) {
        std::string type = engine::EnumName(card.CardType);
        // A wrong count does not end the check; the levels that exist are still examined.
        if (card.Levels.size() != kCardLevels) fault("Check levels count for " + type);
        for (std::size_t i = 0; i < card.Levels.size(); ++i) {
            const CardEconomyData& level = card.Levels[i];
            std::string number = std::to_string(i);
            if (level.Level != static_cast<std::int32_t>(i)) fault("Check levels order for " + type);
            // Faults a level 0 with a bonus as well as a later level without one.
            if ((i == 0) != (level.BonusValue == 0)) fault("Check bonus value for " + type + " in level " + number);
            // Level 0 has no predecessor, so the comparisons below start at level 1.
            if (i == 0) continue;
            const CardEconomyData& previous = card.Levels[i - 1];
            std::string pair = number + " and " + std::to_string(i - 1);
            // Bonuses must rise strictly. With 0, 5, 5 the fault names "level 2 and 1"; with 0, 0
            // level 1 counts twice, here and in the zero test above.
            if (!(level.BonusValue > previous.BonusValue))
                fault("Check bonus value for " + type + " in level " + pair);
            if (level.BonusType != previous.BonusType) fault("Check bonus type for " + type + " in level " + pair);
        }
    }
    return faults;
}

void GlobalEconomy::Describe(engine::ClassBuilder<GlobalEconomy>& c) {
    c.Field<&GlobalEconomy::GameConstants>("GameConstants")
        .Field<&GlobalEconomy::CardChests>("CardChests")
        .Field<&GlobalEconomy::Cards>("Cards")
        .Field<&GlobalEconomy::ManagerBonuses>("ManagerBonuses")
        .Field<&GlobalEconomy::AdoptionPassesList>("AdoptionPassesList");
}

}  // namespace Tessarn
