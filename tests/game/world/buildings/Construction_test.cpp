/*
 * Checks everything that takes real time in a building: level-ups, purchases and researches, from
 * the request on the view bus through payment, a slot and a saved end moment to the raised level.
 * Time is simulated: the tests move the device clock and then fire the one-second signal by hand.
 * An unload empties the slots but leaves the end moments in the record, and the next load resumes
 * or finishes from them. Most checks therefore compare four things that must agree: coins, slots,
 * the record and the messages told. The last test covers the advice on what to buy next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/buildings/BuildingLevelUpService.h"
#include "game/world/buildings/BuildingPurchaseService.h"
#include "game/world/buildings/BuildingRequestEvents.h"
#include "game/world/buildings/construction/BuildingConstructionService.h"
#include "game/world/buildings/research/BuildingResearchService.h"
#include "game/world/buildings/upgrades/BuildingUpgradeService.h"
#include "game/world/buildings/upgrades/CheapUpgradeCalculationService.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/buildings/widgets/UpgradeProgressView.h"
#include "platform/simulated/SimClock.h"
#include "support/BuildingsFixture.h"

using namespace Tessarn;

namespace {

// Copies the shared building services and appends those for timed work, so these tests run on the
// same base as the plain registry tests.
std::vector<ServiceRegistration> ConstructionServices() {
    std::vector<ServiceRegistration> services(std::begin(support::kBuildingServices), std::end(support::kBuildingServices));
    services.push_back({"BuildingConstructionService", {}, &support::MakeService<BuildingConstructionService>});
    services.push_back({"BuildingLevelUpService", {}, &support::MakeService<BuildingLevelUpService>});
    services.push_back({"BuildingPurchaseService", {}, &support::MakeService<BuildingPurchaseService>});
    services.push_back({"BuildingResearchService", {}, &support::MakeService<BuildingResearchService>});
    services.push_back({"BuildingUpgradeService", {}, &support::MakeService<BuildingUpgradeService>});
    services.push_back({"CheapUpgradeCalculationService", {}, &support::MakeService<CheapUpgradeCalculationService>});
    return services;
}

/// The "Yard" with its constructions running on the simulated device clock.
class Construction : public support::BuildingsFixture {
protected:
    Construction() {
        // Restarted with the construction services as well.
        app.reset();
        // Built once and kept for the whole run, so the list outlives each app started from it.
        static const auto services = ConstructionServices();
        app = support::StartLocationServices(sim, assets.Root(), services);
        // Fetched again because the pointers set by the base fixture belonged to the app that was
        // just reset.
        loader = Get::Service<LocationLoadService>();
        buildings = Get::Service<BuildingsSystem>();
        wallet = Get::Service<CurrencySystem>();
        construction = Get::Service<BuildingConstructionService>();
        EventBuses::Current().Service.Subscribe<EventRequestNotEnoughCurrency>(
            engine::Delegate<void(const EventRequestNotEnoughCurrency&)>::Unowned(
                [this](const EventRequestNotEnoughCurrency& e) { shortages.push_back(e); }));
        EventBuses::Current().View.Subscribe<EventBuildingConstructionFinished>(
            engine::Delegate<void(const EventBuildingConstructionFinished&)>::Unowned(
                [this](const EventBuildingConstructionFinished& e) { finished.push_back(e.BuildingId); }));
        Record<EventBuildingPurchased>("purchased");
    }

    // Requests go over the view bus, as a menu would send them, so the services' own checks for
    // price and slot are part of what is tested.
    void TryLevelUp(const std::string& id) { ViewEventBus::Publish(EventRequestTryingBuildingLevelUp{.BuildingId = id}); }
    void Buy(const std::string& economyId) { ViewEventBus::Publish(EventRequestPurchaseBuilding{.EconomyId = economyId}); }
    /// Moves the device clock on and lets one real second pass.
    void Pass(double seconds) {
        // The clock has to move before the signal, since the handlers read it to find the time
        // left. One signal is fired however far the clock moves: Pass(59) brings 60 seconds down
        // to 1 in a single step, which a count of signals could not do.
        sim.Clock->Advance(seconds);
        Get::Service<GameTimeService>()->OnRealTimeSecond.Invoke(TimeSpan{});
    }
    // Reads the saved record, not the running slot, so it also works while the location is
    // unloaded. Zero means that no construction is under way.
    std::int32_t EndMoment(const std::string& id) const { return record->Buildings.at(id)->UpgradeEndUnixTime; }
    std::int32_t SecondsLeft(const std::string& id) const { return Find(id)->GetViewOrigin()->ConstructionTimeLeft(); }

    BuildingConstructionService* construction = nullptr;
    std::vector<EventRequestNotEnoughCurrency> shortages;
    std::vector<std::string> finished;
};

// The next level costs 100 and takes 60 seconds. Coins leave at the start, the level rises at the
// end, and in between the building stays at level 1 in the constructing state. At the end the
// state, the saved moment, the view origin and the slot must all be released together.
TEST_F(Construction, ALevelUpIsPaidTimedOnTheDeviceClockAndRaisesTheLevelOnceAtItsEnd) {
    SetCoins(1000);
    Load();
    TryLevelUp("Reception");
    auto reception = Find("Reception");
    EXPECT_FLOAT_EQ(Coins(), 900);
    EXPECT_EQ(reception->State(), BuildingState::Constructing);
    EXPECT_EQ(reception->Level(), 1);
    EXPECT_EQ(EndMoment("Reception"), DateTimeUtils::GetCurrentTime() + 60);
    EXPECT_EQ(SecondsLeft("Reception"), 60);

    Pass(59);
    EXPECT_EQ(SecondsLeft("Reception"), 1);
    EXPECT_EQ(reception->Level(), 1);
    EXPECT_TRUE(finished.empty());

    Pass(1);
    EXPECT_EQ(reception->Level(), 2);
    EXPECT_EQ(reception->State(), BuildingState::Open);
    EXPECT_EQ(EndMoment("Reception"), 0);
    EXPECT_FALSE(reception->GetViewOrigin()->IsBuildingUnderConstruction());
    EXPECT_TRUE(construction->Slots().AllSlotsFree());
    // A further second past the end must not finish the building a second time, so the list still
    // holds one entry.
    Pass(1);
    EXPECT_EQ(finished, (std::vector<std::string>{"Reception"}));
    EXPECT_FLOAT_EQ(Coins(), 900);
}

// With 40 coins against a price of 100, the shortage names 60. At the top level there is no next
// price, so nothing is reported as lacking even though the request is refused. In both cases the
// coins, the saved moment and the slots stay untouched.
TEST_F(Construction, ARefusedRequestSpendsAndStartsNothing) {
    struct Case {
        const char* Name;
        float Coins;
        const char* Building;
        std::int32_t Lacking;  // -1: no shortage told
    };
    const Case cases[] = {
        {"too few coins: the coins lacking of the next level", 40, "Reception", 60},
        {"the top level", 1000, "Energy", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        shortages.clear();
        SetCoins(c.Coins);
        Load();
        TryLevelUp(c.Building);
        EXPECT_FLOAT_EQ(Coins(), c.Coins);
        EXPECT_EQ(EndMoment(c.Building), 0);
        EXPECT_TRUE(construction->Slots().AllSlotsFree());
        // Stops the test on a wrong count, because the checks below read the first element.
        ASSERT_EQ(shortages.size(), c.Lacking < 0 ? 0u : 1u);
        if (c.Lacking >= 0) {
            EXPECT_EQ(shortages[0].CurrencyType, CurrencyType::Soft);
            EXPECT_EQ(shortages[0].CurrencyLacking, c.Lacking);
            // The source is built from the building id, "_levelup_" and the level asked for, not
            // the present one: the reception at level 1 gives "Reception_levelup_2".
            EXPECT_EQ(shortages[0].Source, std::string(c.Building) + "_levelup_2");
        }
        loader->UnloadLocation();
    }
}

// Follows the coins to tell which requests went through: 5000 - 100 for the reception gives 4900,
// the refused requests leave that as it is, and 500 for the management gives 4400.
TEST_F(Construction, ABusySlotOrARunningConstructionIsNeverStartedAgain) {
    SetCoins(5000);
    Load();
    TryLevelUp("Reception");
    TryLevelUp("Management");  // the only slot is busy
    EXPECT_EQ(EndMoment("Management"), 0);
    EXPECT_FLOAT_EQ(Coins(), 4900);

    // A second slot from the owned offer, and the same building asked for again.
    Get::ViewVars().ActiveManagerOffers.SetValue(engine::MakeShared<std::vector<ManagerOfferType>>(
        std::vector<ManagerOfferType>{ManagerOfferType::ExtraConstruction}));
    ASSERT_EQ(construction->Slots().Slots.size(), 2u);
    // A slot is free by now, so a lack of slots cannot be what refuses this call; the reception's
    // own running construction has to.
    buildings->TryLevelUpBuilding("Reception");
    EXPECT_FLOAT_EQ(Coins(), 4900);
    TryLevelUp("Management");
    EXPECT_FLOAT_EQ(Coins(), 4400);
    EXPECT_EQ(construction->Slots().TakenSlots().size(), 2u);

    // A finish with no slot for the building does nothing.
    construction->DoUpgradeBuilding("Vault");
    EXPECT_EQ(Find("Vault")->Level(), 1);
    // Takes back the offer that was set through the shared view variables.
    Get::ViewVars().ActiveManagerOffers.SetValue(engine::MakeShared<std::vector<ManagerOfferType>>());
}

// The canteen costs 150, taken once: 1000 - 150 = 850 after both requests. Unlike a grant, a
// purchase leaves the building at level 0 for its 30 seconds, and the purchase event waits for the
// end.
TEST_F(Construction, APurchaseBuildsTheFirstClosedBuildingOnceAndTellsOfItAtTheEnd) {
    SetCoins(1000);
    Load();
    Buy("Y_Canteen");
    Buy("Y_Canteen");  // now under construction, not closed: not bought again
    auto canteen = Find("Canteen");
    EXPECT_FLOAT_EQ(Coins(), 850);
    EXPECT_EQ(canteen->State(), BuildingState::Constructing);
    EXPECT_EQ(canteen->Level(), 0);
    EXPECT_TRUE(events.empty());
    // The developer's "buy all" leaves a building being bought to its construction.
    buildings->BuyAllBuildings();
    EXPECT_EQ(canteen->Level(), 0);
    Pass(30);
    EXPECT_EQ(canteen->Level(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"purchased"}));
}

TEST_F(Construction, AProgressBlockFollowsTheSlotsTimeUntilItLetsGoAndTheSlotEndsItsListeners) {
    SetCoins(1000);
    Load();
    TryLevelUp("Reception");
    // The canteen's view merely hosts the component; the block follows the reception's
    // construction by id.
    auto& progress = buildings->GetBuildingViewById("Canteen")->Owner().AddComponent<UpgradeProgressView>();
    progress.SetRequirements(60, 0);
    progress.SubscribeOnBuildingTimer("Reception", 60);
    Pass(1);
    EXPECT_EQ(progress.State(), UpgradeProgressState::InProgress) << "the slot's second reached it";

    progress.UnsubscribeAll();
    // Puts the block back to showing requirements. If it were still listening, the next second
    // would turn it to in progress again.
    progress.SetRequirements(60, 0);
    Pass(1);
    EXPECT_EQ(progress.State(), UpgradeProgressState::ShowRequirements);

    // Following a building with no slot, or one whose slot ended meanwhile, only keeps the id.
    progress.SubscribeConstruction("Vault");
    progress.SubscribeConstruction("Reception");
    // Takes the construction past its 60 seconds while the block still follows it. Letting go
    // afterwards must cope with a slot that no longer exists and still clear the id.
    Pass(60);
    progress.UnsubscribeConstruction();
    EXPECT_FALSE(progress.SubscribedBuildingId());
}

// The reception's request is refused for want of a slot, so the canteen's 150 is the one payment
// in the whole test. The saved end moment alone carries the construction over the unload: 30
// seconds less the 10 spent away leave 20.
TEST_F(Construction, AConstructionLeftByTheLocationResumesOrFinishesOnceOnItsNextLoad) {
    SetCoins(1000);
    Load();
    Buy("Y_Canteen");
    TryLevelUp("Reception");  // the slot is busy with the canteen
    loader->UnloadLocation();
    EXPECT_TRUE(construction->Slots().AllSlotsFree());

    // Back before the end: the rest of the time, no second payment.
    sim.Clock->Advance(10);
    Load();
    EXPECT_EQ(SecondsLeft("Canteen"), 20);
    EXPECT_EQ(Find("Canteen")->State(), BuildingState::Constructing);
    EXPECT_FLOAT_EQ(Coins(), 850);

    // Back after the end: built once, during the load, and never again.
    loader->UnloadLocation();
    sim.Clock->Advance(600);
    Pass(1);  // the unloaded location's construction does not finish on its own
    EXPECT_TRUE(finished.empty());
    Load();
    EXPECT_EQ(Find("Canteen")->Level(), 1);
    EXPECT_EQ(Find("Canteen")->State(), BuildingState::Open);
    EXPECT_EQ(EndMoment("Canteen"), 0);
    // Finishing must also clear the saved end moment. If it stayed in the record, this second load
    // would find it expired and finish the canteen again.
    Reload();
    Pass(1);
    EXPECT_EQ(Find("Canteen")->Level(), 1);
    EXPECT_EQ(finished, (std::vector<std::string>{"Canteen"}));
    EXPECT_EQ(events, (std::vector<std::string>{"purchased"}));
    EXPECT_FLOAT_EQ(Coins(), 850);
}

// Without the cap, a moment 100000 seconds too late would keep the building closed for more than a
// day; the load brings it back to the level's own 60.
TEST_F(Construction, AResumedTimeIsCappedAtTheLevelsTimeAndZeroSecondsLeftIsStillUnderConstruction) {
    SetCoins(1000);
    Load();
    TryLevelUp("Reception");
    loader->UnloadLocation();
    // A save whose end moment lies far beyond the level's own time (a clock moved back).
    record->Buildings.at("Reception")->UpgradeEndUnixTime += 100000;
    Load();
    EXPECT_EQ(SecondsLeft("Reception"), 60);

    auto origin = Find("Reception")->GetViewOrigin();
    // The timer's value alone does not say whether something is being built: 0 is the last moment
    // of a construction, not the lack of one.
    origin->ConstructionTimer.SetValue(0);
    EXPECT_TRUE(origin->IsBuildingUnderConstruction());
}

class Research : public Construction {
protected:
    // Runs after the base constructor, which has already restarted the app with the research
    // service registered.
    Research() {
        research = Get::Service<BuildingResearchService>();
        EventBuses::Current().View.Subscribe<EventBuildingResearchFinished>(
            engine::Delegate<void(const EventBuildingResearchFinished&)>::Unowned(
                [this](const EventBuildingResearchFinished& e) { researched.push_back(e.ResearchId); }));
    }
    void TryUpgrade(const std::string& building, const std::string& upgrade) {
        ViewEventBus::Publish(EventRequestTryingBuildingUpgrade{.BuildingId = building, .UpgradeId = upgrade});
    }
    // A research without an entry counts as 0, the same answer as for one that has ended, so
    // callers need not tell the two apart.
    std::int32_t ResearchEnd() const {
        const auto& ends = record->Buildings.at("Management")->ResearchesEndUnixTime;
        auto found = ends.find(kResearch);
        return found == ends.end() ? 0 : found->second;
    }
    // The level is stored as an upgrade of the management building under the research's own id,
    // which is why one constant serves both look-ups.
    std::int32_t ResearchLevel() const { return Find("Management")->GetUpgradeLevel(kResearch); }

    static constexpr const char* kResearch = "Research_Canteen";
    BuildingResearchService* research = nullptr;
    std::vector<std::string> researched;
};

// The research costs 300 and takes 60 seconds. Its level stays 0 until the end, so code that
// depends on the level must not treat a paid research as done.
TEST_F(Research, AResearchIsPaidOnceTakesEffectAtItsEndAndIsNotBoughtAgainWhileItRuns) {
    SetCoins(1000);
    Load();
    TryUpgrade("Management", kResearch);
    EXPECT_FLOAT_EQ(Coins(), 700);
    EXPECT_EQ(ResearchEnd(), DateTimeUtils::GetCurrentTime() + 60);
    EXPECT_EQ(ResearchLevel(), 0);
    EXPECT_TRUE(research->IsResearchInProgress(kResearch));
    ASSERT_EQ(research->AllResearchArgs().size(), 1u);
    EXPECT_EQ(research->AllResearchArgs()[0].Timer->Value(), 60);

    // Asked again while it runs: its skip is offered instead, even without the coins of the next level.
    SetCoins(0);
    shortages.clear();
    TryUpgrade("Management", kResearch);
    EXPECT_TRUE(shortages.empty());
    EXPECT_FLOAT_EQ(Coins(), 0);

    Pass(59);
    EXPECT_EQ(ResearchLevel(), 0);
    Pass(1);
    EXPECT_EQ(ResearchLevel(), 1);
    EXPECT_EQ(ResearchEnd(), 0);
    EXPECT_FALSE(research->IsResearchInProgress(kResearch));
    Pass(1);
    EXPECT_EQ(researched, (std::vector<std::string>{kResearch}));
}

// The same rule as for constructions: the saved end moment outlives the slot. After 30 of the 60
// seconds away, 30 are left; after an hour away, the load itself finishes the research, and the
// later reload does not repeat it.
TEST_F(Research, AResearchLeftByTheLocationFinishesOnceOnItsNextLoad) {
    SetCoins(1000);
    Load();
    TryUpgrade("Management", kResearch);
    loader->UnloadLocation();
    EXPECT_TRUE(research->Slots().AllSlotsFree());
    sim.Clock->Advance(30);
    Load();
    EXPECT_EQ(research->AllResearchArgs().at(0).Timer->Value(), 30);
    loader->UnloadLocation();
    sim.Clock->Advance(3600);
    Pass(1);
    Load();
    EXPECT_EQ(ResearchLevel(), 1);
    EXPECT_EQ(ResearchEnd(), 0);
    Reload();
    Pass(1);
    EXPECT_EQ(researched, (std::vector<std::string>{kResearch}));
    EXPECT_FLOAT_EQ(Coins(), 700);
}

// The currency belongs to the next level, not to the upgrade as a whole: the bell's first level
// was paid in coins, its second asks for gems. The source is the upgrade id, an underscore and
// that next level, giving "Bell_2" and "Research_Canteen_1".
TEST_F(Research, AShortageNamesTheCurrencyOfTheUpgradesNextLevel) {
    SetCoins(1000);
    Load();
    buildings->TryUpgradeBuilding("Reception", "Bell");  // its next level is priced in gems
    SetCoins(0);
    struct Case {
        const char* Upgrade;
        CurrencyType Currency;
        std::int32_t Lacking;
        const char* Source;
    };
    const Case cases[] = {{"Bell", CurrencyType::Hard, 9, "Bell_2"}, {kResearch, CurrencyType::Soft, 300, "Research_Canteen_1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Upgrade);
        shortages.clear();
        // The conversion to a string makes this compare the text; two plain character pointers
        // would compare addresses.
        TryUpgrade(c.Upgrade == std::string("Bell") ? "Reception" : "Management", c.Upgrade);
        ASSERT_EQ(shortages.size(), 1u);
        EXPECT_EQ(shortages[0].CurrencyType, c.Currency);
        EXPECT_EQ(shortages[0].CurrencyLacking, c.Lacking);
        EXPECT_EQ(shortages[0].Source, c.Source);
    }
    EXPECT_FALSE(research->IsResearchInProgress(kResearch));
}

// The requests alternate, so hints 0 and 2 answer the general advice and hints 1 and 3 the
// shelter's, before and after everything open is fully upgraded.
TEST_F(Construction, TheAdviceIsTheCheapestCoinUpgradeThenTheCheapestBuildingToBuy) {
    std::vector<EventRequestShowHintOnBuildingUpgrade> hints;
    EventBuses::Current().View.Subscribe<EventRequestShowHintOnBuildingUpgrade>(
        engine::Delegate<void(const EventRequestShowHintOnBuildingUpgrade&)>::Unowned(
            [&hints](const EventRequestShowHintOnBuildingUpgrade& e) { hints.push_back(e); }));
    Load();
    // The desk's next level (50) beats the office's kennels (100); the bell mixes in gems and the
    // parking's gate (5) has no menu to show it in, so neither is ever advised.
    ViewEventBus::Publish(EventRequestShowCheapUpgrade{});
    ViewEventBus::Publish(EventRequestShowShelterExpandUpgrade{});
    // Raises what is already open and leaves the canteen closed, so buying it becomes the one
    // piece of advice left.
    buildings->FullyUpgradeAllBuildings();
    ViewEventBus::Publish(EventRequestShowCheapUpgrade{});
    ViewEventBus::Publish(EventRequestShowShelterExpandUpgrade{});
    // A request with nothing to advise is still answered, with an empty upgrade id, so four
    // requests must give four hints.
    ASSERT_EQ(hints.size(), 4u);
    EXPECT_EQ(hints[0].BuildingId, "Reception");
    EXPECT_EQ(hints[0].UpgradeId, "Desk");
    EXPECT_EQ(hints[0].HintElementType, HintClickElementType::BuyUpgrade);
    EXPECT_EQ(hints[0].HintElementPostfix, "Service");
    EXPECT_EQ(hints[1].BuildingId, "Management");
    EXPECT_EQ(hints[1].UpgradeId, "Kennels");
    // Everything open is complete: the closed canteen, by its economy id; the office has nothing left to raise.
    EXPECT_EQ(hints[2].HintElementType, HintClickElementType::BuyBuilding);
    EXPECT_EQ(hints[2].HintElementPostfix, "Y_Canteen");
    EXPECT_TRUE(hints[2].BuildingId.empty());
    EXPECT_TRUE(hints[3].UpgradeId.empty());
}

}  // namespace
