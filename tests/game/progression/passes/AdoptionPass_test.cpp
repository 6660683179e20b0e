/*
 * Drives a timed reward pass through its life: started by an adoption count, advanced by further
 * adoptions, bought, claimed by milestone and closed by the clock. Tests publish adoption and
 * claim events, move the simulated clock and read the service, the wallet and the event counters.
 * Progress counts adoptions after the start, so the total of 10 is progress 0. The last test skips
 * the start and loads a saved pass that has already run out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "game/characters/pets/PetEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/passes/AdoptionPassEvents.h"
#include "game/progression/passes/AdoptionPassService.h"
#include "platform/simulated/SimClock.h"
#include "support/AssetFolder.h"
#include "support/LocationServices.h"

namespace {

using namespace Tessarn;
using support::MakeService;

const ServiceRegistration kServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
    {"GameTimeService", {.Priority = 1100}, &MakeService<GameTimeService>},
    {"CurrencySystem", {.Priority = 200}, &MakeService<CurrencySystem>},
    {"AdoptionPassService", {}, &MakeService<AdoptionPassService>},
    {"ProgressStorageService", {}, &MakeProgressStorageService},
};

// A pass that starts at the 10th adoption and runs an hour: 4 gems at 3 adoptions, 6 at 5, and a
// coin milestone that the pass never pays.
constexpr const char* kEconomy = R"({"AdoptionPassesList": [
    {"PassId": 1, "StartConditionType": "DaysPlayed", "StartConditionValue": 0, "PassDuration": 60, "Milestones": []},
    {"PassId": 7, "StartConditionType": "AdoptedPetsCount", "StartConditionValue": 10, "PassDuration": 60,
     "PassDiscountValue": 5, "Milestones": [
        {"MilestoneId": 1, "MilestoneGoal": 3, "Rewards": {"CR": [{"_type": 1, "_amount": 4}]}},
        {"MilestoneId": 2, "MilestoneGoal": 5, "Rewards": {"CR": [{"_type": 1, "_amount": 6}]}},
        {"MilestoneId": 3, "MilestoneGoal": 5, "Rewards": {"CR": [{"_type": 0, "_amount": 100}]}}]}]})";

class AdoptionPass : public ::testing::Test {
protected:
    // Both files are written before the services start over the folder, and the service pointers
    // are fetched only afterwards. The handlers then count start and stop events and collect the
    // ids of paid milestones.
    void SetUp() override {
        assets.Write("SettingsLinker.json", R"({"Gameplay": {"StartModule": "Intro"}})");
        assets.Write("GroupA/GlobalEconomy.json", kEconomy);
        app = support::StartLocationServices(sim, assets.Root(), kServices);
        pass = Get::Service<AdoptionPassService>();
        wallet = Get::Service<CurrencySystem>();
        clock = Get::Service<GameTimeService>();
        clock->ApplyLoadedProgress(9, 0);
        auto& bus = EventBuses::Current().Service;
        // Unowned delegates do not track the fixture they capture, so it has to outlive whatever
        // is published on the bus.
        bus.Subscribe<EventStartOfferingAdoptionPass>(
            engine::Delegate<void(const EventStartOfferingAdoptionPass&)>::Unowned([this](const auto&) { ++starts; }));
        bus.Subscribe<EventStopOfferingAdoptionPass>(
            engine::Delegate<void(const EventStopOfferingAdoptionPass&)>::Unowned([this](const auto&) { ++stops; }));
        bus.Subscribe<EventPassRewardClaimed>(engine::Delegate<void(const EventPassRewardClaimed&)>::Unowned(
            [this](const EventPassRewardClaimed& e) { paid.push_back(e.MilestoneId); }));
    }

    void Adopt(int times) {
        // One event stands for one adoption, so the service is told of each step and cannot jump
        // over a goal.
        for (int i = 0; i < times; ++i) EventBuses::Current().Service.Publish(EventPetAdopted{});
    }
    static void AskClaim(int milestone) { ViewEventBus::Publish(EventPassAskClaimReward{.MilestoneId = milestone}); }
    // Gives the live progress record, not a copy, so a test can also write a saved state through
    // it.
    PlayerProgressData& Progress() { return *Get::Service<ProgressStorageService>()->ProgressData(); }
    float Gems() const { return wallet->GetCurrency(CurrencyType::Hard); }
    /// Moves the device's clock and lets the game see one real second.
    void Wait(int seconds) {
        sim.Clock->Advance(seconds);
        clock->Update(1.0f, 0.0f);
    }

    support::AssetFolder assets;
    platform::simulated::Simulated sim;
    // The application comes after sim in the class, so it is destroyed first. The service pointers
    // below it are fetched from the running services and not owned here.
    std::unique_ptr<engine::Application> app;
    AdoptionPassService* pass = nullptr;
    CurrencySystem* wallet = nullptr;
    GameTimeService* clock = nullptr;
    int starts = 0;
    int stops = 0;
    std::vector<int> paid;
};

TEST_F(AdoptionPass, TheTenthAdoptionStartsTheHourLongPassAtProgressZero) {
    Adopt(9);
    // Nine adoptions are one short. The first entry of the economy, whose start value is 0, has
    // not begun a pass either.
    EXPECT_FALSE(pass->ActivePass());
    const std::int32_t now = DateTimeUtils::GetCurrentTime();
    Adopt(1);
    ASSERT_TRUE(pass->ActivePass());
    EXPECT_EQ(pass->ActivePass()->PassId, 7);
    // PassDuration is in minutes: 60 * 60 = 3600 seconds after the moment of the tenth adoption.
    EXPECT_EQ(pass->ActivePass()->FinishTime, now + 3600);
    EXPECT_EQ(pass->AdoptionPassProgress(), 0);
    // The sum is 4 + 6 + 100, so it includes the coin milestone although that one is never paid.
    EXPECT_EQ(pass->MilestoneRewardsSum(), 110);
    EXPECT_TRUE(Get::ViewVars().IsAdoptionPassActive.Value());
    EXPECT_EQ(starts, 1);

    // 12 adoptions are progress 2, still under the first goal of 3.
    Adopt(2);
    EXPECT_EQ(pass->ReadyForClaimRewardsCount(), 0);
    Adopt(1);
    EXPECT_EQ(pass->ReadyForClaimRewardsCount(), 1) << "goal 3 is reached at the 13th adoption";
}

TEST_F(AdoptionPass, OnlyABoughtPassPaysAReachedMilestoneAndOnlyOnce) {
    // 13 - 10 gives progress 3, which reaches milestone 1 but not the goal of 5.
    Adopt(13);
    AskClaim(1);
    EXPECT_TRUE(paid.empty()) << "a pass not bought pays nothing";
    pass->MarkPurchased();
    AskClaim(2);  // not reached yet
    AskClaim(99);  // no such milestone
    AskClaim(1);
    // The second request for the same milestone must pay nothing: one id in the list and 4 gems.
    AskClaim(1);
    EXPECT_EQ(paid, (std::vector<int>{1}));
    EXPECT_EQ(Gems(), 4.0f);
    // A claimed milestone no longer counts as ready.
    EXPECT_EQ(pass->ReadyForClaimRewardsCount(), 0);
}

TEST_F(AdoptionPass, ItsEndPaysWhatABoughtPassReachedClosesItAndAdoptionsStillCount) {
    // Progress 5 reaches both gem goals. Only the first is claimed by hand, which leaves the
    // second for the end of the pass.
    Adopt(15);
    pass->MarkPurchased();
    AskClaim(1);
    // One second short of the 3600, so the pass must still run; the next wait brings it to 3601.
    Wait(3599);
    EXPECT_EQ(stops, 0);
    Wait(2);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(Get::ViewVars().IsAdoptionPassActive.Value());
    // Milestone 2 is paid at the end; the coin milestone never is.
    EXPECT_EQ(paid, (std::vector<int>{1, 2}));
    // 4 from the claim and 6 at the end; milestone 1 is not paid again.
    EXPECT_EQ(Gems(), 10.0f);
    // Later updates must not close the pass a second time.
    Wait(5);
    EXPECT_EQ(stops, 1);

    Adopt(1);
    EXPECT_EQ(Progress().AdoptedPetsCount, 16);
    // ActivePass still returns the finished pass, so a set value does not mean it is running. The
    // total of 16 is past the start value of 10, yet no new run begins.
    EXPECT_EQ(pass->ActivePass()->PassId, 7) << "the pass runs once per player";
}

TEST_F(AdoptionPass, APassThatEndedWhileTheGameWasClosedShowsNoButtonAndPaysOnlyWhenBought) {
    for (bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "not bought");
        paid.clear();
        // Each round gets a new model, so milestones claimed in one cannot hide a payment in the
        // other.
        auto saved = engine::MakeShared<AdoptionPassModel>();
        saved->PassId = 7;
        saved->FinishTime = DateTimeUtils::GetCurrentTime() - 10;
        saved->IsPurchased = bought;
        Progress().AdoptionPass = saved;
        // 16 is six past the start, enough for both gem goals.
        Progress().AdoptedPetsCount = 16;
        // The service takes the edited record over when this event arrives; the pass, 10 seconds
        // past its finish, is settled right then.
        EventBuses::Current().Service.Publish(EventProgressLoaded{.Progress = Get::Service<ProgressStorageService>()->ProgressData()});
        EXPECT_EQ(starts, 0);
        EXPECT_FALSE(Get::ViewVars().IsAdoptionPassActive.Value());
        EXPECT_EQ(paid, bought ? (std::vector<int>{1, 2}) : std::vector<int>{});
    }
}

}  // namespace
