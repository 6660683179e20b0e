/*
 * Sells catalogue entries through a simulated store and follows each purchase from request to
 * acknowledgement. A request goes out on the view bus, the store answers in the next frame, the
 * catalogue service grants the reward, notes the transaction in the progress and writes it, and
 * the store is told only once that write is on the disk. Purchases not yet acknowledged live in a
 * file in the device's data folder, so a second `StartRun` acts as a restart that delivers them
 * again. Changes to `economy` or to that file must come before `StartRun`.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/economy/rewards/RewardEntities.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/passes/AdoptionPassEvents.h"
#include "game/progression/passes/AdoptionPassService.h"
#include "game/shop/catalogue/IAPItemInfo.h"
#include "game/shop/catalogue/IapEvents.h"
#include "game/shop/catalogue/IapItemsService.h"
#include "game/shop/catalogue/ShopEconomy.h"
#include "game/shop/catalogue/UIIapItemPurchaseHandler.h"
#include "game/world/locations/LocationEvents.h"
#include "platform/MainThreadQueue.h"
#include "platform/simulated/SimDataFolder.h"
#include "platform/simulated/SimStore.h"
#include "support/EconomyGame.h"

namespace {

using namespace Tessarn;
using platform::simulated::SimStore;
using testing::ElementsAre;
using testing::HasSubstr;

const std::vector<ServiceRegistration> kServices = support::EconomyServices({
    {"GameStatisticService", {}, &MakeGameStatisticService},
    {"IapItemsService", {}, &support::MakeService<IapItemsService>},
    {"AdoptionPassService", {}, &support::MakeService<AdoptionPassService>},
});

// Builds an entry that pays hard currency and, unless told otherwise, can be bought repeatedly.
// Each call makes its own reward object, so adding to one entry's reward leaves the others alone.
IapEconomyData Entry(const std::string& storeId, float price, std::int32_t gems, bool consumable = true) {
    IapEconomyData entry;
    entry.StoreId = storeId;
    entry.Price = price;
    entry.IsConsumable = consumable;
    entry.BundleType = BundleType::Gem;
    entry.Reward.AddedRewardEntity(engine::MakeShared<CurrencyRewardEntity>(CurrencyType::Hard, gems));
    return entry;
}

/// The catalogue over two gem packs and a one-off pack, selling through the simulated store, with
/// the progress loaded and a location up unless a test says otherwise.
class Catalogue : public support::EconomyGame {
protected:
    Catalogue() : EconomyGame(kServices, "{}") {
        service = Get::Service<IapItemsService>();
        statistic = Get::Service<GameStatisticService>();
        // Tests rely on this order: "starter" is index 2, and entries they append begin at index
        // 3, the number the load errors name.
        economy.IapsEconomy = {Entry("gems_1", 0.99f, 80), Entry("gems_2", 4.99f, 500), Entry("starter", 2.99f, 300, false)};
        OnEvent<EventShopItemPurchased>([this](const auto& e) { granted.push_back(e.Item->StoreId()); });
        // The listeners stay for the whole test, so these lists go on growing across a second
        // `StartRun`.
        OnEvent<EventIapItemPurchaseFailed>([this](const auto& e) { failures.push_back(e.Reason); });
        OnEvent<EventIapItemPurchaseInitiated>([this](const auto& e) { initiated.push_back(e.ProductId); });
    }

    /// One run's store over the device's data folder, started by the catalogue.
    void StartRun(bool loaded = true) {
        // The fixture owns the store and the service gets a bare pointer. Assigning here destroys
        // the previous run's store, so `SetStore` has to follow directly, and before `LoadItems`,
        // which starts the store.
        store = std::make_unique<SimStore>(*sim.Device.Data, *sim.Device.MainThread, *sim.Device.Time);
        service->SetStore(store.get());
        service->LoadItems(economy);
        if (loaded) Load();
    }
    // Grants need the progress and a location. The location comes last, because its event is what
    // releases deliveries that are waiting.
    void Load() {
        EventBuses::Current().Service.Publish(EventProgressLoaded{.Progress = storage->ProgressData()});
        EventBuses::Current().Service.Publish(EventLocationLoaded{.Id = "Location1"});
    }
    void Request(const std::string& id, std::function<void()> action = {}) {
        ViewEventBus::Publish(EventRequestPurchaseIapItem{.ItemId = id, .AdditionalAction = std::move(action)});
    }
    // The store's answers and the disk's reports are queued for the main thread, so nothing
    // arrives until this runs.
    void NextFrame() { sim.Device.MainThread->RunPending(); }
    /// The queued writes reach the disk and their reports the next frame.
    void Written() {
        sim.Device.Data->Flush();
        NextFrame();
    }
    float Gems() const { return wallet->GetCurrency(CurrencyType::Hard); }
    // Transaction ids already granted, one per purchase and not per product. A redelivered
    // purchase is checked against it.
    const std::vector<std::string>& Ledger() const { return storage->ProgressData()->GrantedPurchases; }
    NullableText LastBuyId() const { return statistic->GeneralStatistic().LastBuyID; }

    IapItemsService* service = nullptr;
    GameStatisticService* statistic = nullptr;
    ShopEconomy economy;
    std::unique_ptr<SimStore> store;
    std::vector<std::string> granted, failures, initiated;
};

TEST_F(Catalogue, ABoughtPackIsGrantedSavedAndAcknowledgedThenTheActionRuns) {
    StartRun();
    bool actionRan = false;
    // Taken before the request, to show later that the grant itself asked for a write.
    const int writes = storage->Store().WriteCount();
    Request("gems_2", [&] { actionRan = true; });
    // The request is announced and its id stored at once, before any frame has run.
    EXPECT_THAT(initiated, ElementsAre("gems_2"));
    EXPECT_EQ(LastBuyId(), "gems_2");
    EXPECT_TRUE(service->PurchaseInFlight());
    NextFrame();
    EXPECT_EQ(Gems(), 500.0f);
    EXPECT_THAT(granted, ElementsAre("gems_2"));
    EXPECT_TRUE(actionRan);
    EXPECT_FALSE(service->PurchaseInFlight());
    ASSERT_EQ(Ledger().size(), 1u);
    // The count rises when the write is queued, while the data reaches the disk only with the
    // flush in `Written`. The purchase is therefore still pending on the next line.
    EXPECT_GT(storage->Store().WriteCount(), writes);
    EXPECT_EQ(store->Pending().size(), 1u) << "not acknowledged before the progress is on the disk";
    Written();
    EXPECT_TRUE(store->Pending().empty()) << "acknowledged once the progress is written";
    EXPECT_EQ(LastBuyId(), "");
    // The time of the last purchase shares a map with the push times of offers, which are keyed by
    // store id. It holds Unix seconds, not a day number.
    EXPECT_EQ(storage->ProgressData()->ActionEventUnixTime.at(IapItemsService::kLastPurchaseDayKey),
              sim.Device.Time->UtcNowMs() / 1000);
    // A consumable bought again pays again.
    Request("gems_2");
    NextFrame();
    // 500 and 500 again: the second purchase has its own transaction id, so the ledger does not
    // take it for a repeat.
    EXPECT_EQ(Gems(), 1000.0f);
    EXPECT_EQ(Ledger().size(), 2u);
}

TEST_F(Catalogue, CancelAndFailGrantNothingRunNoActionAndNameTheirReason) {
    StartRun();
    bool actionRan = false;
    // Sets the outcome of the next purchase, so it has to come before the request.
    store->TellNext(SimStore::Next::Cancel);
    Request("gems_1", [&] { actionRan = true; });
    NextFrame();
    store->TellNext(SimStore::Next::Fail);
    // This second request is taken, which shows that a cancelled purchase frees the single slot.
    Request("gems_1", [&] { actionRan = true; });
    NextFrame();
    EXPECT_THAT(failures, ElementsAre("UserCancelled", "PaymentDeclined"));
    EXPECT_EQ(Gems(), 0.0f);
    EXPECT_FALSE(actionRan);
    EXPECT_EQ(LastBuyId(), "gems_1") << "a failed request keeps its id";
    EXPECT_TRUE(granted.empty());
}

TEST_F(Catalogue, OnlyOnePurchaseIsWithTheStoreAtATimeAndUnknownIdsAreIgnored) {
    StartRun();
    Request("gems_1");
    // Arrives in the same frame, while "gems_1" is still with the store. It is dropped and not
    // queued for later, so just one purchase is ever made.
    Request("gems_2");
    Request("no_such_pack");
    NextFrame();
    EXPECT_THAT(initiated, ElementsAre("gems_1"));
    EXPECT_EQ(Gems(), 80.0f);
    EXPECT_EQ(store->Purchases(), 1);
}

TEST_F(Catalogue, APurchaseCompletedAfterTheGameClosedIsGrantedOnceAtTheNextStart) {
    StartRun();
    // The player pays, but this run of the game never hears of it; only the store's file keeps the
    // purchase.
    store->TellNext(SimStore::Next::Late);
    Request("gems_2");
    NextFrame();
    EXPECT_EQ(Gems(), 0.0f);
    // The next run's store delivers the purchase at its start, before a location is up.
    EventBuses::Current().Service.Publish(EventLocationUnloaded{.Id = "Location1"});
    // Starts the next run without loading a location, so the delivery has to wait. The progress is
    // the same object as before, with nothing granted in it yet.
    StartRun(false);
    NextFrame();
    EXPECT_EQ(service->WaitingPurchases(), 1u);
    EXPECT_EQ(Gems(), 0.0f);
    EventBuses::Current().Service.Publish(EventLocationLoaded{.Id = "Location1"});
    // Granted while the location event is being published; no further frame is needed.
    EXPECT_EQ(Gems(), 500.0f);
    EXPECT_EQ(Ledger().size(), 1u);
    Written();
    // A third start over the same folder. The write above was acknowledged, so the store has
    // nothing left to deliver.
    StartRun(false);
    NextFrame();
    EXPECT_EQ(service->WaitingPurchases(), 0u);
    EXPECT_EQ(Gems(), 500.0f) << "an acknowledged purchase is not delivered again";
}

TEST_F(Catalogue, ARedeliveredTransactionAlreadyGrantedIsOnlyAcknowledged) {
    // A crash after the progress write and before the store heard the acknowledgement.
    storage->ProgressData()->GrantedPurchases.push_back("local-1-1");
    // Written before `StartRun`, because the store reads its file when it starts. The transaction
    // id equals the one just put in the ledger.
    sim.Device.Data->ReplaceNow(platform::LocalStore::kLedgerFileName,
                                R"({"pending":[{"product":"gems_2","transaction":"local-1-1"}]})");
    StartRun();
    NextFrame();
    EXPECT_EQ(Gems(), 0.0f);
    EXPECT_TRUE(granted.empty());
    // Acknowledged after one frame without `Written`: nothing was granted, so there is no new
    // write to wait for.
    EXPECT_TRUE(store->Pending().empty());
}

TEST_F(Catalogue, APurchaseWhoseProgressWriteFailsStaysWithTheStore) {
    StartRun();
    // Filled before the request, so the write that follows the grant is the one that fails.
    sim.Data->SetDiskFull(true);
    Request("gems_1");
    NextFrame();
    Written();
    // The gems stay in memory although the write failed; only the acknowledgement is held back.
    EXPECT_EQ(Gems(), 80.0f);
    EXPECT_EQ(store->Pending().size(), 1u) << "delivered again at the next start, where the ledger decides";
    sim.Data->SetDiskFull(false);
}

TEST_F(Catalogue, DeliveriesBetweenAnUnloadAndALoadWait) {
    StartRun();
    EventBuses::Current().Service.Publish(EventLocationUnloaded{.Id = "Location1"});
    // A purchase may be requested with no location up; only its grant waits.
    Request("gems_1");
    NextFrame();
    EXPECT_EQ(service->WaitingPurchases(), 1u);
    EXPECT_EQ(Gems(), 0.0f);
    // A different location from the one unloaded: the arrival of a location releases the queue,
    // whichever it is.
    EventBuses::Current().Service.Publish(EventLocationLoaded{.Id = "Location2"});
    EXPECT_EQ(Gems(), 80.0f);
    EXPECT_EQ(service->WaitingPurchases(), 0u);
}

TEST_F(Catalogue, APurchaseRecordOnTheBusWithoutADeliveryGrantsNothing) {
    StartRun();
    // The bus event alone is no proof of payment. Only a delivery from the store leads to a grant.
    EventBuses::Current().Service.Publish(EventIapItemPurchased{.ProductId = "gems_2", .TransactionId = "forged"});
    // A real purchase next to the bare event, to show that grants do work in this setup: 80 gems
    // come from it alone.
    Request("gems_1");
    NextFrame();
    // Replaying the real transaction on the bus after its grant grants nothing more either.
    EventBuses::Current().Service.Publish(EventIapItemPurchased{.ProductId = "gems_1", .TransactionId = Ledger().at(0)});
    EXPECT_EQ(Gems(), 80.0f);
    EXPECT_THAT(granted, ElementsAre("gems_1"));
}

TEST_F(Catalogue, AOneOffDeliveredWithoutARequestGrantsOnlyItsManagersOnceCounted) {
    auto& starter = economy.IapsEconomy[2];
    // Gives "starter" a second reward beside its 300 gems, so the test can tell a part grant from
    // a full one or none.
    auto manager = engine::MakeShared<ManagerRewardEntity>();
    manager->Offer = ManagerOfferType::AdsOff;
    manager->SetAmount(1);
    starter.Reward.AddedRewardEntity(manager);
    // Together with the next line this sets up the special case: a one-off already counted once,
    // delivered while the last requested id belongs to another pack.
    statistic->GeneralStatistic().IapPurchaseData["starter"] = 1;
    statistic->GeneralStatistic().LastBuyID = std::string("gems_1");
    sim.Device.Data->ReplaceNow(platform::LocalStore::kLedgerFileName,
                                R"({"pending":[{"product":"starter","transaction":"t9"}]})");
    StartRun();
    NextFrame();
    // The 300 gems are held back, yet the grant event still goes out for "starter".
    EXPECT_EQ(Gems(), 0.0f);
    EXPECT_THAT(granted, ElementsAre("starter"));
}

TEST_F(Catalogue, StoreIdsThatAreReservedRepeatedOrNotPlainAreRefusedAtLoad) {
    // This id is the key under which the service stores its last purchase time. An offer of the
    // same name would share that slot in the map.
    economy.IapsEconomy.push_back(Entry("LastPurchaseDay", 1, 1));
    economy.IapsEconomy.push_back(Entry("gems_1", 1, 1));
    economy.IapsEconomy.push_back(Entry("gems <b>", 1, 1));
    StartRun();
    // Three of six entries remain: a refused entry drops out alone, and for the repeated "gems_1"
    // the earlier one is kept.
    EXPECT_EQ(service->Catalogue().size(), 3u);
    std::vector<std::string> refused;
    // Picks out the catalogue's own messages, since other parts may report errors during the start
    // as well.
    for (const auto& line : errors.Lines)
        if (line.find("ShopEconomy.json") != std::string::npos) refused.push_back(line);
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_THAT(refused[0], HasSubstr("ShopEconomy.json: IapsEconomy[3] store id \"LastPurchaseDay\" is a reserved key"));
    EXPECT_THAT(refused[1], HasSubstr("IapsEconomy[4] store id \"gems_1\" repeats"));
    EXPECT_THAT(refused[2], HasSubstr("not a plain store id"));
}

TEST_F(Catalogue, PricesShowTheFileUntilTheStoreGivesItsText) {
    StartRun();
    // Until the store answers, the text comes from the entry's own price: 0.99 with a decimal
    // comma and the currency code behind it.
    EXPECT_EQ(service->Item("gems_1")->LocalizePrice, "0,99USD");
    bool told = false;
    // Added after the start but before the first frame, in which the store becomes ready, so the
    // call is not missed.
    service->AddInitializedListener([&] { told = true; });
    NextFrame();
    EXPECT_TRUE(told);
    EXPECT_EQ(service->Item("gems_1")->LocalizePrice, "$0.99");
    EXPECT_EQ(IAPItemInfo::InitialPriceText(19.99f), "19,99USD");
}

TEST(PurchaseFailureText, NamesTheReasonAndEscapesMarkupInTheTitle) {
    EXPECT_EQ(UIIapItemPurchaseHandler::FailureText("Jar of Gems", "UserCancelled"),
              "Item <color=#57BA4A>Jar of Gems</color> purchase failed.\nReason: UserCancelled");
    EXPECT_EQ(UIIapItemPurchaseHandler::FailureText("", "PaymentDeclined"), "Item  purchase failed.\nReason: PaymentDeclined");
    // A title that brings its own closing tag must not end the colour early or start bold text, so
    // neither may appear in the result as raw markup.
    const std::string sneaky = UIIapItemPurchaseHandler::FailureText("</color><b>Free", "x");
    EXPECT_EQ(sneaky.find("<b>"), std::string::npos);
    EXPECT_EQ(sneaky.find("</color><b>"), std::string::npos);
}

TEST_F(Catalogue, ABoughtPassIsUnlockedInTheWriteThatHoldsItsGrant) {
    // Built by hand because `Entry` always pays gems. The store id and the reward's `IapId` are
    // both the pass's id, which ties the purchase to the pass.
    IapEconomyData pass;
    pass.StoreId = AdoptionPassService::kStoreId;
    pass.Price = 4.99f;
    pass.IsConsumable = false;
    pass.BundleType = BundleType::CustomView;
    auto entry = engine::MakeShared<AdoptionPassRewardEntity>();
    entry->IapId = AdoptionPassService::kStoreId;
    entry->SetAmount(1);
    pass.Reward.AddedRewardEntity(entry);
    economy.IapsEconomy.push_back(pass);
    StartRun();
    // The purchase marks this model as bought, so it has to be in the progress before the request
    // goes out.
    storage->ProgressData()->AdoptionPass = engine::MakeShared<AdoptionPassModel>();
    int unlocked = 0;
    OnEvent<EventPassIapPurchased>([&](const auto&) { ++unlocked; });
    // No write count is negative, so if the event never came, the comparison below would fail.
    int writesWhenUnlocked = -1;
    OnEvent<EventPassIapPurchased>([&](const auto&) { writesWhenUnlocked = storage->Store().WriteCount(); });
    const int writes = storage->Store().WriteCount();

    // The pass service turns this event into the purchase request, so the test covers that step
    // too instead of calling `Request`.
    ViewEventBus::Publish(EventPassAskIapPurchase{});
    NextFrame();
    EXPECT_TRUE(storage->ProgressData()->AdoptionPass->IsPurchased);
    EXPECT_EQ(unlocked, 1) << "the purchase's own action finds the pass bought already";
    // An equal count means no write was queued before the unlock. Were the pass unlocked later, a
    // crash in between could leave a granted purchase on the disk with the pass still locked.
    EXPECT_EQ(writesWhenUnlocked, writes) << "unlocked before the grant's write, so both reach the disk together";
    EXPECT_EQ(Ledger().size(), 1u);
}

}  // namespace
