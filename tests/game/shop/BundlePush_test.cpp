/*
 * Follows open offers from the progress into the queue of pop-up collections. `Start` loads one
 * catalogue into both services and publishes the progress; the offer service fills the active
 * list, and the push service builds collections from it, keyed by store id or by group id. The
 * queue stays empty until `Unlock`, after which `ShowBundles` and `UpdateDelayArray` merge in
 * whatever has become due. The last two tests call the merge and the template choice directly,
 * without any offers loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/offline/EventOfflineIncome.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/shop/bundles/BundleEvents.h"
#include "game/shop/bundles/BundleViewService.h"
#include "game/shop/bundles/IapAvailableService.h"
#include "game/shop/catalogue/ShopEconomy.h"
#include "platform/simulated/SimClock.h"
#include "support/EconomyGame.h"

#include "OfferEntries.h"

namespace {

using namespace Tessarn;
using testing::ElementsAre;
using OpenType = OpenСonditionType;
using CloseType = CloseСonditionType;

const std::vector<ServiceRegistration> kServices = support::EconomyServices({
    {"GameStatisticService", {}, &MakeGameStatisticService},
    {"PopupQueueService", {}, &support::MakeService<PopupQueueService>},
    {"BundleViewService", {}, &support::MakeService<BundleViewService>},
    {"IapAvailableService", {}, &support::MakeService<IapAvailableService>},
});

using offer_test::Offer;

// Keeps the order of the collections, so `ElementsAre` checks the queue order as well as its
// content.
std::vector<std::string> Keys(const BundleCollections& collections) {
    std::vector<std::string> keys;
    for (const auto& collection : collections) keys.push_back(collection.Key);
    return keys;
}

std::vector<std::string> Ids(const ViewCommonVars::BundleOffers& offers) {
    std::vector<std::string> ids;
    for (const auto& [entry, model] : offers) ids.push_back(entry->StoreId);
    return ids;
}

/// The offer service and the push over a file the test writes.
class BundlePush : public support::EconomyGame {
protected:
    BundlePush() : EconomyGame(kServices, "{}") {
        offers = Get::Service<IapAvailableService>();
        push = Get::Service<BundleViewService>();
    }
    // Both services need the same entries before the progress event, because the push service
    // matches active models to the entries it was given.
    void Start() {
        offers->LoadEconomy(economy);
        push->LoadEconomy(economy);
        EventBuses::Current().Service.Publish(EventProgressLoaded{.Progress = storage->ProgressData()});
    }
    static void Unlock() { ViewEventBus::Publish(EventUnlockBundleViewService{}); }
    // Returns the live model for a test to change. An id that is not active throws, so a misspelt
    // id fails the test instead of passing unnoticed.
    ActiveIapModel& Model(const std::string& id) {
        for (const auto& model : storage->ProgressData()->ActiveIapsModel)
            if (model->StoreId == id) return *model;
        throw std::out_of_range(id);
    }
    // Dereferences the published list, so it may only be called after `Start`.
    std::vector<std::string> Listed() const { return Ids(*Get::ViewVars().Bundles.Value()); }

    IapAvailableService* offers = nullptr;
    BundleViewService* push = nullptr;
    ShopEconomy economy;
};

TEST_F(BundlePush, NothingIsPushedBeforeTheUnlockWhichPushesEveryCandidateOnce) {
    economy.IapsEconomy = {
        Offer("regular", BundleType::Regular),
        Offer("timed", BundleType::TimeLimited, {}, {{CloseType::Time, "60"}}),
        Offer("once", BundleType::OneTime),
    };
    Start();
    // Asks for a push while still locked; the offers are open by now, so only the missing unlock
    // keeps the queue empty.
    push->UpdateDelayArray();
    EXPECT_TRUE(push->PushQueue()->empty());
    EXPECT_THAT(Listed(), ElementsAre("regular", "timed")) << "one-time offers are pushed, not listed";

    Unlock();
    // "regular" is listed but never queued, while "once" is queued but not listed: the list and
    // the queue choose their offers separately.
    EXPECT_THAT(Keys(*push->PushQueue()), ElementsAre("timed", "once"));
    // The push time is stored in seconds under the offer's store id. The return after a day,
    // tested further down, is measured from it.
    EXPECT_EQ(storage->ProgressData()->ActionEventUnixTime.at("timed"), sim.Device.Time->UtcNowMs() / 1000);
    EXPECT_FALSE(storage->ProgressData()->ActionEventUnixTime.contains("once")) << "one-time offers get no push time";
    // A second push merges: nothing is queued twice.
    push->ShowBundles();
    ASSERT_EQ(push->PushQueue()->size(), 2u);
    // Checks inside the collection too: a merge could keep two keys and still add the same offer
    // twice under one of them.
    EXPECT_EQ(push->PushQueue()->front().Offers.size(), 1u);
}

TEST_F(BundlePush, ADelayedOfferIsNeitherListedNorPushedBeforeItsStart) {
    economy.IapsEconomy = {Offer("later", BundleType::TimeLimited, {{OpenType::MoreTime, "-1"}, {OpenType::Delay, "30"}},
                                 {{CloseType::Time, "600"}})};
    Start();
    Unlock();
    // The delayed offer is already in the progress, so what holds it back below is its start time
    // and not a missing model.
    ASSERT_EQ(storage->ProgressData()->ActiveIapsModel.size(), 1u);
    // The result may hold no value at all; that and an empty list both count as nothing to show.
    EXPECT_TRUE(push->GetCombinedArray().value_or(BundleCollections{}).empty());
    EXPECT_TRUE(push->PushQueue()->empty());
    EXPECT_TRUE(Listed().empty());
    // The delay of 30 minutes is 1800 seconds, and this goes one second past it.
    sim.Clock->Advance(30 * 60 + 1);
    push->UpdateDelayArray();
    EXPECT_THAT(Keys(*push->PushQueue()), ElementsAre("later"));
}

TEST_F(BundlePush, GroupsFollowLoneOffersInPriorityOrderAndTimedOffersComeBackADayAfterTheirPush) {
    // Closing times count in minutes, so 5000 means 300000 seconds. That is far beyond the 86401
    // seconds this test advances, and no offer can run out in the middle of it.
    economy.IapsEconomy = {
        Offer("high", BundleType::TimeLimited, {{OpenType::MoreTime, "-1"}, {OpenType::BundleGroupViewId, "sale"}, {OpenType::BundleGroupPriority, "2"}},
              {{CloseType::Time, "5000"}}),
        Offer("low", BundleType::TimeLimited, {{OpenType::MoreTime, "-1"}, {OpenType::BundleGroupViewId, "sale"}, {OpenType::BundleGroupPriority, "1"}},
              {{CloseType::Time, "5000"}}),
        Offer("bad", BundleType::TimeLimited, {{OpenType::MoreTime, "-1"}, {OpenType::BundleGroupViewId, "sale"}, {OpenType::BundleGroupPriority, "x"}},
              {{CloseType::Time, "5000"}}),
        Offer("alone", BundleType::OneTime),
    };
    Start();
    // Cleared after `Start`, so the error expected below has to come from building the
    // collections.
    errors.Lines.clear();
    auto combined = push->GetCombinedArray();
    ASSERT_TRUE(combined);
    // "alone" is last in the catalogue but comes first here, since lone offers go ahead of groups.
    EXPECT_THAT(Keys(*combined), ElementsAre("alone", "sale"));
    // Priorities sort upwards: 0 for the unreadable "x", then 1, then 2, the reverse of the
    // catalogue order.
    EXPECT_THAT(Ids((*combined)[1].Offers), ElementsAre("bad", "low", "high")) << "an unparsable priority counts 0";
    EXPECT_FALSE(errors.Lines.empty()) << "and says so";

    Unlock();
    // Puts the game in the state after the player has seen every pop-up: all models marked as
    // shown and the queue emptied.
    for (const char* id : {"high", "low", "bad", "alone"}) Model(id).IsShowed = true;
    push->PushQueue()->clear();
    sim.Clock->Advance(24 * 60 * 60);
    EXPECT_TRUE(push->GetCombinedArray().value_or(BundleCollections{}).empty()) << "a day is not more than a day";
    // 86401 seconds since the push at the unlock. The clock stood still between the two, so the
    // limit is hit exactly.
    sim.Clock->Advance(1);
    EXPECT_THAT(Keys(*push->GetCombinedArray()), ElementsAre("sale")) << "the shown one-time offer never comes back";
}

TEST_F(BundlePush, MergingAddsNewKeysAndOnlyTheMissingOffersOfKnownOnes) {
    // Each call makes a new object, so the "a" in `into` and the "a" in `more` share an id but not
    // a pointer. The merge has to compare ids to see them as one offer.
    auto entry = [](const char* id) { return engine::MakeShared<IapEconomyData>(Offer(id, BundleType::TimeLimited)); };
    auto model = [](const char* id) {
        auto m = engine::MakeShared<ActiveIapModel>();
        m->StoreId = std::string(id);
        return m;
    };
    BundleCollections into{{.Key = "g", .Offers = {{entry("a"), model("a")}}}};
    const BundleCollections more{{.Key = "g", .Offers = {{entry("a"), model("a")}, {entry("b"), model("b")}}},
                                 {.Key = "c", .Offers = {{entry("c"), model("c")}}}};
    MergeCollections(into, more);
    EXPECT_THAT(Keys(into), ElementsAre("g", "c"));
    EXPECT_THAT(Ids(into[0].Offers), ElementsAre("a", "b"));
    // Source and target are the same object here, so the merge must cope with reading the list it
    // may be adding to.
    MergeCollections(into, into);
    EXPECT_EQ(into[0].Offers.size(), 2u);
}

TEST_F(BundlePush, ACollectionTakesItsOwnTemplateOrTheDefaultForItsSize) {
    EXPECT_EQ(push->CreateBundleContainer("", 1), "");
    EXPECT_EQ(push->CreateBundleContainer("nobody", 1), "Bundles/Bundle_Default");
    // Without a template of its own, a collection of one offer gets the plain default and one of
    // three gets the double one.
    EXPECT_EQ(push->CreateBundleContainer("nobody", 3), "Bundles/Bundle_Double_Default");
}

}  // namespace
