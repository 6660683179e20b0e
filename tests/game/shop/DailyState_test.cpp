/*
 * Checks how the daily bonus, the daily income boost and the free social rewards follow the
 * player's saved progress. The first two tests call static day rules with fixed dates and need no
 * running services. The others use a fixture that writes settings, starts the services and
 * publishes the loaded progress. They then edit that same progress object and read the outcome
 * from it, from the services and from the shared view variables. After editing a claim or purchase
 * time, a test calls Load again so that the services work from the new value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "game/analytics/outlets/FacebookService.h"
#include "game/device/rating/AppRatingService.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTime.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/shop/daily/DailyBonusService.h"
#include "game/shop/daily/DailyIncomeBoostService.h"
#include "game/shop/daily/ShopFreeItemsService.h"
#include "support/AssetFolder.h"
#include "support/LocationServices.h"

namespace {

using namespace Tessarn;
using support::MakeService;

// The dereference needs FromCivil to yield a value, so callers pass real calendar dates and times.
DateTime At(int year, int month, int day, int hour, int minute) {
    return *DateTime::FromCivil(year, month, day, hour, minute);
}

// What counts is the calendar date of the claim, not the hours since. One minute is enough from
// 23:59 to 00:00, while the 23 hours 58 minutes from 00:01 to 23:59 stay within one date and are
// not.
TEST(DailyState, DayStartsAreComparedNotTwentyFourHours) {
    const DateTime midnight = At(2030, 1, 2, 0, 0);
    struct Case {
        const char* Name;
        // Unix seconds, the unit the bonus saves; 0 stands for no claim so far.
        std::int64_t LastClaim;
        DateTime Now;
        bool Passed;
    };
    for (const Case& c : {
             Case{"never claimed", 0, midnight, true},
             Case{"23:59 yesterday, at midnight", At(2030, 1, 1, 23, 59).UnixSeconds(), midnight, true},
             Case{"00:01 today, at 23:59", At(2030, 1, 2, 0, 1).UnixSeconds(), At(2030, 1, 2, 23, 59), false},
             Case{"today, at midnight", midnight.UnixSeconds(), midnight, false},
         }) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(DailyBonusService::IsDayPassed(c.LastClaim, c.Now), c.Passed);
    }
}

// The boost remembers its purchase as the ticks of that day's midnight, not as Unix seconds like
// the bonus. A saved 0 means never bought, a saved 1 January is open again on the 2nd, and a saved
// 2 January stays closed for the rest of that day.
TEST(DailyState, TheBoostIsClosedOnItsPurchaseDayAndCountsDownToTheNextMidnight) {
    const DateTime now = At(2030, 1, 2, 21, 30);
    const std::int64_t today = now.Date().Ticks;
    EXPECT_TRUE(BaseBoostService::IsAvailableAt(0, now));
    EXPECT_TRUE(BaseBoostService::IsAvailableAt(At(2030, 1, 1, 0, 0).Ticks, now));
    EXPECT_FALSE(BaseBoostService::IsAvailableAt(today, now));
    // From 21:30 to the next midnight is 2 hours 30 minutes, hence 150 minutes of ticks.
    EXPECT_EQ(BaseBoostService::TimeLeft(today, now).Ticks, 150 * TimeSpan::TicksPerMinute);
    // A damaged save's huge day never overflows into a negative wait.
    EXPECT_GT(BaseBoostService::TimeLeft(INT64_MAX, now).Ticks, 0);
}

// The services under test together with the progress services that hold the state they read and
// write. Storage must be among them, because the fixture's Load and Progress dereference it.
const ServiceRegistration kServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
    {"GameTimeService", {.Priority = 1100}, &MakeService<GameTimeService>},
    {"GameStatisticService", {.Priority = 900}, &MakeGameStatisticService},
    {"FacebookService", {}, &MakeService<FacebookService>},
    {"AppRatingService", {}, &MakeService<AppRatingService>},
    {"DailyIncomeBoostService", {}, &MakeService<DailyIncomeBoostService>},
    {"DailyBonusService", {}, &MakeService<DailyBonusService>},
    {"ProgressStorageService", {}, &MakeProgressStorageService},
    {"ShopFreeItemsService", {.Priority = -200}, &MakeService<ShopFreeItemsService>},
};

class DailyServices : public ::testing::Test {
protected:
    // The asset files are written before the services start, so the economy is already in place
    // when they read it. JoinDiscordReward is given as 25 and JoinFacebookReward is left out on
    // purpose, which lets the first-run test cover both a found and a missing constant.
    void SetUp() override {
        assets.Write("SettingsLinker.json", R"({"Gameplay": {"StartModule": "Intro"}})");
        assets.Write("GroupA/GlobalEconomy.json",
                     R"({"GameConstants": [{"id": "JoinDiscordReward", "value": "25"}]})");
        app = support::StartLocationServices(sim, assets.Root(), kServices);
        auto& badges = *Get::ViewVars().UINotifications.Value();
        // Start from a cleared badge, so that a true value seen later must have been set after
        // this point.
        badges[UINotificationType::NewDailyGems] = false;
        Load();
    }

    // Publishes the stored progress as if it had just been loaded, and the services derive their
    // offers, badges and countdowns from it. It hands over the stored object itself, so edits made
    // through Progress beforehand are part of what they see.
    void Load() {
        EventBuses::Current().Service.Publish(EventProgressLoaded{.Progress = Storage().ProgressData()});
    }
    ProgressStorageService& Storage() { return *Get::Service<ProgressStorageService>(); }
    PlayerProgressData& Progress() { return *Storage().ProgressData(); }

    // Members are destroyed in reverse order, so the application goes first, while the simulated
    // platform and the asset folder it was started with still exist.
    support::AssetFolder assets;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
};

TEST_F(DailyServices, AFirstRunListsBothSocialRewardsUnclaimedAndOffersTheDailyGems) {
    const auto& items = *Get::ViewVars().FreeShopItems.Value();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->StoreId, "JoinFacebookReward");
    EXPECT_EQ(items[1]->StoreId, "JoinDiscordReward");
    // The reward is the constant named like the key; a missing constant gives 0.
    EXPECT_EQ(items[0]->Reward.CurrencyRewards.at(0)->Amount(), 0);
    EXPECT_EQ(items[1]->Reward.CurrencyRewards.at(0)->Amount(), 25);
    EXPECT_EQ(items[1]->Description, "Shop_JoinDiscordReward");
    EXPECT_EQ(Progress().ShopFreeItems.at("JoinFacebookReward"), RewardItemState::NotClaimed);
    EXPECT_EQ(Progress().ShopFreeItems.at("JoinDiscordReward"), RewardItemState::NotClaimed);
    // The boost's entry exists with 0 after the first load, the value that means never bought,
    // which is why it is available below.
    EXPECT_EQ(Progress().ActionEventUnixTime.at("DailyIncomeGroupId"), 0);
    EXPECT_TRUE(Get::Service<DailyBonusService>()->CanOffer());
    EXPECT_TRUE(Get::ViewVars().DailyBonusOfferAvailable.Value());
    EXPECT_TRUE(Get::ViewVars().UINotifications.Value()->at(UINotificationType::NewDailyGems));
    EXPECT_TRUE(Get::Service<DailyIncomeBoostService>()->IsAvailable());
}

// Puts a claim and a purchase of the current day into the save, each in its own unit: Unix seconds
// for the bonus, midnight ticks for the boost. Mixing them up would compare values of very
// different scale.
TEST_F(DailyServices, AClaimTodayWithdrawsTheOfferAndABoughtBoostCountsDown) {
    const DateTime now = NetworkTimeHelper::GetTime(false);
    Progress().ActionEventUnixTime["DailyBonusOfferKey"] = now.UnixSeconds();
    Progress().ActionEventUnixTime["DailyIncomeGroupId"] = now.Date().Ticks;
    Load();
    EXPECT_FALSE(Get::Service<DailyBonusService>()->CanOffer());
    // The badge was raised by the load in SetUp, so this also proves that a load can take it down
    // again.
    EXPECT_FALSE(Get::ViewVars().UINotifications.Value()->at(UINotificationType::NewDailyGems));
    auto* boost = Get::Service<DailyIncomeBoostService>();
    EXPECT_FALSE(boost->IsAvailable());
    EXPECT_TRUE(boost->UpdateCountdown());
    EXPECT_FALSE(Get::ViewVars().DailyBoostTimeLeftDictionary.at("DailyIncomeGroupId")->Value().empty());
}

TEST_F(DailyServices, JoiningTheChatFromTheSettingsOrSigningInMakesTheRewardClaimableButNeverUnclaimsOne) {
    auto& rating = *Get::Service<AppRatingService>();
    // The flag tells where the call came from: false leaves the reward as it is, true makes an
    // unclaimed one claimable.
    rating.JoinDiscord(false);
    EXPECT_EQ(Progress().ShopFreeItems.at("JoinDiscordReward"), RewardItemState::NotClaimed);
    rating.JoinDiscord(true);
    EXPECT_EQ(Progress().ShopFreeItems.at("JoinDiscordReward"), RewardItemState::CanClaim);

    // Writes the claimed state straight into the save, to show that a second join does not move it
    // back to CanClaim and pay out again.
    Progress().ShopFreeItems["JoinDiscordReward"] = RewardItemState::IsClaimed;
    rating.JoinDiscord(true);
    EXPECT_EQ(Progress().ShopFreeItems.at("JoinDiscordReward"), RewardItemState::IsClaimed);
    // The social reward needs the player signed in, not just a notice; a logout takes nothing back.
    auto& network = *Get::Service<FacebookService>();
    // Raises the notice alone, with nobody signed in, so the reward must stay unclaimed.
    network.LoginStatusChanged.Invoke();
    EXPECT_EQ(Progress().ShopFreeItems.at("JoinFacebookReward"), RewardItemState::NotClaimed);
    network.AuthCallback(true);
    EXPECT_EQ(Progress().ShopFreeItems.at("JoinFacebookReward"), RewardItemState::CanClaim);
    network.LogoutFromFacebook();
    EXPECT_EQ(Progress().ShopFreeItems.at("JoinFacebookReward"), RewardItemState::CanClaim);
    Progress().ShopFreeItems["JoinFacebookReward"] = RewardItemState::IsClaimed;
    network.AuthCallback(true);
    EXPECT_EQ(Progress().ShopFreeItems.at("JoinFacebookReward"), RewardItemState::IsClaimed);
}

}  // namespace
