/*
 * Feeds the average economics with hand-made earners, spenders and buildings and checks the hourly
 * and daily figures that come out. Averages replaces the look-ups into the location, so a test
 * fills its lists and then publishes an event or calls TryRecalculate. The view service listens to
 * the result and puts daily figures into the shared view variables. The lists hold plain pointers
 * to objects on the test's stack, which must live as long as a recalculation can read them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "game/characters/pets/PetEvents.h"
#include "game/economy/average/AverageEconomicsService.h"
#include "game/economy/average/AverageEconomicsViewService.h"
#include "game/economy/average/ViewAverageEconomics.h"
#include "game/economy/income/EarningsMultiplierService.h"
#include "game/economy/income/IPassiveIncomeObject.h"
#include "game/economy/income/IPeriodicMoneySpendingObject.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progression/cards/CardBonusService.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/ParkingBuilding.h"
#include "game/world/buildings/RoomBuilding.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/locations/LocationEvents.h"
#include "platform/Platform.h"

using namespace Tessarn;

namespace {

/// An earning object that is no building; its bonuses double its income.
struct Earner : IPassiveIncomeObject {
    explicit Earner(float base) : Base(base) {}
    // The two answers differ, so a total shows which flag was passed: a base of 50 gives 50
    // without bonuses and 100 with them.
    float GetPassiveIncomePerGameHour(bool ignoreBonuses) const override { return ignoreBonuses ? Base : Base * 2; }
    float Base;
};

/// A spending object that is no building.
struct Spender : IPeriodicMoneySpendingObject {
    explicit Spender(float perDay) : PerDay(perDay) {}
    PeriodicMoneySpendingObjectType PeriodicSpendingType() const override { return PeriodicMoneySpendingObjectType::Ads; }
    // Zero, so that an expected average can come from the daily figure alone.
    float GetCurrentHourSpending() const override { return 0; }
    float GetAverageSpendingPerGameDay() const override { return PerDay; }
    void OnPeriodicSpendingHandled() override {}
    float PerDay;
};

// Lets a test set the state of a building directly. It works for any building kind with a virtual
// State() and takes over that kind's constructors; buildings start open.
template <class Kind>
struct StateOf : Kind {
    using Kind::Kind;
    BuildingState Current = BuildingState::Open;
    BuildingState State() const override { return Current; }
};

// Opening is at 8:00, so 10 hours end at 18:00. With 24 hours the end is hour 32, past midnight,
// and with 0 the two ends meet, which counts as open all day.
engine::Shared<ServiceBuildingEconomy> ServiceRecord(Tessarn::BuildingType type, int openHours) {
    auto record = engine::MakeShared<ServiceBuildingEconomy>();
    record->Type = type;
    record->WorkingHours = GameDayTimeInterval{{8, 0}, {8 + openHours, 0}};
    return record;
}

/// A service building that also pays salaries, as the game's do.
struct ServiceKind : StateOf<ServiceBuilding>, IPeriodicMoneySpendingObject {
    // The active income is for a full day of 24 hours and is scaled by the opening hours: 240 with
    // 10 hours gives 100 per game hour. The salary is per day too, so 48 costs 2 per game hour.
    ServiceKind(std::string id, Tessarn::BuildingType type, float active, int openHours, float passive = 0, float salaryPerDay = 0)
        : StateOf<ServiceBuilding>(std::move(id), ServiceRecord(type, openHours), {}, {}),
          Active(active), Passive(passive), SalaryPerDay(salaryPerDay) {
        ServiceType = type;
    }
    // Safe from side effects on other buildings, because ServiceRecord makes a new record for each
    // one.
    void SetHours(GameDayTimeInterval hours) { BuildingEconomy->WorkingHours = hours; }
    float GetActiveIncome(bool ignoreBonuses) const override { return ignoreBonuses ? Active : Active * 2; }
    // The same with and without bonuses, unlike the active income, so a passive 5 adds 5 to both
    // totals.
    float GetPassiveIncomePerGameHour(bool) const override { return Passive; }
    PeriodicMoneySpendingObjectType PeriodicSpendingType() const override { return PeriodicMoneySpendingObjectType::Salary; }
    float GetCurrentHourSpending() const override { return 0; }
    float GetAverageSpendingPerGameDay() const override { return SalaryPerDay; }
    void OnPeriodicSpendingHandled() override {}
    float Active, Passive, SalaryPerDay;
};

// A room with a fixed hourly income that bonuses do not change.
struct Room : StateOf<RoomBuilding> {
    Room(std::string id, float income)
        : StateOf<RoomBuilding>(std::move(id), engine::MakeShared<BaseBuildingEconomy>(), {}, {}), Income(income) {}
    float GetPassiveIncomePerGameHour(bool) const override { return Income; }
    float Income;
};

// Like Room, but the id is fixed, so a location can hold one of these.
struct Parking : StateOf<ParkingBuilding> {
    explicit Parking(float income)
        : StateOf<ParkingBuilding>("parking", engine::MakeShared<ParkingBuildingEconomy>(), {}, {}), Income(income) {}
    float GetPassiveIncomePerGameHour(bool) const override { return Income; }
    float Income;
};

/// The average economics over a hand-made location.
class Averages : public AverageEconomicsService {
public:
    // Gates recalculation: while false, no trigger may start one. Loaded below is separate and
    // decides on the offline income.
    bool Built = true;
    bool Loaded = true;
    float LocationIncome = 0;
    // Not owned. One object may stand in several lists at once, as the canteen does with its
    // passive income, its salary and its active income.
    std::vector<IPassiveIncomeObject*> Earners;
    std::vector<IPeriodicMoneySpendingObject*> Spenders;
    std::vector<Building*> Buildings;

protected:
    bool IsLocationBuilt() const override { return Built; }
    bool IsLocationLoaded() const override { return Loaded; }
    float LocationPassiveIncomePerGameHour() const override { return LocationIncome; }
    void ForeachIncomeObject(const std::function<void(IPassiveIncomeObject&)>& action) const override {
        for (auto* earner : Earners) action(*earner);
    }
    void ForeachSpendingObject(const std::function<void(IPeriodicMoneySpendingObject&)>& action) const override {
        for (auto* spender : Spenders) action(*spender);
    }
    void ForeachBuilding(const std::function<void(const std::string&, Building&)>& action) const override {
        for (auto* building : Buildings) action(building->BuildingId, *building);
    }
};

// Derives from Lifetime so that the delegates can be bound to the fixture through a Ref.
struct AverageEconomics : testing::Test, engine::Lifetime {
    AverageEconomics() {
        average.Init();
        view.Listen(average);
        // Counts the recalculations that really begin, so a test can tell an ignored trigger from
        // one that gave the same figures.
        average.OnRecalculateStart.Add(engine::Delegate<void()>::Bound(engine::Ref<AverageEconomics>(this), [this] { ++starts; }));
    }
    void Load(Building& building) {
        EventBuses::Current().Service.Publish(EventBuildingLoaded{.Id = building.BuildingId});
    }
    template <class T>
    void Publish(T event) {
        EventBuses::Current().Service.Publish(event);
    }
    // Null until the first recalculation has set the record.
    const ViewAverageEconomics* Figures() { return Get::ViewVars().AverageEconomics.Value().TryGet(); }

    platform::Platform device;
    engine::Application app{device};
    Averages average;
    AverageEconomicsViewService view;
    int starts = 0;
};

}  // namespace

TEST_F(AverageEconomics, NoTriggerChangesAFigureBeforeEveryBuildingExists) {
    Earner earner(50);
    average.Earners = {&earner};
    average.Built = false;
    // All seven events and the direct call are tried while the location is not built, and none of
    // them may get through.
    Publish(EventLocationLoaded{});
    Publish(EventBuildingUpgraded{});
    Publish(EventBuildingEmployeesChanged{});
    Publish(EventEarningsMultiplierChanged{});
    Publish(EventCardBonusUpdated{});
    Publish(EventGuestCharacterCheckin{});
    Publish(EventGuestCharacterCheckout{});
    average.TryRecalculate();
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(average.CurrentAverageIncomePerGameHour(), 0);
    // The dictionary exists from the start and is empty, so readers need no null check before the
    // first recalculation.
    EXPECT_EQ(average.IncomeObjectDictionary.Value()->Size(), 0u);
    EXPECT_EQ(Figures(), nullptr);

    average.Built = true;
    const std::vector<std::pair<const char*, std::function<void()>>> triggers = {
        {"location loaded", [&] { Publish(EventLocationLoaded{}); }},
        {"upgrade", [&] { Publish(EventBuildingUpgraded{}); }},
        {"employees", [&] { Publish(EventBuildingEmployeesChanged{}); }},
        {"multiplier", [&] { Publish(EventEarningsMultiplierChanged{}); }},
        {"card bonus", [&] { Publish(EventCardBonusUpdated{}); }},
        {"check-in", [&] { Publish(EventGuestCharacterCheckin{}); }},
        {"check-out", [&] { Publish(EventGuestCharacterCheckout{}); }},
    };
    for (const auto& [name, trigger] : triggers) {
        // Compared with the count before the trigger, so that each event is seen to start exactly
        // one recalculation, not none or two.
        const int before = starts;
        trigger();
        EXPECT_EQ(starts, before + 1) << name;
    }
    EXPECT_EQ(average.CurrentAverageIncomePerGameHour(), 100);
    EXPECT_EQ(average.CurrentBaseAverageIncomePerGameHour(), 50);
}

// The expected figure is the active income / 24 x the hours open. From 22:00 to 6:00 the
// difference is -16, and a day added makes 8, so 240 / 24 x 8 = 80.
TEST_F(AverageEconomics, AServiceSpreadsItsIncomeOverItsWorkingHours) {
    struct Case {
        GameDayTimeInterval Hours;
        float PerGameHour;
    };
    for (const Case& c : {Case{{{8, 0}, {18, 0}}, 100},  // 240 / 24 x 10
                          Case{{{22, 0}, {6, 0}}, 80},   // over midnight: 8 hours, not -16
                          Case{{{-2, 0}, {6, 0}}, 80},   // from the previous evening
                          Case{{{9, 0}, {9, 0}}, 240}}) {  // ends that meet: open all day
        ServiceKind canteen("canteen", BuildingType::Canteen, 240, 0);
        canteen.SetHours(c.Hours);
        // Replaces the pointer from the pass before, whose canteen no longer exists.
        average.Buildings = {&canteen};
        average.TryRecalculate();
        EXPECT_FLOAT_EQ(average.CurrentBaseAverageIncomePerGameHour(), c.PerGameHour) << c.Hours.Time1.Hour;
        EXPECT_FLOAT_EQ(average.CurrentAverageIncomePerGameHour(), 2 * c.PerGameHour);
        // Without bonuses and with no spender listed, the net figure of the building equals its
        // base income.
        EXPECT_EQ(average.GetBuildingHourIncome("canteen"), c.PerGameHour) << "made even without its load";
    }
}

TEST_F(AverageEconomics, EachBuildingNetsItsIncomeWithoutBonusesLessItsOpenSpending) {
    ServiceKind canteen("canteen", BuildingType::Canteen, 240, 10, 5, 48);
    Room bedroom("bedroom", 30);
    ServiceKind building("playground", BuildingType::Playground, 0, 0, 0, 480);
    // Its spending of 480 a day would add 20 per game hour if the state were ignored.
    building.Current = BuildingState::Constructing;
    Earner plant(10);
    Spender ads(24);
    // The canteen is in all three lists: it earns its passive 5 here, pays its salary as a spender
    // and earns its active income as a building.
    average.Earners = {&canteen, &bedroom, &plant};
    average.Spenders = {&canteen, &building, &ads};
    average.Buildings = {&canteen, &bedroom, &building};
    for (Building* each : average.Buildings) Load(*each);
    Load(bedroom);  // a second load keeps its figure

    average.TryRecalculate();
    // The 200 is the canteen's active income with bonuses, 480 / 24 x 10, and the 20 is the
    // plant's doubled 10. The base total below has 100 and 10 in their place.
    EXPECT_FLOAT_EQ(average.CurrentAverageIncomePerGameHour(), 5 + 30 + 20 + 200);
    EXPECT_FLOAT_EQ(average.CurrentBaseAverageIncomePerGameHour(), 5 + 30 + 10 + 100);
    // A salary of 48 / 24 = 2 and ads of 24 / 24 = 1.
    EXPECT_FLOAT_EQ(average.CurrentAverageSpendingPerGameHour(), 2 + 1) << "the building under construction costs nothing";
    // The service's active figure replaces its passive one; its salary comes off.
    EXPECT_EQ(average.GetBuildingHourIncome("canteen"), 100 - 2);
    EXPECT_EQ(average.GetBuildingHourIncome("bedroom"), 30);
    // A known building that earns nothing answers 0, while an unknown id answers no value at all.
    EXPECT_EQ(average.GetBuildingHourIncome("playground"), 0);
    EXPECT_EQ(average.GetBuildingHourIncome("nowhere"), std::nullopt);

    // The reference is used again after the next recalculation and after the unload, so the test
    // relies on the dictionary being refilled and emptied in place.
    const auto& income = *average.IncomeObjectDictionary.Value();
    // These are the canteen, the bedroom, the plant and the playground, which enters as a building
    // although it earns nothing.
    ASSERT_EQ(income.Size(), 4u) << "one entry per object, whichever of its sides entered it";
    // The key is the address of the whole object. ServiceKind has several bases whose own
    // addresses can differ, so a key taken from a base pointer could split one building into two
    // entries. The value is the active income with bonuses, not the passive 5.
    EXPECT_EQ(income.Find(static_cast<const void*>(&canteen)), 200);
    EXPECT_EQ(income.Find(static_cast<const void*>(&plant)), 20);
    // The canteen and the ads; the building under construction is left out here as well.
    EXPECT_EQ(average.SpendingObjectDictionary.Value()->Size(), 2u);

    average.TryRecalculate();  // the same figures again: nothing piles up
    EXPECT_EQ(average.GetBuildingHourIncome("canteen"), 100 - 2);
    EXPECT_EQ(income.Size(), 4u);

    Publish(EventLocationUnloaded{});
    EXPECT_EQ(average.GetBuildingHourIncome("bedroom"), std::nullopt);
    EXPECT_EQ(income.Size(), 0u) << "no figure may outlive the buildings it points at";
}

TEST_F(AverageEconomics, OfflineIncomeIsTheLocationsPassiveIncomeWhileOneIsLoaded) {
    average.LocationIncome = 450;
    // The argument does not scale the answer: the result is a rate per game hour, the same for 1
    // and for 24. No recalculation is needed for it.
    EXPECT_EQ(average.GetOfflineIncomePerGameHour(1), 450);
    EXPECT_EQ(average.GetOfflineIncomePerGameHour(24), 450);
    average.Loaded = false;
    EXPECT_EQ(average.GetOfflineIncomePerGameHour(1), 0);
}

TEST_F(AverageEconomics, TheDailyFiguresSortIncomeByKindOfBuilding) {
    Room bedroom("bedroom", 10), closedRoom("attic", 1000);
    // Its income of 1000 is far above the bedroom's, so it would show at once in the daily figure
    // for rooms.
    closedRoom.Current = BuildingState::Closed;
    ServiceKind canteenA("canteenA", BuildingType::Canteen, 240, 12, 0, 24), canteenB("canteenB", BuildingType::Canteen, 48, 12);
    ServiceKind toilet("toilet", BuildingType::Toilet, 96, 24);
    Parking parking(5);
    Earner plant(1000);
    Spender ads(240);
    average.Earners = {&bedroom, &closedRoom, &parking, &plant};
    average.Spenders = {&canteenA, &ads};
    // The order counts: the figure per type keeps one building, and canteenB comes after canteenA,
    // so its 48 per game hour is what remains.
    average.Buildings = {&canteenA, &canteenB, &toilet};
    average.TryRecalculate();

    const ViewAverageEconomics* figures = Figures();
    ASSERT_NE(figures, nullptr);
    EXPECT_FLOAT_EQ(figures->RoomsIncomePerDay, 10 * 24) << "a closed room counts in the totals only";
    // With bonuses: 480 / 24 x 12 = 240, 96 / 24 x 12 = 48 and 192 / 24 x 24 = 192 per game hour.
    EXPECT_FLOAT_EQ(figures->ServicesIncomePerDay, (240 + 48 + 192) * 24);
    ASSERT_EQ(figures->SeparateServicesIncomePerDay.size(), 2u);
    EXPECT_FLOAT_EQ(figures->SeparateServicesIncomePerDay.at(BuildingType::Canteen), 48 * 24) << "the type's last building";
    EXPECT_FLOAT_EQ(figures->SeparateServicesIncomePerDay.at(BuildingType::Toilet), 192 * 24);
    EXPECT_FLOAT_EQ(figures->ParkingIncomePerDay, 5 * 24);
    // The salary of 24 a day belongs to canteenA; the ads' 240 are spending of another kind and
    // stay out.
    EXPECT_FLOAT_EQ(figures->SalarySpendingPerDay, 24) << "only service buildings pay salaries";
    // The total is 3495. It includes the attic's 1000 and the plant's doubled 2000, neither of
    // which appears in a daily figure by kind.
    EXPECT_FLOAT_EQ(average.CurrentAverageIncomePerGameHour(), 10 + 1000 + 5 + 2000 + 240 + 48 + 192);
}

TEST_F(AverageEconomics, TheDailyBalanceIsTheNetHourlyFigureTimes24AndIsAnnounced) {
    int announced = 0;
    // Added before the first recalculation, so that the setting of the record is counted as well.
    Get::ViewVars().AverageEconomics.AddListener(engine::Delegate<void(const engine::Shared<ViewAverageEconomics>&)>::Bound(
        engine::Ref<AverageEconomics>(this), [&](const engine::Shared<ViewAverageEconomics>&) { ++announced; }));
    Earner earner(250);  // 500 with bonuses
    Spender costs(200 * 24);
    average.Earners = {&earner};
    average.Spenders = {&costs};
    average.TryRecalculate();
    ASSERT_NE(Figures(), nullptr);
    // 500 earned less 200 spent leaves 300 per game hour, and 300 x 24 = 7200.
    EXPECT_FLOAT_EQ(Figures()->DailyBalance, 7200);
    const ViewAverageEconomics* first = Figures();
    average.TryRecalculate();
    // Compares addresses, so whoever holds the record sees the new figures without fetching it
    // again.
    EXPECT_EQ(Figures(), first) << "the record is filled in place";
    // One for setting the record and two for the recalculations. As the record itself stays the
    // same, listeners learn of new figures through these announcements.
    EXPECT_EQ(announced, 3) << "set once, then announced after each recalculation";
}
