/*
 * Checks what the building models hold after loading and after changes: levels, stats, prices,
 * locks, income and energy. The fixture carries the saved record, the coins, the recorded events
 * and the log. Saved records and listeners for loading events have to be in place before Load(),
 * because loading reads the first and fires the second. A test then finds a building by id,
 * changes it through calls such as SetUpgrade or DoLevelUp, and reads the outcome from the
 * building, its view origin or Stat.
 */
#include <gtest/gtest.h>

#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/buildings/EnergyBuilding.h"
#include "game/world/buildings/ExteriorBuilding.h"
#include "game/world/buildings/ManagementBuilding.h"
#include "game/world/buildings/ParkingBuilding.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/buildings/VaultBuilding.h"
#include "support/BuildingsFixture.h"

using namespace Tessarn;

namespace {

class Buildings : public support::BuildingsFixture {};

TEST_F(Buildings, ANewShelterMakesEachKindAnnouncesItOnceAndPublishesNoChangeWhileLoading) {
    // Listeners go in before Load(), or the loading events would pass unrecorded. The last three
    // are expected to stay silent: a level or state change published during loading would add an
    // extra entry to the list.
    Record<EventBuildingLoaded>("loaded");
    Record<EventLocationBuildingsLoaded>("all loaded");
    Record<EventBuildingUpgraded>("upgraded");
    Record<EventBuildingLeveledUp>("leveled up");
    Record<EventBuildingStateChanged>("state");
    Load();

    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "loaded", "loaded", "loaded", "loaded", "loaded", "all loaded"}));
    // The streamed front() runs only when the expectation fails, that is when Lines has an entry,
    // so an empty list is never asked for its front.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
    EXPECT_EQ(buildings->GetBuildingsCount(), 6u);
    EXPECT_TRUE(buildings->GetBuildingOfType<ManagementBuilding>());
    EXPECT_TRUE(buildings->GetBuildingOfType<VaultBuilding>());
    EXPECT_TRUE(buildings->GetBuildingOfType<ParkingBuilding>());
    EXPECT_TRUE(buildings->GetBuildingOfType<EnergyBuilding>());
    EXPECT_EQ(buildings->GetBuildingsOfType<ServiceBuilding>().size(), 2u);
    EXPECT_EQ(buildings->GetServiceBuildingByType(BuildingType::Canteen), Find("Canteen"));
    EXPECT_FALSE(buildings->GetBuildingOfType<ExteriorBuilding>());

    struct Case {
        const char* Id;
        BuildingState State;
        int Level;
        BuildingViewType View;
    };
    for (const Case& c : {Case{"Reception", BuildingState::Open, 1, BuildingViewType::Service},
                          Case{"Canteen", BuildingState::Closed, 0, BuildingViewType::Service},
                          Case{"Energy", BuildingState::Open, 1, BuildingViewType::Room},
                          Case{"Management", BuildingState::Open, 1, BuildingViewType::Room},
                          Case{"Vault", BuildingState::Open, 1, BuildingViewType::Vault},
                          Case{"Parking", BuildingState::Open, 1, BuildingViewType::Parking}}) {
        SCOPED_TRACE(c.Id);
        auto building = Find(c.Id);
        // Ends the test on a missing building, because the checks below dereference it and an
        // EXPECT would carry on with the null pointer.
        ASSERT_TRUE(building);
        EXPECT_EQ(building->State(), c.State);
        EXPECT_EQ(building->Level(), c.Level);
        EXPECT_EQ(building->Model->Level, c.Level);
        EXPECT_EQ(building->GetViewOrigin()->BuildingViewType(), c.View);
        EXPECT_TRUE(buildings->GetBuildingViewById(c.Id));
    }
    // Stats are the kind's base values plus the start levels of the upgrades (a desk of income 10).
    EXPECT_FLOAT_EQ(Stat("Reception", BuildingStatType::Income), 20);
    EXPECT_FLOAT_EQ(Stat("Canteen", BuildingStatType::Income), 12);
    EXPECT_FLOAT_EQ(Stat("Vault", BuildingStatType::SafeCapacity), 2000);
    EXPECT_EQ(Find("Reception")->GetUpgradeLevel("Bell"), 0);
    EXPECT_FALSE(Find("Canteen")->IsOpenAndReadyForInteractions());
}

TEST_F(Buildings, ASavedRecordIsOnlyReadWithinTheData) {
    auto reception = engine::MakeShared<BuildingModel>();
    // The values break the data in different ways: building level and desk lie above their top of
    // 3, the bell lies below 0, and the sofa is no upgrade of this building.
    reception->Level = 9;
    reception->Upgrades["Desk"] = 7;
    reception->Upgrades["Bell"] = -2;
    reception->Upgrades["Sofa"] = 1;
    record->Buildings["Reception"] = reception;
    auto canteen = engine::MakeShared<BuildingModel>();
    canteen->Level = 2;
    record->Buildings["Canteen"] = canteen;
    Load();

    auto building = Find("Reception");
    EXPECT_EQ(building->Level(), 3);
    // The limit is also written back to the saved record: the 9 set above now reads 3.
    EXPECT_EQ(reception->Level, 3);
    EXPECT_FALSE(building->CanLevelUp());
    EXPECT_EQ(building->GetUpgradeLevel("Desk"), 3);
    EXPECT_EQ(building->GetUpgradeLevel("Bell"), 0);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"No matching upgrades found: building Reception, upgrade Sofa"}));
    // The state follows from the level. This record was given level 2 and no state, and the
    // canteen opens; at level 0 it is closed.
    EXPECT_EQ(Find("Canteen")->State(), BuildingState::Open);
    EXPECT_EQ(Find("Canteen")->Level(), 2);
}

TEST_F(Buildings, AnUpgradeStaysWithinItsLevelsAndGivesTheStatsOfItsCurrentLevelOnly) {
    Load();
    auto reception = Find("Reception").Cast<ServiceBuilding>();
    std::vector<std::string> upgrades;
    reception->OnUpgrade.Add(engine::Delegate<void(const std::string&, std::int32_t)>::Unowned(
        [&](const std::string& id, std::int32_t level) { upgrades.push_back(id + " " + std::to_string(level)); }));
    struct Case {
        int Asked;
        int Level;
        float Income;
        float Energy;
    };
    // Income is the base 10 plus the value of the current level alone: level 2 adds 20 and level 3
    // adds 40, so the top gives 10 + 40 = 50, not a sum over the levels passed. Asking for 9 stops
    // at 3, and -4 stops at 0.
    for (const Case& c : {Case{1, 1, 20, 1}, Case{2, 2, 30, 2}, Case{9, 3, 50, 3}, Case{-4, 0, 10, 0}}) {
        SCOPED_TRACE(c.Asked);
        reception->SetUpgrade("Desk", c.Asked);
        EXPECT_EQ(reception->GetUpgradeLevel("Desk"), c.Level);
        EXPECT_FLOAT_EQ(Stat("Reception", BuildingStatType::Income), c.Income);
        EXPECT_EQ(reception->UpgradesConsumption(), c.Energy);
    }
    // Setting the level it has already changes nothing.
    EXPECT_EQ(upgrades, (std::vector<std::string>{"Desk 2", "Desk 3", "Desk 0"}));
}

TEST_F(Buildings, AtTheTopNothingIsAffordableAndWhatHasNoLevelsIsComplete) {
    SetCoins(100000);
    Load();
    auto reception = Find("Reception");
    reception->SetBuildingMaxLevel();
    reception->SetAllUpgradesFull();
    // Starts at -1, so the 0 expected below proves that the call writes the value even when it
    // returns false.
    std::int32_t lacking = -1;
    EXPECT_FALSE(reception->IsEnoughCurrency("Desk", lacking));
    EXPECT_EQ(lacking, 0);
    EXPECT_FALSE(reception->IsEnoughEnergy("Desk"));
    EXPECT_FALSE(reception->CanUpgrade("Desk"));
    EXPECT_FALSE(reception->IsEnoughCurrencyForLevelUp(lacking));
    EXPECT_FALSE(reception->IsEnoughEnergyForLevelUp());
    EXPECT_EQ(reception->GetCheapestUpgradeId(true), "");
    EXPECT_FLOAT_EQ(reception->GetViewOrigin()->GetFullUpgradesProgress(true), 1);

    // A building designed without levels, and an upgrade without levels.
    auto bare = MakeBuilding<ExteriorBuilding>("Bare", engine::MakeShared<BaseBuildingEconomy>());
    auto origin = bare->GetViewOrigin();
    EXPECT_FALSE(bare->CanLevelUp());
    EXPECT_TRUE(origin->IsFullUpgradedBuilding());
    EXPECT_EQ(origin->GetBuildingLevelUpCost(), 0);
    EXPECT_EQ(origin->WholeBuildingConstructionTime(), 0);
    // With no levels there is nothing left to buy, so progress counts as 1; bought divided by
    // total would be 0 / 0.
    EXPECT_FLOAT_EQ(origin->GetFullUpgradesProgress(false), 1);
    auto economy = engine::MakeShared<BaseBuildingEconomy>();
    economy->Upgrades.push_back({.Id = "Empty"});
    auto empty = MakeBuilding<ExteriorBuilding>("Empty", economy);
    EXPECT_TRUE(empty->GetViewOrigin()->IsUpgradeMaxLevel("Empty"));
    EXPECT_FALSE(empty->GetViewOrigin()->NextUpgradeLevel("Empty"));
    EXPECT_FALSE(empty->HasTierToUpgrade("Empty"));
}

TEST_F(Buildings, PricesLocksAndCheapestChoiceFollowTheBuildingsLevel) {
    SetCoins(60);
    Load();
    auto reception = Find("Reception");
    auto origin = reception->GetViewOrigin();
    EXPECT_EQ(origin->GetBuildingLevelUpCost(), 100);
    EXPECT_EQ(origin->GetBuildingTime(), 60);
    // The desk's next level asks for building level 1, the one after for level 2.
    EXPECT_FALSE(origin->IsUpgradeLockedByLevel("Desk"));
    std::int32_t lacking = 0;
    EXPECT_TRUE(reception->IsEnoughCurrency("Desk", lacking));
    // The out value is price minus balance: 50 - 60 = -10, negative when coins remain.
    EXPECT_EQ(lacking, -10);
    EXPECT_EQ(reception->GetCheapestUpgradeId(false), "Desk");
    reception->DoUpgrade("Desk");
    EXPECT_TRUE(origin->IsUpgradeLockedByLevel("Desk"));
    EXPECT_FALSE(reception->IsEnoughCurrency("Bell", lacking));
    EXPECT_EQ(lacking, 20);
    // The bell is chosen although 20 coins are lacking for it, so with false the choice does not
    // depend on the balance.
    EXPECT_EQ(reception->GetCheapestUpgradeId(false), "Bell");
    // Takes effect although the level price read above is 100 and the test set 60 coins: the call
    // does not refuse for lack of money.
    reception->DoLevelUp();
    EXPECT_FALSE(origin->IsUpgradeLockedByLevel("Desk"));
    EXPECT_EQ(reception->GetCheapestUpgradeIdForStat(BuildingStatType::Income, false), "Desk");
    // Two of the four coin-priced levels; the partly gem-priced bell counts none bought.
    EXPECT_FLOAT_EQ(origin->GetFullUpgradesProgress(false), 0.5f);
    // With true the gem-priced level counts as well: three desk levels and two bell levels make 5,
    // of which the desk's 2 are bought.
    EXPECT_FLOAT_EQ(origin->GetFullUpgradesProgress(true), 2.0f / 5.0f);

    // The safe waits for the management office's level, not the vault's.
    auto vault = Find("Vault")->GetViewOrigin();
    EXPECT_TRUE(vault->IsUpgradeLockedByLevel("Safe"));
    EXPECT_EQ(&vault->GetUpgradeRequiredBuildingOrigin("Safe"), Find("Management")->GetViewOrigin().Get());
    Find("Management")->DoLevelUp();
    EXPECT_FALSE(vault->IsUpgradeLockedByLevel("Safe"));
}

TEST_F(Buildings, TheServiceDurationFollowsTheSpeedRuleAfterEveryRecount) {
    Load();
    auto reception = Find("Reception").Cast<ServiceBuilding>();
    // The bell's top level gives 0.5: every upgrade at its top saves 80 % of the base 15 s.
    struct Case {
        int Bell;
        float Duration;
    };
    // Level 1 of the bell gives half the top value and so half the saving: 15 * (1 - 0.8 * 0.5) =
    // 9. Level 2 gives 15 * (1 - 0.8) = 3.
    for (const Case& c : {Case{0, 15}, Case{1, 9}, Case{2, 3}}) {
        SCOPED_TRACE(c.Bell);
        reception->SetUpgrade("Bell", c.Bell);
        // Taking the level from 3 flips the desk between 1 and 2, so each pass really changes
        // something. If the speed rule worked on the previous result instead of the base, the 9
        // would shrink again to 5.4.
        reception->SetUpgrade("Desk", 3 - reception->GetUpgradeLevel("Desk"));  // another recount
        reception->TryRecalculateCardBonus();
        EXPECT_FLOAT_EQ(Stat("Reception", BuildingStatType::ServiceDuration), c.Duration);
    }
    // Levels outside the range count as the nearest end: 7 as the bell's top, -1 as no bell at
    // all.
    EXPECT_FLOAT_EQ(reception->ServiceDurationFor(7), 3);
    EXPECT_FLOAT_EQ(reception->ServiceDurationFor(-1), 15);
    // A canteen without any speed upgrade keeps its base duration.
    EXPECT_FLOAT_EQ(Stat("Canteen", BuildingStatType::ServiceDuration), 20);
    // The parking's stay is its gate's duration.
    EXPECT_FLOAT_EQ(Stat("Parking", BuildingStatType::ServiceDuration), 6);
}

TEST_F(Buildings, IncomeIsTheDailyIncomeSpreadOverTheHoursOfOpenBuildings) {
    Load();
    auto reception = Find("Reception").Cast<ServiceBuilding>();
    EXPECT_FLOAT_EQ(reception->GetPassiveIncomePerGameHour(true), 20.0f / 24);
    EXPECT_FLOAT_EQ(reception->GetActiveIncome(true), 20);
    // The canteen has an income stat of 12, but it is closed and so earns nothing.
    EXPECT_FLOAT_EQ(Find("Canteen").Cast<ServiceBuilding>()->GetPassiveIncomePerGameHour(true), 0);
    auto parking = Find("Parking").Cast<ParkingBuilding>();
    EXPECT_FLOAT_EQ(parking->GetActiveIncome(false), 6);
    EXPECT_FLOAT_EQ(parking->GetPassiveIncomePerGameHour(true), 0);

    // A served pet pays the income times its use-place's share; play pays nothing.
    SetCoins(0);
    EXPECT_FLOAT_EQ(reception->SuccessfulUseAction(InteractableObjectActionType::Generic, 2), 40);
    EXPECT_FLOAT_EQ(reception->SuccessfulUseAction(InteractableObjectActionType::Play, 2), 0);
    EXPECT_FLOAT_EQ(Coins(), 40);
}

TEST_F(Buildings, EnergyIsDrawnByWhatStandsAndWhatIsBeingBuilt) {
    Load();
    auto reception = Find("Reception").Cast<ServiceBuilding>();
    auto canteen = Find("Canteen").Cast<ServiceBuilding>();
    EXPECT_EQ(canteen->CalculateConsumption(), 0);
    // Level 1 draws 1 itself and 1 for its desk.
    EXPECT_EQ(reception->CalculateConsumption(), 2);
    // Work on the next level adds 1 to the 2 already drawn, and the reception stays usable
    // meanwhile because it has a finished level.
    reception->StartConstruction();
    EXPECT_EQ(reception->CalculateConsumption(), 3);
    EXPECT_TRUE(reception->IsOpenAndReadyForInteractions());
    // From level 0 the first level's draw of 2 starts with the work, but the canteen is not ready
    // for use until something is finished.
    canteen->StartConstruction();
    EXPECT_EQ(canteen->CalculateConsumption(), 2);
    EXPECT_FLOAT_EQ(canteen->GetViewOrigin()->BuildingEnergyConsumption(), 2);
    EXPECT_FLOAT_EQ(canteen->LevelUpEnergy(), 2);
    EXPECT_FALSE(canteen->IsOpenAndReadyForInteractions());
    EXPECT_EQ(Find("Energy").Cast<EnergyBuilding>()->CalculateEnergy(), 10);
}

TEST_F(Buildings, TheOfficeAnswersItsResearchLevelsAndThePetPlaces) {
    Load();
    auto management = Find("Management").Cast<ManagementBuilding>();
    std::int32_t level = -1;
    EXPECT_TRUE(management->TryGetResearchLevel(ResearchType::Canteen, level));
    EXPECT_EQ(level, 0);
    // The return value tells a research that does not exist from one still at level 0; the id
    // lookup below answers the missing one with an empty string.
    EXPECT_FALSE(management->TryGetResearchLevel(ResearchType::Toilet, level));
    EXPECT_EQ(management->GetResearchUpgradeId(ResearchType::Canteen), "Research_Canteen");
    EXPECT_EQ(management->GetResearchLocKey(ResearchType::Canteen), "Research_Canteen");
    EXPECT_EQ(management->GetResearchUpgradeId(ResearchType::Toilet), "");
    EXPECT_TRUE(management->IsResearchUpgrade("Research_Canteen"));
    management->DoUpgrade("Research_Canteen");
    management->DoUpgrade("Research_Canteen");
    EXPECT_TRUE(management->TryGetResearchLevel(ResearchType::Canteen, level));
    EXPECT_EQ(level, 2);

    auto* rooms = Get::Service<RoomsCapacityCalculationService>();
    EXPECT_EQ(rooms->RoomsTotalCapacity(), 5);
    EXPECT_TRUE(rooms->CanNewGuestCheckin());
    struct Case {
        int Kennels;
        int Places;
    };
    // The higher kennel level gives fewer places, 7 after 8, which shows that the total is taken
    // from the current level and does not just grow. The view variable has to follow without a
    // further call.
    for (const Case& c : {Case{2, 8}, Case{3, 7}}) {
        management->SetUpgrade("Kennels", c.Kennels);
        EXPECT_EQ(rooms->RoomsTotalCapacity(), c.Places);
        EXPECT_EQ(Get::ViewVars().FreeLivingPlaces.Value(), c.Places);
    }
}

}  // namespace
