// The body of GenericBuilding; included once, by the source file that makes every kind.
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/economy/income/EarningsMultiplierService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/progression/cards/CardBonusService.h"
#include "game/world/buildings/EnergySystem.h"
#include "game/world/buildings/GenericBuilding.h"

namespace Tessarn {

namespace building_detail {

/// The economy settings' divider of daily income; a divider of 0 or less shows the daily figure.
float PassiveIncomeDivider();

inline std::int32_t StatOf(const BuildingUpgradeLevelInfo& info, BuildingStatType stat) {
    return Utils::SaturatingToInt32(info.Stats.Get(stat).value_or(0.0f));
}

}  // namespace building_detail

template <class T, class V>
GenericBuilding<T, V>::GenericBuilding(std::string id, engine::Shared<T> economy, glm::vec3 position,
                                       glm::vec3 entrance)
    : BuildingEconomy(std::move(economy)) {
    BuildingId = std::move(id);
    Position = position;
    EntrancePoint = entrance;
}

template <class T, class V>
void GenericBuilding<T, V>::Construct() {
    PreInit();
    _earnings = Get::Service<EarningsMultiplierService>();
    _cardBonus = Get::Service<CardBonusService>();
    _currency = Get::Service<CurrencySystem>();
    _energy = Get::Service<EnergySystem>();
    if (!BuildingEconomy) BuildingEconomy = engine::MakeShared<T>();
    EconomyId = BuildingEconomy->Id;

    ViewOrigin = CreateViewOrigin();
    ViewOrigin->BuildingId = BuildingId;
    ViewOrigin->SetBuildingType(BuildingType());
    ViewOrigin->CalculateLevelUpEnergyConsumption = [this] { BuildingLevelUpEnergyConsumption(); };

    InitStats();
    InitUpgrades();
    try {
        InitEconomy();
    } catch (const std::exception& e) {
        engine::Log::Error("[Buildings] {}: its economy could not be shown: {}", BuildingId, e.what());
    }
    OnCreated();
}

template <class T, class V>
void GenericBuilding<T, V>::InitStats() {
    Stats.KeyModified.Add(engine::Delegate<void(const BuildingStatType&, const float&)>::Unowned(
        [this](const BuildingStatType& stat, const float& value) {
            OnStatChanged.Invoke(stat, value);
            try {
                ViewOrigin->Stats.Set(stat, value);
            } catch (const std::exception& e) {
                engine::Log::Error("[Buildings] {}: stat {} not shown: {}", BuildingId, engine::EnumName(stat), e.what());
            }
        }));
    for (const auto& [name, value] : engine::EnumOf<BuildingStatType>().Members) {
        const auto stat = static_cast<BuildingStatType>(value);
        Stats.Set(stat, 0.0f);
        BaseStats[stat] = 0.0f;
    }
    InitBaseStats();
}

template <class T, class V>
float GenericBuilding<T, V>::UpgradeIncomeBonus(const std::string& upgradeId) const {
    return _cardBonus ? _cardBonus->GetBuildingUpgradeStatBonus(upgradeId, BuildingStatType::Income) : 0.0f;
}

template <class T, class V>
void GenericBuilding<T, V>::InitUpgrades() {
    Upgrades.clear();
    for (const BuildingUpgradeEconomy& upgrade : BuildingEconomy->Upgrades) {
        if (upgrade.Id.empty()) {
            engine::Log::Error("Upgrade is null in economy! BuildingId: {}. Adding skipped.", BuildingId);
            continue;
        }
        if (Upgrades.contains(upgrade.Id)) {
            engine::Log::Error("Duplicate upgrade! BuildingId: {}. UpgradeId: {}. Adding skipped.", BuildingId, upgrade.Id);
            continue;
        }
        const std::int32_t start = std::clamp(upgrade.StartLevel, 0, static_cast<std::int32_t>(upgrade.Levels.size()));
        Upgrades[upgrade.Id] = start;
        ActiveUpgradeLevels.Set(upgrade.Id, GetUpgradeLevelInfo(upgrade.Id, start));
        ViewOrigin->Upgrades.Set(upgrade.Id, start);
        ViewOrigin->UpgradeIcons[upgrade.Id] = upgrade.IconId;
        ViewOrigin->UpgradeLocalizations[upgrade.Id] = upgrade.LocalizeId;
        BuildingViewOrigin::LevelWrappers wrappers;
        const float bonus = UpgradeIncomeBonus(upgrade.Id);
        for (const auto& level : upgrade.Levels) {
            auto wrapper = engine::MakeShared<BuildingUpgradeLevelInfoWrapper>(level);
            wrapper->SetPetBonusValue(BuildingStatType::Income, bonus);
            wrapper->RecalculateStats();
            wrappers.push_back(std::move(wrapper));
        }
        ViewOrigin->UpgradeLevels[upgrade.Id] = std::move(wrappers);
    }
    RecalculateStats();
}

template <class T, class V>
void GenericBuilding<T, V>::InitEconomy() {
    ViewOrigin->BuildingLevels = BuildingEconomy->Levels;
    ViewOrigin->EconomyId = BuildingEconomy->Id;
    ViewOrigin->IconId = BuildingEconomy->IconId;
    ViewOrigin->LocalizeId = BuildingEconomy->LocalizeId;
}

template <class T, class V>
Tessarn::BuildingType GenericBuilding<T, V>::BuildingType() const {
    return BuildingEconomy ? BuildingEconomy->Type : BuildingType::Reception;
}

template <class T, class V>
bool GenericBuilding<T, V>::IsOpenAndReadyForInteractions() const {
    return _state == BuildingState::Open || (_state == BuildingState::Constructing && Level() > 0);
}

template <class T, class V>
std::int32_t GenericBuilding<T, V>::MaxLevel() const {
    return static_cast<std::int32_t>(BuildingEconomy->Levels.size());
}

template <class T, class V>
void GenericBuilding<T, V>::LoadFromModel(engine::Shared<BuildingModel> model) {
    Model = std::move(model);
    if (!Model) Model = engine::MakeShared<BuildingModel>();
    const auto saved = Model->Upgrades;
    for (const auto& [id, level] : saved) SetUpgrade(id, level);
    SetLevel(Model->Level);
    RecalculateStats();
    Open();
}

template <class T, class V>
void GenericBuilding<T, V>::SetUpgrade(const std::string& id, std::int32_t level) {
    auto current = Upgrades.find(id);
    if (current == Upgrades.end()) {
        engine::Log::Error("No matching upgrades found: building {}, upgrade {}", BuildingId, id);
        return;
    }
    const BuildingUpgradeEconomy* upgrade = GetUpgradeEconomy(id);
    if (!upgrade) return;
    level = std::clamp(level, 0, static_cast<std::int32_t>(upgrade->Levels.size()));
    if (level == current->second) return;

    Upgrades[id] = level;
    ActiveUpgradeLevels.Set(id, GetUpgradeLevelInfo(id, level));
    RecalculateStats();
    OnUpgrade.Invoke(id, level);
    try {
        ViewOrigin->Upgrades.Set(id, level);
    } catch (const std::exception& e) {
        engine::Log::Error("[Buildings] {}: upgrade {} not shown: {}", BuildingId, id, e.what());
    }
}

template <class T, class V>
void GenericBuilding<T, V>::SetLevel(std::int32_t level) {
    // A save from richer data (or a hand-edited one) must not leave the building past its last level.
    const std::int32_t clamped = std::clamp(level, 0, MaxLevel());
    if (clamped != level)
        engine::Log::Warning("[Buildings] {}: level {} is outside 0..{}; {} is used", BuildingId, level, MaxLevel(),
                             clamped);
    Open();
    ViewOrigin->CurrentBuildingLevel.SetValue(clamped);
    RecalculateStats();
    if (!Model) Model = engine::MakeShared<BuildingModel>();
    Model->Level = clamped;
    OnLevelUp.Invoke(clamped);
}

template <class T, class V>
void GenericBuilding<T, V>::SetState(BuildingState state) {
    if (state == _state) return;
    _state = state;
    OnState.Invoke(state);
    try {
        ViewOrigin->State.SetValue(state);
    } catch (const std::exception& e) {
        engine::Log::Error("[Buildings] {}: state not shown: {}", BuildingId, e.what());
    }
}

template <class T, class V>
void GenericBuilding<T, V>::RecalculateStats() {
    _statForRecalculate = BaseStats;
    for (const auto& [id, wrapper] : ActiveUpgradeLevels.Entries()) {
        if (!wrapper) continue;
        const float bonus = UpgradeIncomeBonus(id);
        wrapper->SetPetBonusValue(BuildingStatType::Income, bonus);
        wrapper->RecalculateStats();
        for (const auto& [stat, value] : wrapper->StatsWithBonuses) _statForRecalculate[stat] += value;
        auto levels = ViewOrigin->UpgradeLevels.find(id);
        if (levels == ViewOrigin->UpgradeLevels.end()) continue;
        for (auto& level : levels.value()) {
            level->SetPetBonusValue(BuildingStatType::Income, bonus);
            level->RecalculateStats();
        }
    }
    AdjustRecalculatedStats(_statForRecalculate);
    for (const auto& [name, raw] : engine::EnumOf<BuildingStatType>().Members) {
        const auto stat = static_cast<BuildingStatType>(raw);
        SetStatWhenChanged(stat, _statForRecalculate[stat]);
    }
}

template <class T, class V>
void GenericBuilding<T, V>::SetStatWhenChanged(BuildingStatType stat, float value) {
    float current = 0;
    if (!Stats.TryGetValue(stat, current) || current != value) Stats.Set(stat, value);
}

template <class T, class V>
float GenericBuilding<T, V>::StatOrZero(BuildingStatType stat) const {
    float value = 0;
    Stats.TryGetValue(stat, value);
    return value;
}

template <class T, class V>
std::optional<float> GenericBuilding<T, V>::GetStatValue(BuildingStatType type) const {
    return StatOrZero(type);
}

template <class T, class V>
float GenericBuilding<T, V>::SoftBalance() const {
    return _currency ? _currency->GetCurrency(CurrencyType::Soft) : 0.0f;
}

template <class T, class V>
std::int32_t GenericBuilding<T, V>::GetUpgradeLevel(const std::string& upgradeId) const {
    auto found = Upgrades.find(upgradeId);
    return found == Upgrades.end() ? 0 : found->second;
}

template <class T, class V>
std::int32_t GenericBuilding<T, V>::GetUpgradeMaxLevel(const std::string& upgradeId) const {
    const BuildingUpgradeEconomy* upgrade = Upgrades.contains(upgradeId) ? GetUpgradeEconomy(upgradeId) : nullptr;
    return upgrade ? static_cast<std::int32_t>(upgrade->Levels.size()) : 0;
}

template <class T, class V>
const BuildingUpgradeEconomy* GenericBuilding<T, V>::GetUpgradeEconomy(const std::string& upgradeId) const {
    for (const auto& upgrade : BuildingEconomy->Upgrades)
        if (upgrade.Id == upgradeId) return &upgrade;
    return nullptr;
}

template <class T, class V>
engine::Shared<BuildingUpgradeLevelInfoWrapper> GenericBuilding<T, V>::GetUpgradeLevelInfo(
    const std::string& upgradeId, std::int32_t level) const {
    const BuildingUpgradeEconomy* upgrade = GetUpgradeEconomy(upgradeId);
    if (level <= 0 || !upgrade || upgrade->Levels.empty()) return {};
    auto index = static_cast<std::size_t>(level - 1);
    if (index >= upgrade->Levels.size()) {
        engine::Log::Error("Requested upgrade level is out of bounds. Building '{}', upgrade '{}'", BuildingId, upgradeId);
        index = upgrade->Levels.size() - 1;
    }
    return engine::MakeShared<BuildingUpgradeLevelInfoWrapper>(upgrade->Levels[index]);
}

template <class T, class V>
engine::Shared<BuildingUpgradeLevelInfoWrapper> GenericBuilding<T, V>::GetUpgradeLevelInfo(
    const std::string& upgradeId) const {
    return GetUpgradeLevelInfo(upgradeId, GetUpgradeLevel(upgradeId));
}

template <class T, class V>
bool GenericBuilding<T, V>::IsHardCurrencyUpgrade(const std::string& upgradeId) const {
    const BuildingUpgradeEconomy* upgrade = GetUpgradeEconomy(upgradeId);
    if (!upgrade) return false;
    for (const auto& level : upgrade->Levels)
        if (level.CurrencyType == CurrencyType::Hard) return true;
    return false;
}

template <class T, class V>
bool GenericBuilding<T, V>::IsResearchUpgrade(const std::string& upgradeId) const {
    const BuildingUpgradeEconomy* upgrade = Upgrades.contains(upgradeId) ? GetUpgradeEconomy(upgradeId) : nullptr;
    if (!upgrade) return false;
    for (const auto& level : upgrade->Levels)
        if (level.Researches.Count() > 0) return true;
    return false;
}

template <class T, class V>
void GenericBuilding<T, V>::ForeachUpgrade(const std::function<void(const std::string&, std::int32_t)>& action) const {
    for (const auto& [id, level] : Upgrades) action(id, level);
}

template <class T, class V>
bool GenericBuilding<T, V>::HasTierToUpgrade(const std::string& upgradeId) const {
    if (!Upgrades.contains(upgradeId)) return false;
    return GetUpgradeLevel(upgradeId) + 1 <= GetUpgradeMaxLevel(upgradeId) && !ViewOrigin->IsUpgradeLockedByLevel(upgradeId);
}

template <class T, class V>
bool GenericBuilding<T, V>::IsEnoughCurrency(const std::string& upgradeId, std::int32_t& coinsLacking) const {
    coinsLacking = 0;
    const BuildingUpgradeEconomy* upgrade = Upgrades.contains(upgradeId) ? GetUpgradeEconomy(upgradeId) : nullptr;
    const std::int32_t level = GetUpgradeLevel(upgradeId);
    // At the top level there is no next record to pay for.
    if (!upgrade || level < 0 || static_cast<std::size_t>(level) >= upgrade->Levels.size()) return false;
    const CurrencyType currency = upgrade->Levels[static_cast<std::size_t>(level)].CurrencyType;
    const std::int32_t price = ViewOrigin->GetBuildingUpgradeCostForLevel(upgradeId, level);
    coinsLacking = price - Utils::SaturatingToInt32(SoftBalance());
    return _currency && _currency->IsEnoughCurrency(currency, static_cast<float>(price));
}

template <class T, class V>
bool GenericBuilding<T, V>::IsEnoughEnergy(const std::string& upgradeId) const {
    auto next = ViewOrigin->NextUpgradeLevel(upgradeId);
    if (!Upgrades.contains(upgradeId) || !next) return false;
    const std::int32_t required = Utils::SaturatingToInt32(next->StatWithBonus(BuildingStatType::EnergyConsumption));
    auto current = GetUpgradeLevelInfo(upgradeId);
    const std::int32_t now = current ? building_detail::StatOf(current->Info, BuildingStatType::EnergyConsumption) : 0;
    return _energy && _energy->IsEnoughEnergy(now, required);
}

template <class T, class V>
bool GenericBuilding<T, V>::CanUpgrade(const std::string& upgradeId) const {
    std::int32_t lacking = 0;
    return Upgrades.contains(upgradeId) && HasTierToUpgrade(upgradeId) && IsEnoughEnergy(upgradeId) &&
           IsEnoughCurrency(upgradeId, lacking);
}

template <class T, class V>
void GenericBuilding<T, V>::DoUpgrade(const std::string& upgradeId) {
    if (Upgrades.contains(upgradeId)) SetUpgrade(upgradeId, GetUpgradeLevel(upgradeId) + 1);
}

template <class T, class V>
bool GenericBuilding<T, V>::IsEnoughCurrencyForLevelUp(std::int32_t& coinsLacking) const {
    const std::int32_t price = ViewOrigin->GetBuildingLevelUpCost();
    coinsLacking = price - Utils::SaturatingToInt32(SoftBalance());
    if (!CanLevelUp()) return false;
    return _currency && _currency->IsEnoughCurrency(CurrencyType::Soft, static_cast<float>(price));
}

template <class T, class V>
bool GenericBuilding<T, V>::IsEnoughEnergyForLevelUp() const {
    return CanLevelUp() && _energy && _energy->IsEnoughEnergy(LevelUpEnergy());
}

template <class T, class V>
void GenericBuilding<T, V>::SetAllUpgradesFull() {
    const auto ids = Upgrades;
    for (const auto& [id, level] : ids) SetUpgrade(id, GetUpgradeMaxLevel(id));
}

template <class T, class V>
void GenericBuilding<T, V>::SetUpgradesFullById(const std::string& id) {
    SetUpgrade(id, GetUpgradeMaxLevel(id));
}

template <class T, class V>
void GenericBuilding<T, V>::SetUpgradesFullById(const std::string& id, std::int32_t level) {
    if (GetUpgradeLevel(id) < level) SetUpgrade(id, level);
}

template <class T, class V>
std::string GenericBuilding<T, V>::GetCheapestUpgradeId(bool includePremium) const {
    std::string best;
    std::int32_t bestPrice = std::numeric_limits<std::int32_t>::max();
    if (CanLevelUp()) {
        best = BuildingId;
        bestPrice = ViewOrigin->GetBuildingLevelUpCost();
    }
    for (const auto& [id, level] : Upgrades) {
        auto next = ViewOrigin->NextUpgradeLevel(id);
        if (!next || Level() < next->Info.RoomLevelRequired) continue;
        if (!includePremium && next->Info.CurrencyType == CurrencyType::Hard) continue;
        if (next->Info.PurchasePrice != 0 && next->Info.PurchasePrice < bestPrice) {
            best = id;
            bestPrice = next->Info.PurchasePrice;
        }
    }
    return best;
}

template <class T, class V>
std::string GenericBuilding<T, V>::GetCheapestUpgradeIdForStat(BuildingStatType stat, bool includePremium) const {
    std::string best;
    std::int32_t bestPrice = std::numeric_limits<std::int32_t>::max();
    for (const auto& [id, level] : Upgrades) {
        auto next = ViewOrigin->NextUpgradeLevel(id);
        if (!next || !next->Info.Stats.ContainsKey(stat) || Level() < next->Info.RoomLevelRequired) continue;
        if (!includePremium && next->Info.CurrencyType == CurrencyType::Hard) continue;
        if (next->Info.PurchasePrice != 0 && next->Info.PurchasePrice < bestPrice) {
            best = id;
            bestPrice = next->Info.PurchasePrice;
        }
    }
    if (!best.empty()) return best;
    for (const auto& [id, level] : Upgrades) {
        auto current = level >= 1 ? GetUpgradeLevelInfo(id) : engine::Shared<BuildingUpgradeLevelInfoWrapper>{};
        if (current && current->Info.Stats.ContainsKey(stat)) return id;
    }
    return {};
}

template <class T, class V>
std::int32_t GenericBuilding<T, V>::BuildingItselfConsumption(std::int32_t level) const {
    const auto& levels = BuildingEconomy->Levels;
    if (level <= 0 || static_cast<std::size_t>(level) > levels.size()) return 0;
    const float value = levels[static_cast<std::size_t>(level - 1)].Stats.Get(BuildingStatType::EnergyConsumption).value_or(0);
    return Utils::SaturatingToInt32(std::nearbyint(value));
}

template <class T, class V>
std::int32_t GenericBuilding<T, V>::UpgradesConsumption() const {
    std::int32_t sum = 0;
    for (const auto& [id, wrapper] : ActiveUpgradeLevels.Entries())
        if (wrapper) sum += building_detail::StatOf(wrapper->Info, BuildingStatType::EnergyConsumption);
    return sum;
}

template <class T, class V>
std::int32_t GenericBuilding<T, V>::CalculateConsumption() const {
    if (_state == BuildingState::Closed) return 0;
    std::int32_t level = Model ? Model->Level : Level();
    if (_state == BuildingState::Constructing && level < MaxLevel()) ++level;
    if (level == 0 && _state == BuildingState::Constructing)
        return Utils::SaturatingToInt32(const_cast<GenericBuilding*>(this)->BuildingLevelUpEnergyConsumption());
    return UpgradesConsumption() + BuildingItselfConsumption(level);
}

template <class T, class V>
std::int32_t GenericBuilding<T, V>::StartLevelConsumption(std::int32_t forRoomLevel, bool onlyThatLevel) const {
    std::int32_t sum = 0;
    for (const auto& upgrade : BuildingEconomy->Upgrades) {
        if (upgrade.StartLevel <= 0 || upgrade.Levels.empty()) continue;
        const auto index = std::min(static_cast<std::size_t>(upgrade.StartLevel - 1), upgrade.Levels.size() - 1);
        const BuildingUpgradeLevelInfo& start = upgrade.Levels[index];
        if (onlyThatLevel && start.RoomLevelRequired != forRoomLevel) continue;
        sum += building_detail::StatOf(start, BuildingStatType::EnergyConsumption);
    }
    return sum;
}

template <class T, class V>
float GenericBuilding<T, V>::BuildingLevelUpEnergyConsumption() {
    const std::int32_t current = Model ? Model->Level : Level();
    const std::int32_t next = current < MaxLevel() ? current + 1 : current;
    SetLevelUpEnergy(static_cast<float>(BuildingItselfConsumption(next) - BuildingItselfConsumption(current) +
                                        StartLevelConsumption(next, true)));
    return static_cast<float>(BuildingItselfConsumption(next) + StartLevelConsumption(next, false));
}

template <class T, class V>
void GenericBuilding<T, V>::SetLevelUpEnergy(float energy) {
    _levelUpEnergy = energy;
    try {
        ViewOrigin->BuildingLevelUpEnergyConsumption.SetValue(energy);
    } catch (const std::exception& e) {
        engine::Log::Error("[Buildings] {}: level-up energy not shown: {}", BuildingId, e.what());
    }
}

template <class T, class V>
float GenericBuilding<T, V>::GetPassiveIncomePerGameHour(bool ignoreBonuses) const {
    if (_state == BuildingState::Closed) return 0;
    const float bonus = _cardBonus ? _cardBonus->GetBonusForBonusType(CardBonusType::TotalIncome) : 0.0f;
    const float multiplier = ignoreBonuses || !_earnings ? 1.0f : _earnings->CurrentEarningsMultiplier();
    return StatOrZero(BuildingStatType::Income) / building_detail::PassiveIncomeDivider() * (bonus + multiplier);
}

}  // namespace Tessarn
