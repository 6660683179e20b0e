/*
 * Logs an error for each broken rule in a location's pet presets and goes on checking, so one run
 * can list several faults. The largest vault capacity is found once for the location; then each
 * preset and level is walked in list order, and the level is handed with that cap to the level
 * check. That check joins tasks to buildings through the economy records, while the rules on
 * numbering and rising prices stay in the outer loops, which know the list positions. Nothing is
 * returned or changed.
 */
#include "tools/content/PetProgressionRules.h"

#include <algorithm>
#include <optional>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/economy/files/LocationEconomy.h"

namespace content {

using namespace Tessarn;

namespace {

/// The building kind and stat through which a use of a place raises a task; none for the pills,
/// which tokens raise.
struct TaskSource {
    BuildingType Kind;
    BuildingStatType Stat;
};

// An empty result means that no building is needed, and IsServed then reports the task as served.
// A new task type that depends on a building needs its own case here, or it falls to the default
// and is never reported.
std::optional<TaskSource> SourceOf(PetTaskType task) {
    switch (task) {
        case PetTaskType::Food: return TaskSource{BuildingType::Canteen, BuildingStatType::Food};
        case PetTaskType::Sleep: return TaskSource{BuildingType::Bedroom, BuildingStatType::Sleep};
        case PetTaskType::Play: return TaskSource{BuildingType::Playground, BuildingStatType::Play};
        case PetTaskType::Toilet: return TaskSource{BuildingType::Toilet, BuildingStatType::Toilet};
        // No kind is the groomer: whichever building has the stat grooms.
        case PetTaskType::Groom: return TaskSource{BuildingType::Reception, BuildingStatType::Groom};
        default: return std::nullopt;
    }
}

// Only the presence of the stat counts, not its value, and it may sit in a late level or in an
// upgrade: a building that gains the stat at level 3 already counts.
bool HasStat(const BaseBuildingEconomy& record, BuildingStatType stat) {
    auto inLevels = [&](const std::vector<BuildingUpgradeLevelInfo>& levels) {
        return std::any_of(levels.begin(), levels.end(), [&](const auto& level) { return level.Stats.ContainsKey(stat); });
    };
    if (inLevels(record.Levels)) return true;
    return std::any_of(record.Upgrades.begin(), record.Upgrades.end(), [&](const auto& up) { return inLevels(up.Levels); });
}

bool IsServed(const LocationEconomy& economy, PetTaskType task) {
    const std::optional<TaskSource> source = SourceOf(task);
    if (!source) return true;
    for (const auto& building : economy.BuildingEconomies)
        for (const auto& record : economy.Services) {
            // A service record counts only when a building of the location names it, so a listed
            // service without a building serves nothing.
            if (!record || record->Id != building.EconomyId) continue;
            // For grooming the kind in the source is ignored: a Reception whose levels and
            // upgrades lack the Groom stat does not serve the task.
            const bool byKind = task != PetTaskType::Groom && record->Type == source->Kind;
            if (byKind || HasStat(*record, source->Stat)) return true;
        }
    return false;
}

/// The most coins the location's vault can ever hold; none without a safe.
std::optional<float> LargestCap(const LocationEconomy& economy) {
    // Takes the highest single level, not a sum: capacities of 500, 2000 and 1200 give 2000. An
    // empty result differs from 0, since it switches the price check off.
    std::optional<float> cap;
    for (const auto& vault : economy.Vaults) {
        if (!vault) continue;
        for (const auto& upgrade : vault->Upgrades)
            for (const auto& level : upgrade.Levels)
                if (const auto value = level.Stats.Get(BuildingStatType::SafeCapacity)) cap = std::max(cap.value_or(0), *value);
    }
    return cap;
}

void CheckLevel(const std::string& file, const std::string& at, const LocationEconomy& economy, const PetTaskEconomy& level,
                std::optional<float> cap) {
    if (level.Tasks.Count() == 0) engine::Log::Error("{}: {}/Tasks: the level has no task", file, at);
    for (const auto& [task, target] : level.Tasks) {
        if (target <= 0) engine::Log::Error("{}: {}/Tasks/{}: the target {} is not above 0", file, at, engine::EnumName(task), target);
        if (!IsServed(economy, task))
            engine::Log::Error("{}: {}/Tasks/{}: no building of the location serves this task", file, at, engine::EnumName(task));
    }
    if (level.UpgradeCurrency != CurrencyType::Soft && level.UpgradeCurrency != CurrencyType::Hard)
        engine::Log::Error("{}: {}/UpgradeCurrency is not coins or gems", file, at);
    if (level.UpgradePrice <= 0) engine::Log::Error("{}: {}/UpgradePrice is {}, not above 0", file, at, level.UpgradePrice);
    // Only coin prices are held to the cap, and an equal price passes: with a cap of 2000, 2000 is
    // accepted and 2001 is logged.
    if (level.UpgradeCurrency == CurrencyType::Soft && cap && static_cast<float>(level.UpgradePrice) > *cap)
        engine::Log::Error("{}: {}/UpgradePrice {} is above the vault's largest cap {}; it can never be paid", file, at,
                           level.UpgradePrice, *cap);
    const auto& bounds = level.AdoptionIncomeBounds;
    // The size test must come first, as it keeps both index reads in range. Equal bounds pass.
    if (bounds.size() != 2 || bounds[0] < 0 || bounds[1] < bounds[0])
        engine::Log::Error("{}: {}/AdoptionIncomeBounds is not [low, high] with 0 <= low <= high", file, at);
}

}  // namespace

void CheckPetProgression(const std::string& file, const LocationEconomy& economy) {
    if (economy.PetProgression.empty())
        engine::Log::Error("{}: PetProgression is empty; a pet of this location would have no tasks", file);
    const std::optional<float> cap = LargestCap(economy);
    for (std::size_t p = 0; p < economy.PetProgression.size(); ++p) {
        const PetProgressionEconomy& preset = economy.PetProgression[p];
        const std::string key = "PetProgression/" + std::to_string(p);
        // A pet's saved preset indexes the list, so the numbers must be the places.
        if (preset.Preset != static_cast<std::int32_t>(p))
            engine::Log::Error("{}: {}/Preset is {}; presets are numbered 0, 1, ... in list order", file, key, preset.Preset);
        if (preset.LevelTasks.empty()) engine::Log::Error("{}: {}/LevelTasks: the preset has no level", file, key);
        for (std::size_t i = 0; i < preset.LevelTasks.size(); ++i) {
            const PetTaskEconomy& level = preset.LevelTasks[i];
            const std::string at = key + "/LevelTasks/" + std::to_string(i);
            if (level.Level != static_cast<std::int32_t>(i) + 1)
                engine::Log::Error("{}: {}/Level is {}, not {}; levels run 1, 2, ... without gaps", file, at, level.Level, i + 1);
            CheckLevel(file, at, economy, level, cap);
            if (i > 0) {
                const PetTaskEconomy& before = preset.LevelTasks[i - 1];
                // Only neighbours in the same currency are compared: 100 coins after 100 coins is
                // logged, 5 gems after 100 coins is not.
                if (level.UpgradeCurrency == before.UpgradeCurrency && level.UpgradePrice <= before.UpgradePrice)
                    engine::Log::Error("{}: {}/UpgradePrice {} does not rise above the level before's {}", file, at,
                                       level.UpgradePrice, before.UpgradePrice);
            }
        }
    }
}

}  // namespace content
