#pragma once
#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/economy/income/IPassiveIncomeObject.h"
#include "game/framework/values/ObservableDictionary.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingEconomy.h"
#include "game/world/buildings/BuildingUpgradeLevelInfoWrapper.h"

namespace Tessarn {

class CardBonusService;
class CurrencySystem;
class EarningsMultiplierService;
class EnergySystem;

/// Marks a building that is bought with coins.
class IPurchasableObject {
public:
    virtual ~IPurchasableObject() = default;
};

/// The one implementation of a building; `TTemplate` is the kind's economy record and
/// `TViewOrigin` its view-model. Kinds add hooks only.
template <class TTemplate, class TViewOrigin>
class GenericBuilding : public Building, public IPassiveIncomeObject, public IPurchasableObject {
public:
    using StatMap = tsl::ordered_map<BuildingStatType, float>;

    GenericBuilding(std::string id, engine::Shared<TTemplate> economy, glm::vec3 position, glm::vec3 entrance);
    /// The view-model may outlive the building in a scene view: it stops asking it.
    ~GenericBuilding() override {
        if (ViewOrigin) ViewOrigin->CalculateLevelUpEnergyConsumption = nullptr;
    }

    engine::Shared<TTemplate> BuildingEconomy;
    engine::Shared<TViewOrigin> ViewOrigin;
    StatMap BaseStats;
    ObservableDictionary<BuildingStatType, float> Stats;
    /// Per upgrade id, the wrapper of its current level; none at level 0.
    ObservableDictionary<std::string, engine::Shared<BuildingUpgradeLevelInfoWrapper>> ActiveUpgradeLevels;
    /// Per upgrade id, its level, in authored order.
    tsl::ordered_map<std::string, std::int32_t> Upgrades;

    BuildingState State() const override { return _state; }
    Tessarn::BuildingType BuildingType() const override;
    bool IsOpenAndReadyForInteractions() const override;
    void LoadFromModel(engine::Shared<BuildingModel> model) override;
    void Update(float, float) override {}
    engine::Shared<BuildingViewOrigin> GetViewOrigin() const override { return ViewOrigin; }

    std::int32_t Level() const override { return ViewOrigin->CurrentBuildingLevel.Value(); }
    std::int32_t MaxLevel() const override;
    bool CanUpgrade(const std::string& upgradeId) const override;
    void DoUpgrade(const std::string& upgradeId) override;
    bool HasTierToUpgrade(const std::string& upgradeId) const override;
    bool IsEnoughCurrency(const std::string& upgradeId, std::int32_t& coinsLacking) const override;
    bool IsEnoughEnergy(const std::string& upgradeId) const override;
    std::int32_t GetUpgradeLevel(const std::string& upgradeId) const override;
    bool CanLevelUp() const override { return Level() < MaxLevel(); }
    bool IsEnoughCurrencyForLevelUp(std::int32_t& coinsLacking) const override;
    bool IsEnoughEnergyForLevelUp() const override;
    void DoLevelUp() override { SetLevel(Level() + 1); }
    void SetLevel(std::int32_t level) override;
    const BuildingUpgradeEconomy* GetUpgradeEconomy(const std::string& upgradeId) const override;
    engine::Shared<BuildingUpgradeLevelInfoWrapper> GetUpgradeLevelInfo(const std::string& upgradeId) const override;
    engine::Shared<BuildingUpgradeLevelInfoWrapper> GetUpgradeLevelInfo(const std::string& upgradeId,
                                                                        std::int32_t level) const;
    bool IsHardCurrencyUpgrade(const std::string& upgradeId) const override;
    bool IsResearchUpgrade(const std::string& upgradeId) const override;
    std::int32_t GetUpgradeMaxLevel(const std::string& upgradeId) const override;
    void ForeachUpgrade(const std::function<void(const std::string&, std::int32_t)>& action) const override;
    std::optional<float> GetStatValue(BuildingStatType type) const override;
    void Open() override { SetState(BuildingState::Open); }
    void Close() override { SetState(BuildingState::Closed); }
    void StartConstruction() override { SetState(BuildingState::Constructing); }
    void Destroy() override {}
    void TryRecalculateCardBonus() override { RecalculateStats(); }
    std::string GetCheapestUpgradeId(bool includePremium) const override;
    std::string GetCheapestUpgradeIdForStat(BuildingStatType stat, bool includePremium) const override;
    void SetAllUpgradesFull() override;
    void SetUpgradesFullById(const std::string& id) override;
    void SetUpgradesFullById(const std::string& id, std::int32_t level) override;
    void SetBuildingMaxLevel() override { SetLevel(MaxLevel()); }
    std::int32_t CalculateConsumption() const override;
    float GetPassiveIncomePerGameHour(bool ignoreBonuses) const override;

    float LevelUpEnergy() const { return _levelUpEnergy; }
    void SetLevelUpEnergy(float energy);
    /// The energy of the next level with the upgrades that come into use with it; also sets
    /// `LevelUpEnergy` to what the level-up adds.
    float BuildingLevelUpEnergyConsumption();
    /// The building's own consumption at `level`: its level record's stat, halves to even.
    std::int32_t BuildingItselfConsumption(std::int32_t level) const;
    std::int32_t UpgradesConsumption() const;

    /// The part of construction that runs the kind's hooks; `MakeBuilding` calls it once.
    void Construct();
    void SetUpgrade(const std::string& id, std::int32_t level);
    void RecalculateStats();

protected:
    /// Kind hooks; each runs once during construction, in this order.
    virtual void PreInit() {}
    virtual void InitBaseStats() {}
    virtual void InitEconomy();
    /// Lets a kind derive stats from the summed ones before they are assigned.
    virtual void AdjustRecalculatedStats(StatMap& sums) const { (void)sums; }
    /// Kinds make their view-model here; the base fills it afterwards.
    virtual engine::Shared<TViewOrigin> CreateViewOrigin() { return engine::MakeShared<TViewOrigin>(); }
    /// After the generic construction: where a kind attaches its own stat rules.
    virtual void OnCreated() {}

    void SetState(BuildingState state);
    float StatOrZero(BuildingStatType stat) const;
    /// Assigns a stat only when its value differs, so listeners hear each change once.
    void SetStatWhenChanged(BuildingStatType stat, float value);
    float SoftBalance() const;

    EarningsMultiplierService* _earnings = nullptr;
    CardBonusService* _cardBonus = nullptr;
    CurrencySystem* _currency = nullptr;
    EnergySystem* _energy = nullptr;

private:
    void InitStats();
    void InitUpgrades();
    float UpgradeIncomeBonus(const std::string& upgradeId) const;
    std::int32_t StartLevelConsumption(std::int32_t forRoomLevel, bool onlyThatLevel) const;

    BuildingState _state = BuildingState::Closed;
    float _levelUpEnergy = 0;
    StatMap _statForRecalculate;
};

/// A building of kind T, made and constructed with its kind's hooks.
template <class T, class TEconomy>
engine::Shared<T> MakeBuilding(std::string id, engine::Shared<TEconomy> economy, glm::vec3 position = {},
                               glm::vec3 entrance = {}) {
    auto building = engine::MakeShared<T>(std::move(id), std::move(economy), position, entrance);
    building->Construct();
    return building;
}

}  // namespace Tessarn

namespace Tessarn {
// Every kind's generic part is made once, in GenericBuilding.cpp.
extern template class GenericBuilding<ServiceBuildingEconomy, ServiceBuildingViewOrigin>;
extern template class GenericBuilding<ParkingBuildingEconomy, ParkingBuildingViewOrigin>;
extern template class GenericBuilding<VaultBuildingEconomy, VaultBuildingViewOrigin>;
extern template class GenericBuilding<ManagementBuildingEconomy, BuildingViewOrigin>;
extern template class GenericBuilding<BaseBuildingEconomy, BuildingViewOrigin>;
}  // namespace Tessarn
