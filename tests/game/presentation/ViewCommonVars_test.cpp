/*
 * Checks the shared record of values that widgets listen to: its starting values, when listeners
 * are told and how long the record lives. ViewCommonVars::Current gives the record of the running
 * application, and its event variables call their listeners when a different value is assigned.
 * Lists are held by shared pointer, so changing one in place is not an assignment and needs
 * ForceEvent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/HeadlessDevice.h"
#include "engine/core/Application.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace Tessarn {
namespace {

// The base supplies sim and app; the last test replaces app while keeping the device.
class ViewVars : public support::HeadlessDevice {};

TEST_F(ViewVars, AWidgetThatListensBeforeAnyWriterSeesTheStartingValues) {
    ViewCommonVars& vars = ViewCommonVars::Current();
    EXPECT_EQ(&vars, &ViewCommonVars::Current());

    std::vector<std::string> seen;
    // The true after the delegate asks for a call at once with the current value. That is how seen
    // fills up although nothing is written, in the order the listeners are added.
    vars.CurrentLocationId.AddListener(
        engine::Delegate<void(const std::optional<std::string>&)>::Unowned(
            [&](const std::optional<std::string>& id) { seen.push_back(id.value_or("none")); }),
        true);
    vars.FreeEnergyLeft.AddListener(
        engine::Delegate<void(std::int32_t)>::Unowned([&](std::int32_t v) { seen.push_back(std::to_string(v)); }), true);
    vars.IsRewardedVideoAvailable.AddListener(
        engine::Delegate<void(bool)>::Unowned([&](bool v) { seen.push_back(v ? "true" : "false"); }), true);
    // The list is dereferenced unchecked, so the variable must hold an empty list from the start
    // rather than a null pointer.
    vars.CurrentTasks.AddListener(
        engine::Delegate<void(const engine::Shared<std::vector<engine::Shared<QuestViewOrigin>>>&)>::Unowned(
            [&](const auto& list) { seen.push_back("tasks " + std::to_string(list->size())); }),
        true);
    EXPECT_EQ(seen, (std::vector<std::string>{"none", "0", "false", "tasks 0"}));
    EXPECT_EQ(vars.CurrentLocationType.Value(), LocationType::Regular);
    EXPECT_EQ(vars.CurrentQuestsProgress.Value()->TargetValue, 0.0f);
    EXPECT_FALSE(vars.SelectedUpgradeView.Value());
    EXPECT_EQ(vars.Currencies.Count(), 0u);
}

TEST_F(ViewVars, AnUnchangedValueTellsNobodyAndAListChangedInPlaceOnlyThroughForceEvent) {
    ViewCommonVars& vars = ViewCommonVars::Current();
    int calls = 0;
    // Added without the immediate call, so the counter stays at 0 until the first change.
    vars.FreeLivingPlaces.AddListener(engine::Delegate<void(std::int32_t)>::Unowned([&](std::int32_t) { ++calls; }));
    vars.ActiveManagerOffers.AddListener(
        engine::Delegate<void(const engine::Shared<std::vector<ManagerOfferType>>&)>::Unowned([&](const auto&) { ++calls; }));

    vars.FreeLivingPlaces = 3;
    vars.FreeLivingPlaces = 3;
    EXPECT_EQ(calls, 1);
    // This goes through the pointer and past the variable, so no listener hears of it. Assigning
    // the same pointer back counts as unchanged too, even though the list has grown.
    vars.ActiveManagerOffers.Value()->push_back(ManagerOfferType::AdsOff);
    vars.ActiveManagerOffers = vars.ActiveManagerOffers.Value();  // the same list again
    EXPECT_EQ(calls, 1);
    vars.ActiveManagerOffers.ForceEvent();
    EXPECT_EQ(calls, 2);
}

TEST_F(ViewVars, PerLocationFlagsAreMadeOnFirstUseAndKeptAfterwards) {
    ViewCommonVars& vars = ViewCommonVars::Current();
    EventVariable<bool>& first = vars.PeriodicRewardActive("Location1");
    EXPECT_FALSE(first.Value());
    // Assigns through the reference into the stored variable, so a later lookup by the same name
    // sees true.
    first = true;
    EXPECT_EQ(&vars.PeriodicRewardActive("Location1"), &first);
    EXPECT_TRUE(vars.PeriodicRewardActive("Location1").Value());
    EXPECT_FALSE(vars.PeriodicRewardActive("Location2").Value());
    vars.DailyBoostTimeLeft("DailyIncomeGroupId") = std::string("1h 20m");
    // The accessor and the public dictionary share one entry, so a value set through one is read
    // through the other.
    EXPECT_EQ(vars.DailyBoostTimeLeftDictionary.at("DailyIncomeGroupId")->Value(), "1h 20m");
}

TEST_F(ViewVars, EachApplicationHasItsOwnRecord) {
    ViewCommonVars::Current().FreeEnergyLeft = 5;
    // The old record goes with its application. References taken from it earlier would dangle, so
    // Current is asked again below.
    app.reset();
    app = std::make_unique<engine::Application>(sim.Device);
    EXPECT_EQ(ViewCommonVars::Current().FreeEnergyLeft.Value(), 0);
}

}  // namespace
}  // namespace Tessarn
