#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "platform/Platform.h"

using namespace Tessarn;

namespace {

/// A wallet on its own (no vault, so the cap is 0), with the changes it publishes.
struct Wallet : testing::Test, engine::Lifetime {
    Wallet() {
        EventBuses::Current().Service.Subscribe<EventCurrencyChanged>(
            engine::Delegate<void(const EventCurrencyChanged&)>::Bound(engine::Ref<Wallet>(this),
                                                                      [this](const EventCurrencyChanged& e) { changes.push_back(e); }));
        wallet.CurrencyValueChanged.Add(engine::Delegate<void(CurrencyType, float)>::Bound(
            engine::Ref<Wallet>(this), [this](CurrencyType, float amount) { asked.push_back(amount); }));
    }
    platform::Platform device;
    engine::Application app{device};
    CurrencySystem wallet;
    std::vector<EventCurrencyChanged> changes;
    std::vector<float> asked;
};

}  // namespace

TEST_F(Wallet, AnOverspendClampsToZeroAndReportsTheAmountAsked) {
    wallet.SetCurrencyUntracked(CurrencyType::Soft, 100);
    EXPECT_TRUE(asked.empty());  // loading a balance calls no listener
    wallet.ModifyCurrency(CurrencyType::Soft, -150, false);
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::Soft), 0.0f);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].Value, 0.0f);
    EXPECT_EQ(changes[1].PreviousValue, 100.0f);
    EXPECT_EQ(asked, std::vector<float>{-150});

    EXPECT_TRUE(wallet.IsEnoughCurrency(CurrencyType::Hard, -5));
    EXPECT_FALSE(wallet.TryWasteCurrency(CurrencyType::Hard, 1));
    EXPECT_EQ(changes.size(), 2u);  // a refused spend publishes nothing
    wallet.SetCurrencyUntracked(CurrencyType::Hard, 10);
    EXPECT_TRUE(wallet.IsEnoughCurrency(CurrencyType::Hard, 10));
    EXPECT_TRUE(wallet.TryWasteCurrency(CurrencyType::Hard, 10));
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::Hard), 0.0f);
}

TEST_F(Wallet, CappedGainsStopAtTheVaultWhileSpendsAndOtherCurrenciesPass) {
    wallet.SetCurrencyUntracked(CurrencyType::Soft, 5000);  // a saved balance may exceed the cap
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::Soft), 5000.0f);
    changes.clear();
    wallet.ModifyCappedCurrency(CurrencyType::Soft, 250, false);
    EXPECT_TRUE(changes.empty());
    wallet.ModifyCappedCurrency(CurrencyType::Soft, -50, false);
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::Soft), 4950.0f);
    wallet.ModifyCappedCurrency(CurrencyType::Hard, 250, false);
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::Hard), 250.0f);
    EXPECT_FALSE(wallet.CanAddCurrency(CurrencyType::Soft, 1, false));
    EXPECT_TRUE(wallet.CanAddCurrency(CurrencyType::Soft, 1, true));
    EXPECT_TRUE(wallet.CanAddCurrency(CurrencyType::Volunteer, 1, false));
}
