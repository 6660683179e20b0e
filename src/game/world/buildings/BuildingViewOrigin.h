#pragma once
#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/time/GameDayTime.h"
#include "game/framework/values/EventVariable.h"
#include "game/framework/values/ObservableDictionary.h"
#include "game/presentation/views/ViewOrigin.h"
#include "game/world/buildings/BuildingEconomy.h"
#include "game/world/buildings/BuildingTypes.h"
#include "game/world/buildings/BuildingUpgradeLevelInfoWrapper.h"

namespace Tessarn {

ENGINE_ENUM(BuildingViewType, std::int32_t, Room = 0, Service = 1, Energy = 2, Parking = 3, Production = 4,
            Storage = 5, Vault = 6)

/// The observable model of one building that its scene view, menus and HUD widgets read; it also
/// answers what the next level or upgrade level costs and how long it takes.
class BuildingViewOrigin : public ViewOrigin {
public:
    using LevelWrappers = std::vector<engine::Shared<BuildingUpgradeLevelInfoWrapper>>;

    std::string BuildingId;
    std::string EconomyId;
    std::string IconId;
    std::string LocalizeId;
    ObservableDictionary<std::string, std::int32_t> Upgrades;
    /// Per upgrade, entry i is the wrapper of level i + 1, with the card income bonus applied.
    tsl::ordered_map<std::string, LevelWrappers> UpgradeLevels;
    ObservableDictionary<BuildingStatType, float> Stats;
    EventVariable<BuildingState> State{BuildingState::Closed};
    EventVariable<float> BuildingLevelUpEnergyConsumption{0.0f};
    std::function<void()> CalculateLevelUpEnergyConsumption;
    EventVariable<bool> IsLevelUpLocked{false};
    EventVariable<std::int32_t> CurrentBuildingLevel{0};
    std::vector<BuildingUpgradeLevelInfo> BuildingLevels;
    EventVariable<bool> IsUnderConstruction{false};
    EventVariable<std::int32_t> ConstructionTimer{0};
    tsl::ordered_map<std::string, std::string> UpgradeIcons;
    tsl::ordered_map<std::string, std::string> UpgradeLocalizations;
    /// Share of the building's service duration that a pet waits in its queue.
    float QueueTimePercent = 0.7f;

    virtual Tessarn::BuildingViewType BuildingViewType() const { return BuildingViewType::Room; }
    Tessarn::BuildingType BuildingType() const { return _buildingType; }
    void SetBuildingType(Tessarn::BuildingType type) { _buildingType = type; }

    /// The price of the next level; past the end, of the last one (0 without levels).
    std::int32_t GetBuildingLevelUpCost() const;
    /// The construction time of the next level; past the end, of the last one (0 without levels).
    std::int32_t GetBuildingTime() const;
    /// The construction time of the next level; 0 when there is none.
    std::int32_t WholeBuildingConstructionTime() const;
    /// The price of raising the upgrade from `level` to `level` + 1; 0 outside its levels.
    virtual std::int32_t GetBuildingUpgradeCostForLevel(const std::string& id, std::int32_t level) const;
    /// The wrapper of the upgrade's next level, or none at its top (or for an absent id).
    engine::Shared<BuildingUpgradeLevelInfoWrapper> NextUpgradeLevel(const std::string& id) const;
    std::int32_t GetUpgradeTime(const std::string& upgradeId) const;
    /// An upgrade without levels has nothing left to buy and counts as complete.
    bool IsUpgradeMaxLevel(const std::string& upgradeId) const;
    virtual bool IsUpgradeLockedByLevel(const std::string& upgradeId) const;
    /// The view-model whose level gates the upgrade.
    virtual const BuildingViewOrigin& GetUpgradeRequiredBuildingOrigin(const std::string& upgradeId) const;
    bool IsFullUpgradedBuilding() const;
    std::int32_t ConstructionTimeLeft() const { return ConstructionTimer.Value(); }
    bool IsBuildingUnderConstruction() const { return ConstructionTimer.Value() > 0; }
    /// Has the building recompute the energy its next level adds, and answers it.
    float BuildingEnergyConsumption();
    /// The share of all upgrade levels bought, 0 to 1; 1 when nothing is countable.
    float GetFullUpgradesProgress(bool countPremium) const;
    std::int32_t UpgradeLevel(const std::string& upgradeId) const;

private:
    Tessarn::BuildingType _buildingType = BuildingType::Reception;
};

/// The view-model of a service building: its working hours and whether it works now.
class ServiceBuildingViewOrigin : public BuildingViewOrigin {
public:
    Tessarn::BuildingViewType BuildingViewType() const override { return BuildingViewType::Service; }
    Tessarn::BuildingType ServiceType = BuildingType::Reception;
    GameDayTimeInterval WorkingHours{{0, 0}, {23, 59}};
    EventVariable<bool> HaveWorkingVolunteer{false};
    EventVariable<bool> IsWorking{false};
};

class ParkingBuildingViewOrigin : public BuildingViewOrigin {
public:
    Tessarn::BuildingViewType BuildingViewType() const override { return BuildingViewType::Parking; }
};

/// The vault's view-model: its safe upgrade is gated by the management building's level.
class VaultBuildingViewOrigin : public BuildingViewOrigin {
public:
    Tessarn::BuildingViewType BuildingViewType() const override { return BuildingViewType::Vault; }
    /// The first upgrade with a level that has the SafeCapacity stat; empty when none.
    std::string GetSafeUpgradeId() const;
    bool IsUpgradeLockedByLevel(const std::string& upgradeId) const override;
    const BuildingViewOrigin& GetUpgradeRequiredBuildingOrigin(const std::string& upgradeId) const override;

private:
    const BuildingViewOrigin* ManagementOrigin() const;
};

}  // namespace Tessarn
