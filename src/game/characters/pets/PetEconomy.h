#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/economy/CurrencyType.h"
#include "game/progress/PetTasksDictionary.h"

namespace Tessarn {

/// The tasks of one pet level, the price of rising to the next, and the bounds of the income
/// its adoption draws.
struct PetTaskEconomy {
    std::int32_t Level = 0;
    /// The target of each task of the level.
    PetTasksDictionary Tasks;
    std::int32_t UpgradePrice = 0;
    CurrencyType UpgradeCurrency = CurrencyType::Soft;
    std::vector<std::int32_t> AdoptionIncomeBounds;

    static void Describe(engine::ClassBuilder<PetTaskEconomy>& c) {
        c.Field<&PetTaskEconomy::Level>("Level")
            .Field<&PetTaskEconomy::Tasks>("Tasks")
            .Field<&PetTaskEconomy::UpgradePrice>("UpgradePrice")
            .Field<&PetTaskEconomy::UpgradeCurrency>("UpgradeCurrency")
            .Field<&PetTaskEconomy::AdoptionIncomeBounds>("AdoptionIncomeBounds");
    }
};

/// A pet's progression: its task table by level. A pet's preset indexes the location's list.
struct PetProgressionEconomy {
    std::int32_t Preset = 0;
    std::vector<PetTaskEconomy> LevelTasks;

    static void Describe(engine::ClassBuilder<PetProgressionEconomy>& c) {
        c.Field<&PetProgressionEconomy::Preset>("Preset").Field<&PetProgressionEconomy::LevelTasks>("LevelTasks");
    }
};

/// How the n-th checked-in pet of a location is made; `PetNumber` -1 serves every other number.
/// Each range is a pair {x, y} of a whole-number draw with x included and y excluded.
struct PetGenerationEconomy {
    std::int32_t PetNumber = 0;
    /// -1 draws one of the location's progressions.
    std::int32_t Preset = 0;
    std::vector<std::int32_t> StartLevel;
    std::vector<std::int32_t> TargetLevel;
    std::vector<std::int32_t> Age;

    static void Describe(engine::ClassBuilder<PetGenerationEconomy>& c) {
        c.Field<&PetGenerationEconomy::PetNumber>("PetNumber")
            .Field<&PetGenerationEconomy::Preset>("Preset")
            .Field<&PetGenerationEconomy::StartLevel>("StartLevel")
            .Field<&PetGenerationEconomy::TargetLevel>("TargetLevel")
            .Field<&PetGenerationEconomy::Age>("Age");
    }
};

}  // namespace Tessarn
