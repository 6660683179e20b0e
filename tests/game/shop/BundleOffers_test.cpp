/*
 * Drives the offer service through its whole cycle: a test fills `economy`, `Start` hands it over
 * and publishes the loaded progress, and purchases, clock seconds or view events then open and
 * close offers. Results are read back from the active list in the progress, from the statistic's
 * purchase and expiry records, and from the open and close events gathered by the fixture. Entries
 * have to be in `economy` before `Start`, because the service gets them there. The last test needs
 * no offers and checks how condition parameters are parsed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/time/GameTimeService.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/shop/bundles/BundleEvents.h"
#include "game/shop/bundles/IapAvailableService.h"
#include "game/shop/catalogue/IapEvents.h"
#include "game/shop/catalogue/ShopEconomy.h"
#include "platform/simulated/SimClock.h"
#include "support/EconomyGame.h"

#include "OfferEntries.h"

namespace {

using namespace Tessarn;
using testing::ElementsAre;
using testing::HasSubstr;
using OpenType = OpenСonditionType;
using CloseType = CloseСonditionType;

const std::vector<ServiceRegistration> kServices = support::EconomyServices({
    {"GameStatisticService", {}, &MakeGameStatisticService},
    {"IapAvailableService", {}, &support::MakeService<IapAvailableService>},
});

using offer_test::Offer;

/// The offer service over a file the test writes, with the progress loaded by `Start`.
class BundleOffers : public support::EconomyGame {
protected:
    // Both listeners are attached before a test can call `Start`, so the offers opened by the very
    // first load are recorded too.
    BundleOffers() : EconomyGame(kServices, "{}") {
        service = Get::Service<IapAvailableService>();
        statistic = &Get::Service<GameStatisticService>()->GeneralStatistic();
        OnEvent<EventAddedNewBundles>([this](const auto& e) {
            for (const auto& [entry, model] : e.BundleModels) opened.push_back(entry->StoreId);
        });
        // Keeps one list per event instead of joining the ids, so a test can count the
        // publications and look into each of them.
        OnEvent<EventExpiredBundles>([this](const auto& e) { closedLists.push_back(e.BundleModels); });
    }
    // The catalogue goes in before the progress event, since that event is what makes the service
    // open offers. Tests may call this twice to check that a repeated load changes nothing.
    void Start() {
        service->LoadEconomy(economy);
        EventBuses::Current().Service.Publish(EventProgressLoaded{.Progress = storage->ProgressData()});
    }
    std::vector<std::string> Open() const {
        std::vector<std::string> ids;
        for (const auto& model : storage->ProgressData()->ActiveIapsModel) ids.push_back(*model->StoreId);
        return ids;
    }
    const ActiveIapModel& Model(std::size_t index) const { return *storage->ProgressData()->ActiveIapsModel.at(index); }
    // Whole seconds, the unit of `StartUnixTime`; the milliseconds are cut off, not rounded.
    std::int64_t Now() const { return sim.Device.Time->UtcNowMs() / 1000; }
    // Publishes the purchase straight on the bus without a store. Repeated buys of one id carry
    // the same transaction id, "tgems_1" for "gems_1", and are still counted one by one.
    void Buy(const std::string& id) {
        EventBuses::Current().Service.Publish(EventIapItemPurchased{.ProductId = id, .TransactionId = "t" + id});
    }
    // Ticks the service after each single second, so every second gets its own check. Advancing
    // the clock directly moves time without any check.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            sim.Clock->Advance(1);
            service->OnRealSecondTick({});
        }
    }
    bool Expired(const std::string& id) const {
        const auto& list = statistic->BundleExpiredData;
        return std::find(list.begin(), list.end(), id) != list.end();
    }

    IapAvailableService* service = nullptr;
    GeneralStatistic* statistic = nullptr;
    ShopEconomy economy;
    std::vector<std::string> opened;
    std::vector<std::vector<engine::Shared<ActiveIapModel>>> closedLists;
};

TEST_F(BundleOffers, OffersOpenAtStartWithTheirDelaysAndABadParameterKeepsOnlyItsOwnOfferShut) {
    economy.IapsEconomy = {
        Offer("plain", BundleType::Gem),
        Offer("late", BundleType::TimeLimited, {{OpenType::MoreTime, "-1"}, {OpenType::Delay, "30"}, {OpenType::Delay, "0.5"}}),
        Offer("broken", BundleType::Regular, {{OpenType::MoreTime, "1,5"}}),
        Offer("after", BundleType::Regular, {{OpenType::MoreTime, "-1"}}),
        Offer("inactive", BundleType::Regular),
    };
    // Index 4 is the "inactive" entry above; reordering the list would switch off another offer.
    economy.IapsEconomy[4].IsActive = false;
    // Drops whatever was reported during setup, so the single line expected below can only come
    // from `Start`.
    errors.Lines.clear();
    Start();
    EXPECT_THAT(Open(), ElementsAre("plain", "late", "after"));
    EXPECT_THAT(opened, ElementsAre("plain", "late", "after"));
    EXPECT_EQ(Model(0).StartUnixTime, Now());
    // Several delays on one offer add up, and they count in minutes: 30 gives 1800 seconds and 0.5
    // gives 30, so the start lies 1830 seconds ahead. The offer is active already, only its start
    // is in the future.
    EXPECT_EQ(Model(1).StartUnixTime, Now() + 30 * 60 + 30);
    EXPECT_FALSE(Model(1).IsShowed);
    ASSERT_EQ(errors.Lines.size(), 1u);
    EXPECT_THAT(errors.Lines[0], HasSubstr("ShopEconomy.json"));
    EXPECT_THAT(errors.Lines[0], HasSubstr("broken"));
    // A second start opens nothing twice.
    Start();
    EXPECT_EQ(Open().size(), 3u);
}

TEST_F(BundleOffers, PurchasesAreCountedAndOpenTheOffersThatWaitForThem) {
    economy.IapsEconomy = {
        Offer("gems_1", BundleType::Gem, {{OpenType::PurchasedIap, "never"}}),
        Offer("third_pack", BundleType::Regular, {{OpenType::GemBoughtCount, "3"}}),
        Offer("after_gems", BundleType::Regular, {{OpenType::PurchasedIap, "gems_1"}}),
        Offer("new_player", BundleType::Regular, {{OpenType::Payer, "0"}, {OpenType::MoreTime, "-1"}}),
    };
    Start();
    // "gems_1" waits for a purchase that no test step makes, so it stays shut, yet buying it below
    // still counts.
    EXPECT_THAT(Open(), ElementsAre("new_player"));
    Buy("gems_1");
    EXPECT_EQ(statistic->IapPurchaseData.at("gems_1"), 1);
    EXPECT_THAT(statistic->EventsPurchases, ElementsAre("gems_1"));
    EXPECT_THAT(Open(), ElementsAre("new_player", "after_gems"));
    // The second purchase brings the count to 2 of 3, and it must not list "after_gems" a second
    // time. "new_player" also stays, although it opened before anything was bought.
    Buy("gems_1");
    EXPECT_THAT(Open(), ElementsAre("new_player", "after_gems"));
    Buy("gems_1");
    EXPECT_THAT(Open(), ElementsAre("new_player", "after_gems", "third_pack")) << "opens on the third pack";
}

TEST_F(BundleOffers, TimedOffersLeaveOnePerSecondExpireAndLetTheirFollowersOpen) {
    economy.IapsEconomy = {
        Offer("first", BundleType::TimeLimited, {}, {{CloseType::Time, "1"}}),
        Offer("second", BundleType::TimeLimited, {}, {{CloseType::Time, "1"}}),
        Offer("follower", BundleType::Regular, {{OpenType::ExpiredBundleID, "second"}}),
    };
    Start();
    ASSERT_THAT(Open(), ElementsAre("first", "second"));
    Seconds(60);
    EXPECT_THAT(Open(), ElementsAre("first", "second")) << "a minute is not yet more than a minute";
    // At 61 seconds both offers have outlived their minute, but a check removes just one, the
    // first in the list.
    Seconds(1);
    EXPECT_THAT(Open(), ElementsAre("second"));
    // The check that expires "second" also opens its follower, with no further tick needed.
    Seconds(1);
    EXPECT_THAT(Open(), ElementsAre("follower"));
    EXPECT_TRUE(Expired("first"));
    EXPECT_TRUE(Expired("second"));
    // 62 ticks gave two publications, so a check that closes nothing publishes nothing.
    ASSERT_EQ(closedLists.size(), 2u);
    // Each publication is the listener's own list: later checks leave it as it was.
    ASSERT_EQ(closedLists[0].size(), 1u);
    EXPECT_EQ(*closedLists[0][0]->StoreId, "first");
    // Expired offers never open again.
    Start();
    EXPECT_THAT(Open(), ElementsAre("follower"));
}

TEST_F(BundleOffers, AnOfferClosedByAPurchaseExpiresOnlyWhenItsTimeHadRunOut) {
    economy.IapsEconomy = {
        Offer("timed", BundleType::TimeLimited, {}, {{CloseType::Time, "1"}}),
        Offer("bought_out", BundleType::Regular, {}, {{CloseType::BundlePurchaseCount, "1"}}),
    };
    Start();
    // Moves time past the one-minute limit without a tick, so the timed offer is still listed when
    // the purchase arrives and triggers the check.
    sim.Clock->Advance(120);
    Buy("bought_out");
    // One offer leaves per check: the timed one is first in the list.
    EXPECT_THAT(Open(), ElementsAre("bought_out"));
    EXPECT_TRUE(Expired("timed")) << "its time was up when the purchase removed it";
    // This purchase brings another check, and with the timed offer gone the bought-out one can
    // leave.
    Buy("bought_out");
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(Expired("bought_out")) << "bought out, not expired";
}

TEST_F(BundleOffers, SkippingClosesEveryOneTimeOfferAndShowingMarksTheOffer) {
    economy.IapsEconomy = {
        Offer("once_a", BundleType::OneTime),
        Offer("timed", BundleType::TimeLimited),
        Offer("once_b", BundleType::OneTime),
    };
    Start();
    // A copy of the shared pointer, because the index shifts from 1 to 0 once "once_a" is removed.
    auto timed = storage->ProgressData()->ActiveIapsModel[1];
    ViewEventBus::Publish(EventBundleShowed{.BundleModel = timed});
    EXPECT_TRUE(timed->IsShowed);
    // The event names the timed offer, yet that one stays and both one-time offers go at once,
    // unlike the one-per-check removal of timed offers.
    ViewEventBus::Publish(EventBundleSkiped{.BundleModel = timed});
    EXPECT_THAT(Open(), ElementsAre("timed"));
    EXPECT_TRUE(Expired("once_a"));
    EXPECT_TRUE(Expired("once_b"));
}

TEST_F(BundleOffers, ParametersReadTheEnUsWayWhateverTheDevice) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Spaces around the number are accepted; a decimal comma, an empty text, an exponent and "nan"
    // give no value.
    for (const Case& c : {Case{"2.5", 2.5}, Case{" 10 ", 10.0}, Case{"2,5", std::nullopt}, Case{"", std::nullopt},
                          Case{"1e3", std::nullopt}, Case{"nan", std::nullopt}, Case{"-0.25", -0.25}})
        EXPECT_EQ(IapConditionUtils::ParseNumber(c.text), c.value) << c.text;
    EXPECT_EQ(IapConditionUtils::ParseWhole("7"), 7);
    EXPECT_EQ(IapConditionUtils::ParseWhole("7.5"), std::nullopt);
    // Larger than 2147483647, the top of a 32-bit integer: the result is no value instead of a
    // wrapped number.
    EXPECT_EQ(IapConditionUtils::ParseWhole("99999999999"), std::nullopt);
}

}  // namespace
