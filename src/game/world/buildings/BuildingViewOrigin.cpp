/*
 * Works out costs, times, locks and progress of a building's levels and upgrades from the level
 * values and record lists held in its view origin. A current level is also the index of the next
 * record, so a level equal to the list size means nothing is left to buy. Lookups that find no
 * record answer with zero, null or an empty handle instead of failing. The vault variant measures
 * its SafeCapacity upgrade against the management building's level instead of its own.
 */
#include "game/world/buildings/BuildingViewOrigin.h"

#include <algorithm>

#include "game/framework/services/Get.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ManagementBuilding.h"

namespace Tessarn {

namespace {

/// The record of the next level, or of the last one past the end; none without levels.
const BuildingUpgradeLevelInfo* LevelOrLast(const std::vector<BuildingUpgradeLevelInfo>& levels, std::int32_t level) {
    if (levels.empty()) return nullptr;
    // With three records, level -1 gives the first, level 1 the second and level 3 the third
    // again. The pointer refers into the vector, so it must not outlive a change to the list.
    const auto index = static_cast<std::size_t>(level < 0 ? 0 : level);
    return index < levels.size() ? &levels[index] : &levels.back();
}

}  // namespace

// At the top level this still returns the last record's price, so a cost above zero does not mean
// that a level is left; IsFullUpgradedBuilding answers that.
std::int32_t BuildingViewOrigin::GetBuildingLevelUpCost() const {
    const auto* record = LevelOrLast(BuildingLevels, CurrentBuildingLevel.Value());
    return record ? record->PurchasePrice : 0;
}

std::int32_t BuildingViewOrigin::GetBuildingTime() const {
    const auto* record = LevelOrLast(BuildingLevels, CurrentBuildingLevel.Value());
    return record ? record->BuildingTime : 0;
}

std::int32_t BuildingViewOrigin::WholeBuildingConstructionTime() const {
    const std::int32_t level = CurrentBuildingLevel.Value();
    // Unlike GetBuildingTime, this does not fall back to the last record: with three records at
    // level 3 it gives 0, where the other gives the third record's time.
    if (level < 0 || static_cast<std::size_t>(level) >= BuildingLevels.size()) return 0;
    return BuildingLevels[static_cast<std::size_t>(level)].BuildingTime;
}

std::int32_t BuildingViewOrigin::UpgradeLevel(const std::string& upgradeId) const {
    // Starting from 0 makes an upgrade with no stored level read as not yet bought.
    std::int32_t level = 0;
    Upgrades.TryGetValue(upgradeId, level);
    return level;
}

// The level is the one already held, not the one being bought: level 0 gives the price of the
// first purchase.
std::int32_t BuildingViewOrigin::GetBuildingUpgradeCostForLevel(const std::string& id, std::int32_t level) const {
    auto levels = UpgradeLevels.find(id);
    if (levels == UpgradeLevels.end() || level < 0 || static_cast<std::size_t>(level) >= levels->second.size()) return 0;
    return levels->second[static_cast<std::size_t>(level)]->Info.PurchasePrice;
}

engine::Shared<BuildingUpgradeLevelInfoWrapper> BuildingViewOrigin::NextUpgradeLevel(const std::string& id) const {
    auto levels = UpgradeLevels.find(id);
    if (levels == UpgradeLevels.end()) return {};
    const std::int32_t level = UpgradeLevel(id);
    // An upgrade at its top level gives the same empty handle as an unknown id, so callers cannot
    // tell the two apart.
    if (level < 0 || static_cast<std::size_t>(level) >= levels->second.size()) return {};
    return levels->second[static_cast<std::size_t>(level)];
}

std::int32_t BuildingViewOrigin::GetUpgradeTime(const std::string& upgradeId) const {
    auto next = NextUpgradeLevel(upgradeId);
    return next ? next->Info.BuildingTime : 0;
}

bool BuildingViewOrigin::IsUpgradeMaxLevel(const std::string& upgradeId) const {
    auto levels = UpgradeLevels.find(upgradeId);
    const std::size_t count = levels == UpgradeLevels.end() ? 0 : levels->second.size();
    // Two records make level 1 unfinished and level 2 the maximum, and an unknown upgrade counts
    // as maxed because 0 >= 0. The clamp to 0 matters because a negative level would turn into a
    // huge unsigned number and also pass as maxed.
    return static_cast<std::size_t>(std::max(UpgradeLevel(upgradeId), 0)) >= count;
}

bool BuildingViewOrigin::IsUpgradeLockedByLevel(const std::string& upgradeId) const {
    auto next = NextUpgradeLevel(upgradeId);
    // With RoomLevelRequired at 3, a building at level 2 locks the upgrade and one at level 3
    // frees it. Without a next level there is nothing to lock.
    return next && CurrentBuildingLevel.Value() < next->Info.RoomLevelRequired;
}

// This names the building whose level IsUpgradeLockedByLevel compares, so an override of one needs
// a matching override of the other.
const BuildingViewOrigin& BuildingViewOrigin::GetUpgradeRequiredBuildingOrigin(const std::string&) const {
    return *this;
}

bool BuildingViewOrigin::IsFullUpgradedBuilding() const {
    return static_cast<std::size_t>(std::max(CurrentBuildingLevel.Value(), 0)) >= BuildingLevels.size();
}

float BuildingViewOrigin::BuildingEnergyConsumption() {
    // The hook is run first to bring the stored value up to date, which is why this getter is not
    // const; with no hook set, the last stored value is returned.
    if (CalculateLevelUpEnergyConsumption) CalculateLevelUpEnergyConsumption();
    return BuildingLevelUpEnergyConsumption.Value();
}

// Take a coin upgrade of three levels standing at 2 and a gem upgrade of two levels standing at 1.
// Without premium the result is 2 / 3, with premium it is (2 + 1) / (3 + 2) = 0.6.
float BuildingViewOrigin::GetFullUpgradesProgress(bool countPremium) const {
    std::int64_t total = 0;
    std::int64_t done = 0;
    for (const auto& [id, levels] : UpgradeLevels) {
        bool anyHard = false;
        for (const auto& level : levels) {
            const bool hard = level->Info.CurrencyType == CurrencyType::Hard;
            anyHard = anyHard || hard;
            if (countPremium || level->Info.CurrencyType == CurrencyType::Soft) ++total;
        }
        if (Upgrades.ContainsKey(id) && (countPremium || !anyHard)) done += UpgradeLevel(id);
    }
    // Nothing to buy counts as complete, so the bars and percentages show a full building.
    if (total == 0) return 1.0f;
    return std::clamp(static_cast<float>(done) / static_cast<float>(total), 0.0f, 1.0f);
}

// The upgrade is recognised by having a SafeCapacity stat in one of its levels, not by a fixed id.
// The first match in map order wins, and the result is empty when there is none.
std::string VaultBuildingViewOrigin::GetSafeUpgradeId() const {
    for (const auto& [id, levels] : UpgradeLevels)
        for (const auto& level : levels)
            if (level->Info.Stats.ContainsKey(BuildingStatType::SafeCapacity)) return id;
    return {};
}

const BuildingViewOrigin* VaultBuildingViewOrigin::ManagementOrigin() const {
    auto* buildings = Get::Service<BuildingsSystem>();
    auto management = buildings ? buildings->GetBuildingOfType<ManagementBuilding>() : engine::Shared<ManagementBuilding>{};
    // The raw pointer keeps nothing alive: the shared handles taken here are released on return,
    // so it depends on the building staying loaded.
    return management ? management->GetViewOrigin().Get() : nullptr;
}

bool VaultBuildingViewOrigin::IsUpgradeLockedByLevel(const std::string& upgradeId) const {
    if (upgradeId != GetSafeUpgradeId()) return BuildingViewOrigin::IsUpgradeLockedByLevel(upgradeId);
    const BuildingViewOrigin* management = ManagementOrigin();
    auto next = NextUpgradeLevel(upgradeId);
    // With no management building to compare against, or no level left, the upgrade counts as
    // unlocked.
    if (!management || !next) return false;
    return management->CurrentBuildingLevel.Value() < next->Info.RoomLevelRequired;
}

const BuildingViewOrigin& VaultBuildingViewOrigin::GetUpgradeRequiredBuildingOrigin(const std::string& upgradeId) const {
    if (upgradeId != GetSafeUpgradeId()) return *this;
    const BuildingViewOrigin* management = ManagementOrigin();
    // Without a management building the vault names itself, so the caller still gets a usable
    // reference.
    return management ? *management : *this;
}

}  // namespace Tessarn
