#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/progress/ProgressModel.h"
#include "game/world/buildings/BuildingTypes.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/EnergyObjects.h"

namespace Tessarn {

struct BuildingUpgradeEconomy;
class BuildingUpgradeLevelInfoWrapper;

/// A building of the loaded location: its level, the levels of its upgrades, the stats they give,
/// its state and its share of the energy budget. Every kind is a `GenericBuilding`.
class Building : public IEnergyConsumingObject {
public:
    ~Building() override = default;

    /// Its id in the location (its name in the location's building list).
    std::string BuildingId;
    /// The id of its economy record.
    std::string EconomyId;
    glm::vec3 Position{0.0f};
    glm::vec3 EntrancePoint{0.0f};
    /// Its saved record; the building writes `Level` itself.
    engine::Shared<BuildingModel> Model;

    /// (upgrade id, level): an upgrade level changed.
    engine::Multicast<const std::string&, std::int32_t> OnUpgrade;
    /// The building level was set.
    engine::Multicast<std::int32_t> OnLevelUp;
    engine::Multicast<BuildingState> OnState;
    /// A stat was added, assigned or forced.
    engine::Multicast<BuildingStatType, float> OnStatChanged;

    virtual BuildingState State() const = 0;
    virtual Tessarn::BuildingType BuildingType() const = 0;
    /// Open, or being raised to its next level (one under its first construction is not usable).
    virtual bool IsOpenAndReadyForInteractions() const = 0;
    /// Takes its saved record: upgrades, then the level (clamped to the data), and opens.
    virtual void LoadFromModel(engine::Shared<BuildingModel> model) = 0;
    virtual void Update(float deltaTime, float totalTime) = 0;
    /// The view-model its scene view and menus read.
    virtual engine::Shared<BuildingViewOrigin> GetViewOrigin() const = 0;

    virtual std::int32_t Level() const = 0;
    virtual std::int32_t MaxLevel() const = 0;
    virtual bool CanUpgrade(const std::string& upgradeId) const = 0;
    virtual void DoUpgrade(const std::string& upgradeId) = 0;
    virtual bool HasTierToUpgrade(const std::string& upgradeId) const = 0;
    /// Whether the next level of the upgrade is affordable; false at its top level.
    virtual bool IsEnoughCurrency(const std::string& upgradeId, std::int32_t& coinsLacking) const = 0;
    /// Whether the free energy covers the next level of the upgrade; false at its top level.
    virtual bool IsEnoughEnergy(const std::string& upgradeId) const = 0;
    virtual std::int32_t GetUpgradeLevel(const std::string& upgradeId) const = 0;
    virtual bool CanLevelUp() const = 0;
    virtual bool IsEnoughCurrencyForLevelUp(std::int32_t& coinsLacking) const = 0;
    virtual bool IsEnoughEnergyForLevelUp() const = 0;
    virtual void DoLevelUp() = 0;
    /// Opens the building at `level`, clamped to 0 .. its number of levels.
    virtual void SetLevel(std::int32_t level) = 0;
    virtual const BuildingUpgradeEconomy* GetUpgradeEconomy(const std::string& upgradeId) const = 0;
    virtual engine::Shared<BuildingUpgradeLevelInfoWrapper> GetUpgradeLevelInfo(const std::string& upgradeId) const = 0;
    virtual bool IsHardCurrencyUpgrade(const std::string& upgradeId) const = 0;
    virtual bool IsResearchUpgrade(const std::string& upgradeId) const = 0;
    virtual std::int32_t GetUpgradeMaxLevel(const std::string& upgradeId) const = 0;
    /// (upgrade id, level) for every upgrade in authored order.
    virtual void ForeachUpgrade(const std::function<void(const std::string&, std::int32_t)>& action) const = 0;
    /// The current value of a stat (base plus the current upgrade levels); always holds one.
    virtual std::optional<float> GetStatValue(BuildingStatType type) const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void StartConstruction() = 0;
    /// Releases what the building holds when its location unloads.
    virtual void Destroy() = 0;
    virtual void TryRecalculateCardBonus() = 0;
    /// The id (the building's own for its level-up) of the cheapest next purchase; empty when none.
    virtual std::string GetCheapestUpgradeId(bool includePremium) const = 0;
    virtual std::string GetCheapestUpgradeIdForStat(BuildingStatType stat, bool includePremium) const = 0;
    virtual void SetAllUpgradesFull() = 0;
    virtual void SetUpgradesFullById(const std::string& id) = 0;
    /// Raises the upgrade to `level` when it is below it.
    virtual void SetUpgradesFullById(const std::string& id, std::int32_t level) = 0;
    virtual void SetBuildingMaxLevel() = 0;
};

}  // namespace Tessarn
