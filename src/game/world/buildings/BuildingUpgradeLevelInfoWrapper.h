#pragma once
#include <tsl/ordered_map.h>

#include <utility>

#include "game/world/buildings/BuildingEconomy.h"

namespace Tessarn {

/// One level record as the running game sees it: the designer's record and its stats with the
/// card bonuses applied.
class BuildingUpgradeLevelInfoWrapper {
public:
    using StatMap = tsl::ordered_map<BuildingStatType, float>;

    explicit BuildingUpgradeLevelInfoWrapper(BuildingUpgradeLevelInfo info) : Info(std::move(info)) {}

    BuildingUpgradeLevelInfo Info;
    /// Empty until RecalculateStats runs.
    StatMap StatsWithBonuses;

    void SetPetBonusValue(BuildingStatType statType, float value) { _petBonusValues[statType] = value; }
    /// A stat with a bonus b becomes value x (1 + b); stats missing from the record keep their value.
    void RecalculateStats() {
        for (const auto& [stat, value] : Info.Stats) {
            auto bonus = _petBonusValues.find(stat);
            StatsWithBonuses[stat] = bonus == _petBonusValues.end() ? value : value * (1 + bonus->second);
        }
    }
    /// The bonus-adjusted value of a stat, 0 when the record lacks it.
    float StatWithBonus(BuildingStatType stat) const {
        auto found = StatsWithBonuses.find(stat);
        return found == StatsWithBonuses.end() ? 0.0f : found->second;
    }

private:
    StatMap _petBonusValues;
};

}  // namespace Tessarn
