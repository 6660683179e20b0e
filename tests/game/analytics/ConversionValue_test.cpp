/*
 * Publishes rewarded-video results and shop purchases on the service event bus and checks which
 * conversion bits build up in the general statistic. The fixture installs a service locator with
 * two services on a simulated device without graphics. VideoEnded and Bought send the events, and
 * the tests then read the bits and the spend total back from the statistic or ask IDFACallService.
 * Bits and spending add up within a test, so the order of calls is part of what each one expects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "game/ads/video/AdsEvents.h"
#include "game/analytics/consent/IDFACallService.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/framework/events/EventBuses.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/GameStatisticService.h"
#include "game/shop/catalogue/IAPItemInfo.h"
#include "game/shop/catalogue/IapEvents.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using Tessarn::ConversionEvent;

const Tessarn::ServiceRegistration kConversionServices[] = {
    {"GameStatisticService", {.Priority = 1100}, &Tessarn::MakeGameStatisticService},
    {"IDFACallService", {.Priority = -1000}, &Tessarn::MakeService<Tessarn::IDFACallService>},
};

/// The device's conversion bits as videos are watched and items bought.
class ConversionValue : public ::testing::Test {
protected:
    ConversionValue() { app->Install(std::make_unique<Tessarn::ServiceLocator>()).Init(kConversionServices); }
    // The list of active offers is reached through the static Get::ViewVars(), so it is emptied
    // here to keep a test that owned AdsOff from handing it on. The body runs before app is
    // destroyed.
    ~ConversionValue() override { SetAdsOffOwned(false); }

    // Writes the counter directly instead of counting up, so a case can jump to any video. The
    // write must come before Publish, because the handler judges the result by the counter it
    // finds.
    void VideoEnded(std::int32_t counter, bool success = true) {
        Stats().RewardedVideoCounter = counter;
        Tessarn::EventBuses::Current().Service.Publish(
            Tessarn::EventRewardedVideoAdsResult{.Placement = "RewardedVideo_VipCampaignOffer", .Success = success});
    }
    // Each call uses the same StoreId, yet its price still adds to the spending: a repeated
    // purchase is not treated as a duplicate.
    void Bought(float price, std::vector<engine::Shared<Tessarn::RewardDataEntity>> rewards) {
        auto entry = engine::MakeShared<Tessarn::IapEconomyData>();
        entry->StoreId = "offer";
        entry->Price = price;
        for (auto& reward : rewards) entry->Reward.AddedRewardEntity(reward);
        auto item = engine::MakeShared<Tessarn::IAPItemInfo>();
        item->Entry = entry;
        Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventShopItemPurchased{.Item = item});
    }
    static engine::Shared<Tessarn::RewardDataEntity> AdsOff() {
        auto manager = engine::MakeShared<Tessarn::ManagerRewardEntity>();
        manager->Offer = Tessarn::ManagerOfferType::AdsOff;
        manager->SetAmount(1);
        return manager;
    }
    static engine::Shared<Tessarn::RewardDataEntity> Gems(std::int32_t amount) {
        return engine::MakeShared<Tessarn::CurrencyRewardEntity>(Tessarn::CurrencyType::Hard, amount);
    }
    // Replaces the whole list, so false stores an empty list and not a null one.
    static void SetAdsOffOwned(bool owned) {
        auto list = engine::MakeShared<std::vector<Tessarn::ManagerOfferType>>();
        if (owned) list->push_back(Tessarn::ManagerOfferType::AdsOff);
        Tessarn::Get::ViewVars().ActiveManagerOffers.SetValue(list);
    }
    Tessarn::GeneralStatistic& Stats() {
        return Tessarn::Get::Service<Tessarn::GameStatisticService>()->GeneralStatistic();
    }

    // Declared before app, which is built on its Device; members are destroyed in reverse order,
    // so the device outlives the application.
    platform::simulated::Simulated sim =
        platform::simulated::MakeSimulatedPlatform({.AssetsRoot = SHELTER_ASSETS_DIR, .WithGraphics = false});
    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>(sim.Device);
};

// One fixture runs through all the cases, so bits carry over: 0, 0, 1, 1, 3, 7, 7. The failed
// result at counter 8 sets nothing, and a success at the same counter still earns the bit
// afterwards.
TEST_F(ConversionValue, TheNinthThirteenthAndEighteenthWatchedVideosSetTheirBits) {
    struct Case {
        std::int32_t counter;
        bool success;
        std::int32_t bits;
    };
    // The counter is raised after the result, so the ninth video sees 8.
    const Case cases[] = {
        {7, true, 0},
        {8, false, 0},
        {8, true, 1},
        {9, true, 1},
        {12, true, 1 | 2},
        {17, true, 1 | 2 | 4},
        {40, true, 1 | 2 | 4},
    };
    for (const Case& c : cases) {
        VideoEnded(c.counter, c.success);
        EXPECT_EQ(Stats().ConversionEvent, c.bits) << "counter " << c.counter;
    }
}

// Counters 8 and 12 are the ones that set bits 1 and 2 for a player who still sees ads.
TEST_F(ConversionValue, AnAdFreePlayerGetsNoVideoBits) {
    SetAdsOffOwned(true);
    VideoEnded(8);
    VideoEnded(12);
    EXPECT_EQ(Stats().ConversionEvent, 0);
}

// The first 20 passes only the lower threshold; the next 5 brings the sum to 25 and passes the
// upper one, with the earlier bit kept.
TEST_F(ConversionValue, SpendingPassesItsThresholdsAndOnlyTheAdFreeOfferAloneCountsAsBuyingIt) {
    Bought(20, {Gems(100)});
    EXPECT_EQ(Stats().ConversionEvent, static_cast<std::int32_t>(ConversionEvent::Spend19));
    Bought(5, {Gems(10)});
    EXPECT_EQ(Stats().ConversionEvent, static_cast<std::int32_t>(ConversionEvent::Spend19) |
                                           static_cast<std::int32_t>(ConversionEvent::Spend24));
    EXPECT_FLOAT_EQ(Stats().SpendCounter, 25);

    // A bundle holding the ad-free manager among other rewards is not the ad-free offer.
    Bought(1, {AdsOff(), Gems(50)});
    EXPECT_FALSE(Tessarn::Get::Service<Tessarn::IDFACallService>()->HasConversionEvent(ConversionEvent::BuyAdsOff));
    Bought(3, {AdsOff()});
    EXPECT_TRUE(Tessarn::Get::Service<Tessarn::IDFACallService>()->HasConversionEvent(ConversionEvent::BuyAdsOff));
    // The bundle did not count as the offer, but its price did count: 20 + 5 + 1 + 3 = 29.
    EXPECT_FLOAT_EQ(Stats().SpendCounter, 29);
}

}  // namespace
