/*
 * Follows purchases through SimStore: bought, delivered and answered in a later frame, then
 * acknowledged. Until a purchase is acknowledged it stays in a ledger in the data folder, and the
 * next store started over that folder delivers it again. The tests play several runs of the game
 * by making new stores over one folder, and they put broken ledgers there to see what survives.
 */
#include "platform/simulated/SimStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/LogCapture.h"
#include "platform/MainThreadQueue.h"
#include "platform/simulated/SimClock.h"
#include "platform/simulated/TemporaryDataFolder.h"

using namespace platform;
using platform::simulated::SimStore;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The flag marks a consumable: gems_small can be bought again and again, while pass is owned after
// its first acknowledged purchase.
const std::vector<StoreProduct> kProducts = {{"gems_small", true, 0.99f}, {"pass", false, 4.99f}};

class SimStoreTest : public testing::Test {
protected:
    // The queue, the clock and the folder are shared by all the stores of a test, and outlive them
    // because the stores are locals of the test body.
    MainThreadQueue mainThread;
    simulated::SimClock clock{1893488400000};
    simulated::TemporaryDataFolder folder{mainThread};
    std::vector<StoreDelivery> delivered;
    std::vector<PurchaseOutcome> answers;

    /// A store as one run of the game starts it.
    std::unique_ptr<SimStore> Run() {
        auto store = std::make_unique<SimStore>(folder, mainThread, clock);
        // Deliveries of every run are appended to the same list, so a test that starts another run
        // clears it first if it wants to count that run alone.
        store->Start(kProducts, [this](const StoreDelivery& d) { delivered.push_back(d); });
        return store;
    }
    void Buy(Store& store, const std::string& id) {
        store.Purchase(id, [this](const PurchaseOutcome& o) { answers.push_back(o); });
    }
    void NextFrame() { mainThread.RunPending(); }
};

}  // namespace

TEST_F(SimStoreTest, APurchaseIsDeliveredThenAnsweredInALaterFrame) {
    auto store = Run();
    Buy(*store, "gems_small");
    // Neither callback may run inside Purchase; both wait for the next frame.
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(answers.empty());
    NextFrame();
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Success);
    EXPECT_EQ(answers[0].TransactionId, delivered[0].TransactionId);
    EXPECT_EQ(delivered[0].ProductId, "gems_small");
    // Buying the consumable again makes a new transaction.
    Buy(*store, "gems_small");
    NextFrame();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_NE(delivered[1].TransactionId, delivered[0].TransactionId);
}

TEST_F(SimStoreTest, CancelAndFailAnswerWithTheirNamedReasonAndDeliverNothing) {
    auto store = Run();
    // The instructions queue up: the first purchase takes Cancel and the second takes Fail. The
    // third is refused for its unknown product, without an instruction.
    store->TellNext(SimStore::Next::Cancel);
    store->TellNext(SimStore::Next::Fail);
    Buy(*store, "gems_small");
    Buy(*store, "gems_small");
    Buy(*store, "unknown");
    NextFrame();
    EXPECT_TRUE(delivered.empty());
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_STREQ(PurchaseFailureName(answers[0].Reason), "UserCancelled");
    EXPECT_STREQ(PurchaseFailureName(answers[1].Reason), "PaymentDeclined");
    EXPECT_STREQ(PurchaseFailureName(answers[2].Reason), "ProductUnavailable");
    EXPECT_TRUE(store->Pending().empty());
}

TEST_F(SimStoreTest, AnUnacknowledgedPurchaseIsDeliveredAgainAtTheNextStart) {
    std::string transaction;
    {
        auto store = Run();
        Buy(*store, "gems_small");
        NextFrame();
        transaction = delivered.at(0).TransactionId;
        // Makes the next purchase go through without its delivery in this run, like a payment that
        // completes after the game was closed.
        store->TellNext("late");
        Buy(*store, "gems_small");
        NextFrame();
        EXPECT_EQ(delivered.size(), 1u) << "a late purchase is not told in its own run";
    }
    // Brings the ledger's pending writes to an end before another store reads the folder.
    folder.Flush();
    delivered.clear();
    auto store = Run();
    NextFrame();
    // The purchase that was never acknowledged and the late one, in the order they were made.
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].TransactionId, transaction);
    store->Acknowledge(delivered[0].TransactionId);
    store->Acknowledge(delivered[1].TransactionId);
    folder.Flush();
    delivered.clear();
    auto third = Run();
    NextFrame();
    EXPECT_TRUE(delivered.empty()) << "an acknowledged purchase is never delivered again";
}

TEST_F(SimStoreTest, ANonConsumableIsOwnedOnceAcknowledged) {
    auto store = Run();
    Buy(*store, "pass");
    NextFrame();
    store->Acknowledge(delivered.at(0).TransactionId);
    EXPECT_THAT(store->OwnedProducts(), ElementsAre("pass"));
    Buy(*store, "pass");
    NextFrame();
    // Index 0 holds the answer to the first, successful purchase. The refusal comes from the
    // acknowledged ownership, with no new delivery.
    EXPECT_STREQ(PurchaseFailureName(answers.at(1).Reason), "AlreadyOwned");
    folder.Flush();
    auto again = Run();
    EXPECT_THAT(again->OwnedProducts(), ElementsAre("pass"));
}

TEST_F(SimStoreTest, PricesAreDollarTextsOfTheCatalogue) {
    auto store = Run();
    std::map<std::string, std::string> prices;
    store->QueryProducts([&prices](const auto& texts) { prices = texts; });
    NextFrame();
    EXPECT_EQ(prices["gems_small"], "$0.99");
    EXPECT_EQ(prices["pass"], "$4.99");
    // As a float, 19.99 lies slightly below its decimal value, so cutting off the digits instead
    // of rounding would show $19.98.
    EXPECT_EQ(DollarPriceText(19.99f), "$19.99");
    // A negative price is shown as zero.
    EXPECT_EQ(DollarPriceText(-1), "$0.00");
}

TEST_F(SimStoreTest, AnUnknownPendingIdStaysInTheLedgerAndIsNeverDelivered) {
    // Three entries: a product missing from the catalogue, a good one, and one whose transaction
    // is a number instead of a text.
    folder.ReplaceNow(LocalStore::kLedgerFileName,
                      R"({"counter":3,"pending":[{"product":"retired","transaction":"t1"},)"
                      R"({"product":"gems_small","transaction":"t2"},{"product":"../x","transaction":7}]})");
    LogCapture log;
    auto store = Run();
    NextFrame();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].TransactionId, "t2");
    store->Acknowledge("t2");
    // The retired product stays in the ledger, while the malformed entry is not among the pending
    // ones; the log names it by its index, counted from 0.
    ASSERT_EQ(store->Pending().size(), 1u);
    EXPECT_EQ(store->Pending()[0].ProductId, "retired");
    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("pending entry 2")));
}

TEST_F(SimStoreTest, ADamagedOrOversizedLedgerIsLoggedAndKeptAside) {
    // The first text breaks off inside a value; the second is one byte over the size limit.
    for (const std::string& bytes : {std::string("{\"pending\": [tru"), std::string(LocalStore::kMaxLedgerBytes + 1, ' ')}) {
        folder.ReplaceNow(LocalStore::kLedgerFileName, bytes);
        LogCapture log;
        auto store = Run();
        NextFrame();
        EXPECT_TRUE(delivered.empty());
        EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("damaged")));
        // The damaged bytes are kept unchanged under another name.
        EXPECT_EQ(folder.Read(LocalStore::kDamagedFileName), bytes);
        // The store still sells, and its next ledger replaces the damaged one.
        Buy(*store, "gems_small");
        NextFrame();
        EXPECT_EQ(delivered.size(), 1u);
        // The second pass expects an empty list again after its start.
        delivered.clear();
    }
}
