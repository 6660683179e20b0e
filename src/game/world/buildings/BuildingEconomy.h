#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/economy/CurrencyType.h"
#include "game/framework/collections/SerializableDictionary.h"
#include "game/framework/time/GameDayTime.h"
#include "game/world/buildings/BuildingTypes.h"

namespace Tessarn {

/// The stat values that hold while a level is the current one (absolute, not increments).
class BuildingUpgradeStatsDictionary : public SerializableDictionary<BuildingStatType, float> {};
/// The research levels that a level stands for.
class BuildingUpgradeResearchDictionary : public SerializableDictionary<ResearchType, int> {};

/// One level of a building or of an upgrade: what it needs, what it costs and what it gives.
struct BuildingUpgradeLevelInfo {
    std::int32_t RoomLevelRequired = 0;
    Tessarn::ResearchType ResearchTypeRequired = ResearchType::None;
    std::int32_t ResearchLevelRequired = 0;
    std::int32_t PurchasePrice = 0;
    Tessarn::CurrencyType CurrencyType = CurrencyType::Soft;
    std::int32_t BuildingTime = 0;
    BuildingUpgradeStatsDictionary Stats;
    BuildingUpgradeResearchDictionary Researches;

    static void Describe(engine::ClassBuilder<BuildingUpgradeLevelInfo>& c) {
        c.Field<&BuildingUpgradeLevelInfo::RoomLevelRequired>("RoomLevelRequired")
            .Field<&BuildingUpgradeLevelInfo::ResearchTypeRequired>("ResearchTypeRequired")
            .Field<&BuildingUpgradeLevelInfo::ResearchLevelRequired>("ResearchLevelRequired")
            .Field<&BuildingUpgradeLevelInfo::PurchasePrice>("PurchasePrice")
            .Field<&BuildingUpgradeLevelInfo::CurrencyType>("CurrencyType")
            .Field<&BuildingUpgradeLevelInfo::BuildingTime>("BuildingTime")
            .Field<&BuildingUpgradeLevelInfo::Stats>("Stats")
            .Field<&BuildingUpgradeLevelInfo::Researches>("Researches");
    }
};

/// One upgrade of a building; entry i of `Levels` is bought to reach level i + 1.
struct BuildingUpgradeEconomy {
    std::string Id;
    std::int32_t StartLevel = 0;
    std::string IconId;
    std::string LocalizeId;
    std::vector<BuildingUpgradeLevelInfo> Levels;
    std::int32_t Index = 0;

    static void Describe(engine::ClassBuilder<BuildingUpgradeEconomy>& c) {
        c.Field<&BuildingUpgradeEconomy::Id>("Id")
            .Field<&BuildingUpgradeEconomy::StartLevel>("StartLevel")
            .Field<&BuildingUpgradeEconomy::IconId>("IconId")
            .Field<&BuildingUpgradeEconomy::LocalizeId>("LocalizeId")
            .Field<&BuildingUpgradeEconomy::Levels>("Levels")
            .Field<&BuildingUpgradeEconomy::Index>("Index");
    }
};

/// The economy record of a kind of building, shared by every building that names its `Id`.
struct BaseBuildingEconomy {
    virtual ~BaseBuildingEconomy() = default;

    std::vector<BuildingUpgradeLevelInfo> Levels;
    std::vector<BuildingUpgradeEconomy> Upgrades;
    BuildingType Type = BuildingType::Reception;
    float BaseIncome = 10;
    std::string IconId;
    std::string Id;
    std::string LocalizeId;
    std::vector<std::int32_t> UpgradeIds;

    static void Describe(engine::ClassBuilder<BaseBuildingEconomy>& c) {
        c.Field<&BaseBuildingEconomy::Levels>("Levels")
            .Field<&BaseBuildingEconomy::Upgrades>("Upgrades")
            .Field<&BaseBuildingEconomy::Type>("Type")
            .Field<&BaseBuildingEconomy::BaseIncome>("BaseIncome")
            .Field<&BaseBuildingEconomy::IconId>("IconId")
            .Field<&BaseBuildingEconomy::Id>("Id")
            .Field<&BaseBuildingEconomy::LocalizeId>("LocalizeId")
            .Field<&BaseBuildingEconomy::UpgradeIds>("UpgradeIds");
    }
};

/// A building that serves pets: how long a service and a cleaning take, and when it is open.
struct ServiceBuildingEconomy : BaseBuildingEconomy {
    using Super = BaseBuildingEconomy;
    float BaseServiceDuration = 15;
    float BaseCleanDuration = 10;
    GameDayTimeInterval WorkingHours{{0, 0}, {23, 59}};

    static void Describe(engine::ClassBuilder<ServiceBuildingEconomy>& c) {
        c.Field<&ServiceBuildingEconomy::BaseServiceDuration>("BaseServiceDuration")
            .Field<&ServiceBuildingEconomy::BaseCleanDuration>("BaseCleanDuration")
            .Field<&ServiceBuildingEconomy::WorkingHours>("WorkingHours");
    }
};

struct ParkingBuildingEconomy : BaseBuildingEconomy {
    using Super = BaseBuildingEconomy;
    static void Describe(engine::ClassBuilder<ParkingBuildingEconomy>&) {}
};

struct ManagementBuildingEconomy : BaseBuildingEconomy {
    using Super = BaseBuildingEconomy;
    static void Describe(engine::ClassBuilder<ManagementBuildingEconomy>&) {}
};

struct VaultBuildingEconomy : BaseBuildingEconomy {
    using Super = BaseBuildingEconomy;
    static void Describe(engine::ClassBuilder<VaultBuildingEconomy>&) {}
};

/// One building of a location: its id (`Name`), the kind record it uses and its own levels.
struct BuildingEconomy {
    std::int32_t ID = 0;
    std::string Name;
    std::string EconomyId;
    std::int32_t StartLevel = 0;
    std::vector<BuildingUpgradeLevelInfo> Levels;

    static void Describe(engine::ClassBuilder<BuildingEconomy>& c) {
        c.Field<&BuildingEconomy::ID>("ID")
            .Field<&BuildingEconomy::Name>("Name")
            .Field<&BuildingEconomy::EconomyId>("EconomyId")
            .Field<&BuildingEconomy::StartLevel>("StartLevel")
            .Field<&BuildingEconomy::Levels>("Levels");
    }
};

}  // namespace Tessarn
