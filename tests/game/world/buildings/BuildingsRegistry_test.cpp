/*
 * Drives a loaded test location through the buildings registry and checks what it publishes, logs
 * and keeps: upgrades, grants, purchases, income at unload, service hours and the energy budget.
 * Recorders are subscribed before the calls they watch, and the collected list is then compared
 * whole, so the order of messages is checked as well as their presence. Reloads and unloads inside
 * a test show which state survives and how long buildings can still be asked. Handlers capture
 * test locals by reference, so the locals have to live as long as the handlers may be called.
 */
#include <gtest/gtest.h>

#include "game/economy/income/IPassiveIncomeObject.h"
#include "game/economy/income/PassiveIncomeEvents.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/audio/AudioEvents.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/buildings/EnergyObjects.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/locations/LocationEvents.h"
#include "support/BuildingsFixture.h"

using namespace Tessarn;

namespace {

class BuildingsRegistry : public support::BuildingsFixture {
protected:
    // Adds to the same list that Record fills, so one comparison covers the order of view events
    // and the others. The event's content is ignored. The pointer itself is captured, not the
    // text, so the name has to outlive the subscription, as a string literal does.
    template <class T>
    void RecordView(const char* name) {
        EventBuses::Current().View.Subscribe<T>(
            engine::Delegate<void(const T&)>::Unowned([this, name](const T&) { events.push_back(name); }));
    }
};

// The bell's first level costs 80, hence 1000 - 80 = 920. The coins event goes out before the
// upgrade event, so whoever hears of the upgrade has already heard of the payment.
TEST_F(BuildingsRegistry, APaidUpgradeSpendsThenRaisesThenTellsTheMenus) {
    SetCoins(1000);
    Load();
    Record<EventCurrencyChanged>("coins");
    Record<EventBuildingUpgraded>("upgraded");
    RecordView<EventBuildingUpgradeFinished>("finished");
    RecordView<EventAudioTrigger>("sound");
    buildings->TryUpgradeBuilding("Reception", "Bell");
    EXPECT_EQ(events, (std::vector<std::string>{"coins", "upgraded", "finished", "sound"}));
    EXPECT_FLOAT_EQ(Coins(), 920);
    EXPECT_EQ(Find("Reception")->GetUpgradeLevel("Bell"), 1);

    // A second level (no first-purchase sound) and requests the building refuses.
    events.clear();
    buildings->TryUpgradeBuilding("Reception", "Desk");
    EXPECT_EQ(events, (std::vector<std::string>{"coins", "upgraded", "finished"}));
    events.clear();
    // The desk is refused without an event or a log line, while the unknown building below leaves
    // the single line checked at the end.
    buildings->TryUpgradeBuilding("Reception", "Desk");  // needs building level 2
    buildings->TryUpgradeBuilding("Nowhere", "Desk");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"Building 'Nowhere' not found. Couldn't upgrade 'Desk'"}));
}

// A grant opens the building at once, with no construction time. The level event comes before the
// purchase event, so a listener of the purchase finds a building that has already reached level
// one.
TEST_F(BuildingsRegistry, AGrantedBuildingOpensAtLevelOneOnceAndStaysBuiltAfterAReload) {
    Load();
    Record<EventBuildingPurchased>("purchased");
    Record<EventBuildingLeveledUp>("leveled up");
    EXPECT_TRUE(buildings->BuyBuilding("Y_Canteen"));
    EXPECT_EQ(events, (std::vector<std::string>{"leveled up", "purchased"}));
    EXPECT_EQ(Find("Canteen")->State(), BuildingState::Open);
    EXPECT_EQ(Find("Canteen")->Level(), 1);

    events.clear();
    EXPECT_FALSE(buildings->BuyBuilding("Y_Canteen"));
    EXPECT_EQ(log.Infos.back(), "Unsuccessful building purchase Y_Canteen");
    // A saved grant naming another location's building is only a look-up key.
    EXPECT_FALSE(buildings->BuyBuilding("L7_Canteen"));
    EXPECT_FALSE(buildings->TryUpgradeBuildingWithEconomyId("L7_Canteen", "Desk", 2, true));
    EXPECT_FALSE(buildings->TryUpgradeBuildingWithEconomyId("Y_Reception", "Sofa", 2, true));
    EXPECT_TRUE(events.empty());
    // Lines is not cleared during the test, so the two entries cover everything since its start,
    // including all four refused calls above.
    EXPECT_EQ(log.Lines.size(), 2u);

    // The grant has to come back from the save: the canteen is open again without being bought,
    // and buying it is still refused.
    Reload();
    EXPECT_EQ(Find("Canteen")->State(), BuildingState::Open);
    EXPECT_FALSE(buildings->BuyBuilding("Y_Canteen"));
}

// The desk reaches 3 with the first grant; the amounts 2 and 9 then leave it there. The calls
// still return true, so the result does not tell whether a level changed. The event does: three
// grants publish one, carrying the level reached.
TEST_F(BuildingsRegistry, UpgradeGrantsOnlyRaise) {
    Load();
    std::vector<int> levels;
    EventBuses::Current().Service.Subscribe<EventBuildingUpgraded>(engine::Delegate<void(const EventBuildingUpgraded&)>::Unowned(
        [&](const EventBuildingUpgraded& e) { levels.push_back(e.Level); }));
    struct Case {
        int Amount;
        int Level;
    };
    for (const Case& c : {Case{3, 3}, Case{2, 3}, Case{9, 3}}) {
        SCOPED_TRACE(c.Amount);
        EXPECT_TRUE(buildings->TryUpgradeBuildingWithEconomyId("Y_Reception", "Desk", c.Amount, false));
        EXPECT_EQ(Find("Reception")->GetUpgradeLevel("Desk"), c.Level);
    }
    EXPECT_EQ(levels, (std::vector<int>{3}));

    // Every gem-priced upgrade goes to its top once; a second pass changes nothing.
    levels.clear();
    buildings->TryUpgradeAllGemObjects(2, true);
    buildings->TryUpgradeAllGemObjects(1, true);
    // The bell climbs from 0 to 2 with one event for the whole climb, and the lower amount of the
    // second pass does not pull it back.
    EXPECT_EQ(levels, (std::vector<int>{2}));
    EXPECT_EQ(Find("Reception")->GetUpgradeLevel("Bell"), 2);
}

// The closed canteen costs 150, so 100 coins hide the marker and exactly 150 show it: the
// comparison includes the price itself. The marker is read after an Update, which follows each
// change of coins or buildings here.
TEST_F(BuildingsRegistry, TheBuyMarkerShowsWhenAClosedBuildingIsAffordable) {
    Load();
    struct Case {
        float Coins;
        bool Shown;
    };
    for (const Case& c : {Case{100, false}, Case{150, true}}) {
        SetCoins(c.Coins);
        buildings->Update(0.016f, 1);
        EXPECT_EQ(Get::ViewVars().IsBuyBuildingAvailable.Value(), c.Shown) << c.Coins;
    }
    buildings->BuyAllBuildings();
    buildings->Update(0.016f, 1);
    EXPECT_FALSE(Get::ViewVars().IsBuyBuildingAvailable.Value());
    buildings->FullyUpgradeAllBuildings();
    EXPECT_EQ(Find("Reception")->Level(), 3);
    EXPECT_EQ(Find("Reception")->GetUpgradeLevel("Bell"), 2);
}

// The income handler calls the buildings through plain pointers while the unload is being told, so
// they must still exist at that moment although the registry has already let go of them. The
// pointers are cleared in the same handler because nothing keeps the buildings alive afterwards.
TEST_F(BuildingsRegistry, BuildingsOutliveTheWholeUnloadAndHandlersMayLeaveMidway) {
    std::vector<IPassiveIncomeObject*> earners;
    EventBuses::Current().Service.Subscribe<EventPassiveIncomeObjectAdded>(
        engine::Delegate<void(const EventPassiveIncomeObjectAdded&)>::Unowned(
            [&](const EventPassiveIncomeObjectAdded& e) { earners.push_back(e.IncomeObject); }));
    // Starts below zero so that a handler that never ran cannot pass for one that summed some
    // income.
    float lastIncome = -1;
    // Subscribed after the registry: it hears the unload after the buildings were dropped.
    EventBuses::Current().Service.Subscribe<EventLocationUnloaded>(
        engine::Delegate<void(const EventLocationUnloaded&)>::Unowned([&](const EventLocationUnloaded&) {
            lastIncome = 0;
            for (auto* earner : earners) lastIncome += earner->GetPassiveIncomePerGameHour(true);
            earners.clear();
        }));
    Load();
    EXPECT_EQ(earners.size(), 6u);

    // A listener that removes itself while the upgrade is told stops only itself.
    auto reception = Find("Reception");
    int first = 0, second = 0;
    // Declared before it is assigned because the handler captures the delegate itself in order to
    // remove it. Two upgrades give 1 call here and 2 for the next listener, so the removal must
    // not make the running round skip anyone.
    engine::Delegate<void(const std::string&, std::int32_t)> once;
    once = engine::Delegate<void(const std::string&, std::int32_t)>::Unowned([&](const std::string&, std::int32_t) {
        ++first;
        reception->OnUpgrade.Remove(once);
    });
    reception->OnUpgrade.Add(once);
    reception->OnUpgrade.Add(engine::Delegate<void(const std::string&, std::int32_t)>::Unowned(
        [&](const std::string&, std::int32_t) { ++second; }));
    reception->DoUpgrade("Bell");
    reception->DoUpgrade("Bell");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    // Drops the test's own handle first, so that it plays no part in keeping the reception alive
    // through the unload.
    reception = {};
    loader->UnloadLocation();
    EXPECT_GT(lastIncome, 0);
    EXPECT_EQ(buildings->GetBuildingsCount(), 0u);
    EXPECT_FALSE(buildings->GetBuildingOfType<ServiceBuilding>());
}

// The hours run across midnight: 23:30 and 5:45 are inside, 6:15 and 7:00 outside. The closing is
// told on the change from working to not working, so 7:00 leaves the count at 1. The building and
// its view origin have to agree at each step.
TEST_F(BuildingsRegistry, AServiceBuildingWorksWithinItsHoursOverMidnight) {
    Load();
    auto* services = Get::Service<ServiceBuildingsSystem>();
    auto canteen = Find("Canteen").Cast<ServiceBuilding>();
    int closings = 0;
    EventBuses::Current().Service.Subscribe<EventBuildingClosed>(
        engine::Delegate<void(const EventBuildingClosed&)>::Unowned([&](const EventBuildingClosed&) { ++closings; }));
    struct Case {
        int Hour;
        int Minute;
        bool Working;
        int Closings;
    };
    for (const Case& c : {Case{23, 30, true, 0}, Case{5, 45, true, 0}, Case{6, 15, false, 1}, Case{7, 0, false, 1}}) {
        SCOPED_TRACE(c.Hour * 100 + c.Minute);
        // The time of day is passed as minutes since midnight: 23:30 becomes 23 * 60 + 30 = 1410.
        services->UpdateBuildingsActivity(TimeSpan::FromMinutes(c.Hour * 60 + c.Minute));
        EXPECT_EQ(canteen->IsWorking(), c.Working);
        EXPECT_EQ(canteen->GetViewOrigin().Cast<ServiceBuildingViewOrigin>()->IsWorking.Value(), c.Working);
        EXPECT_EQ(closings, c.Closings);
    }
    // The clock's jumps reach the hours whenever the quarter hour changes, not only on its minute.
    auto* clock = Get::Service<GameTimeService>();
    clock->SetTime({23, 7});
    EXPECT_TRUE(canteen->IsWorking());
    clock->SetTime({6, 22});
    EXPECT_FALSE(canteen->IsWorking());
    EXPECT_EQ(closings, 2);

    // Working, but not bought: no pet is sent there.
    services->UpdateBuildingsActivity(TimeSpan::FromMinutes(23 * 60));
    // Being within its hours is not enough: the look-up finds the canteen after the purchase,
    // though its hours did not change in between.
    EXPECT_FALSE(services->GetWorkingBuilding(BuildingType::Canteen));
    buildings->BuyBuilding("Y_Canteen");
    EXPECT_EQ(services->GetWorkingBuilding(BuildingType::Canteen), canteen);
    EXPECT_EQ(services->GetBuildings(BuildingType::Toilet).size(), 0u);
}

/// Fixed figures for the budget's rules.
struct FixedEnergy : IEnergyConsumingObject, IEnergyGeneratingObject {
    // Plain fields, so a test can change a figure and then publish the matching update event to
    // have the budget take it in.
    std::int32_t Consumption = 0;
    std::int32_t Generation = 0;
    std::int32_t CalculateConsumption() const override { return Consumption; }
    std::int32_t CalculateEnergy() const override { return Generation; }
};

TEST_F(BuildingsRegistry, TheEnergyBudgetCountsWhatIsFreeForANextLevel) {
    Load();
    auto* energy = Get::Service<EnergySystem>();
    // The yard generates 10 and draws 2 (reception) + 0 for the rest.
    EXPECT_EQ(energy->TotalEnergy(), 10);
    EXPECT_EQ(energy->TotalConsumption(), 2);
    EXPECT_EQ(Get::ViewVars().FreeEnergyLeft.Value(), 8);

    // Removes the yard's figures, so the fixed object counts alone: 10 generated - 12 drawn = -2
    // free.
    loader->UnloadLocation();
    FixedEnergy fixed;
    fixed.Generation = 10;
    fixed.Consumption = 12;
    auto& bus = EventBuses::Current().Service;
    bus.Publish(EventEnergyGeneratingObjectUpdate{.GeneratingObjectObject = &fixed});
    bus.Publish(EventEnergyConsumingObjectUpdate{.ConsumingObject = &fixed});
    EXPECT_EQ(Get::ViewVars().FreeEnergyLeft.Value(), -2);
    // The two figures are the present and the next draw, and their difference has to fit the free
    // energy. With -2 free, a step from 0 to 0 still passes because it adds nothing. With 5 free,
    // 3 to 8 adds 5 and passes, while 3 to 9 adds 6 and fails.
    EXPECT_TRUE(energy->IsEnoughEnergy(0, 0));
    EXPECT_FALSE(energy->IsEnoughEnergy(0, 1));
    // The form with one argument compares the amount directly with what is free, so even 0 fails
    // against -2.
    EXPECT_FALSE(energy->IsEnoughEnergy(0.0f));
    fixed.Consumption = 5;
    bus.Publish(EventEnergyConsumingObjectUpdate{.ConsumingObject = &fixed});
    EXPECT_TRUE(energy->IsEnoughEnergy(3, 8));
    EXPECT_FALSE(energy->IsEnoughEnergy(3, 9));
    EXPECT_TRUE(energy->IsEnoughEnergy(5.0f));
    // The budget was given the address of a local object, so the location is unloaded once more
    // before that object goes out of scope.
    loader->UnloadLocation();
}

// With all upgrades full there is still an answer: the hint keeps the building and the postfix but
// has an empty upgrade id, which is why the second expected string has two spaces in a row.
TEST_F(BuildingsRegistry, AskingForEnergyPointsAtTheGeneratorsCheapestCoinPurchase) {
    Load();
    std::vector<std::string> hints;
    EventBuses::Current().View.Subscribe<EventRequestShowHintOnBuildingUpgrade>(
        engine::Delegate<void(const EventRequestShowHintOnBuildingUpgrade&)>::Unowned(
            [&](const EventRequestShowHintOnBuildingUpgrade& e) { hints.push_back(e.BuildingId + " " + e.UpgradeId + " " + e.HintElementPostfix); }));
    EventBuses::Current().View.Publish(EventRequestShowEnergyBuilding{});
    Find("Energy")->SetAllUpgradesFull();
    EventBuses::Current().View.Publish(EventRequestShowEnergyBuilding{});
    EXPECT_EQ(hints, (std::vector<std::string>{"Energy Generator Room", "Energy  Room"}));
}

}  // namespace
