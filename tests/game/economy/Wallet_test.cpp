/*
 * Tests the wallet's balances and the vault cap on coins without a scene or a real building. A
 * test vault and an overridden cap service supply the capacity and the bonus, and the fixture
 * joins them to a real CurrencySystem. Each test changes a balance or the vault, then compares the
 * balance, the published change events, the amounts given to listeners and the shared fill value.
 * A change to the test vault has no effect on the cap until Recalculate runs or one of the events
 * that lead to it is sent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Application.h"
#include "game/economy/wallet/CurrencyCapacityService.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progression/cards/CardChestEvents.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/VaultBuilding.h"
#include "platform/Platform.h"
#include "support/ErrorLog.h"

using namespace Tessarn;

namespace {

/// A vault whose SafeCapacity the test sets; none leaves the stat unknown.
class TestVault : public VaultBuilding {
public:
    // The base class gets an empty economy, because the one stat these tests need comes from the
    // override below.
    TestVault() : VaultBuilding("Vault", engine::MakeShared<VaultBuildingEconomy>(), {}, {}) {}
    std::optional<float> SafeCapacity;
    // Any stat other than SafeCapacity is reported as unknown, the same answer an unset
    // SafeCapacity gives.
    std::optional<float> GetStatValue(BuildingStatType type) const override {
        return type == BuildingStatType::SafeCapacity ? SafeCapacity : std::nullopt;
    }
};

/// The cap service over the test's vault (or none) and its owned safe-expander bonus.
class TestCapacity : public CurrencyCapacityService {
public:
    // Empty by default, which stands for a world without a vault.
    engine::Shared<TestVault> Vault;
    float Bonus = 0;

protected:
    engine::Shared<VaultBuilding> FindVault() const override { return Vault; }
    float SafeExpanderBonus() const override { return Bonus; }
};

/// A wallet over a vault, with the changes it publishes and the amounts its listeners hear.
struct Wallet : testing::Test, engine::Lifetime {
    // Both recorders are attached before Init, so they also catch whatever the services send while
    // starting.
    Wallet() {
        EventBuses::Current().Service.Subscribe<EventCurrencyChanged>(
            engine::Delegate<void(const EventCurrencyChanged&)>::Bound(engine::Ref<Wallet>(this),
                                                                      [this](const EventCurrencyChanged& e) { changes.push_back(e); }));
        wallet.CurrencyValueChanged.Add(engine::Delegate<void(CurrencyType, float)>::Bound(
            engine::Ref<Wallet>(this), [this](CurrencyType, float amount) { asked.push_back(amount); }));
        wallet.Init();
        capacity.Init();
    }
    // Puts in a new vault each time and recalculates by hand, since setting these plain fields
    // notifies nobody. Passing nullopt gives a vault whose capacity is unknown, which differs from
    // having no vault.
    void SetCap(std::optional<float> safeCapacity, float bonus = 0) {
        capacity.Vault = engine::MakeShared<TestVault>();
        capacity.Vault->SafeCapacity = safeCapacity;
        capacity.Bonus = bonus;
        capacity.Recalculate();
    }
    float Fill() { return Get::ViewVars().CurrentSafeFill.Value(); }

    // The order of these members matters: the application needs the device, and the wallet is
    // given a pointer to the cap service. Destruction runs the other way, so the wallet goes
    // before the service it points to.
    platform::Platform device;
    engine::Application app{device};
    TestCapacity capacity;
    CurrencySystem wallet{&capacity};
    std::vector<EventCurrencyChanged> changes;
    std::vector<float> asked;
};

}  // namespace

TEST_F(Wallet, AnOverspendClampsToZeroAndReportsTheAmountAsked) {
    wallet.SetCurrencyUntracked(CurrencyType::Soft, 100);
    EXPECT_TRUE(asked.empty());  // loading a balance calls no listener
    // Leaves out anything the loading above published, so the count below covers the spend alone.
    changes.clear();
    wallet.ModifyCurrency(CurrencyType::Soft, -150, false);
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::Soft), 0.0f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Value, 0.0f);
    EXPECT_EQ(changes[0].PreviousValue, 100.0f);
    // Listeners hear the -150 that was asked for, not the -100 that was really taken; the event
    // above carries the real balances, 100 and 0.
    EXPECT_EQ(asked, std::vector<float>{-150});
    EXPECT_EQ(Get::ViewVars().Currencies.At(CurrencyType::Soft), 0.0f);
}

TEST_F(Wallet, SpendsOnlyWhatIsAffordableAndANegativePriceNeverPays) {
    // The balance is still 0 here, and a negative price is affordable even then.
    EXPECT_TRUE(wallet.IsEnoughCurrency(CurrencyType::Hard, -5));
    changes.clear();
    EXPECT_FALSE(wallet.TryWasteCurrency(CurrencyType::Hard, 1));
    EXPECT_TRUE(changes.empty());  // a refused spend publishes nothing

    wallet.SetCurrencyUntracked(CurrencyType::Hard, 10);
    EXPECT_TRUE(wallet.TryWasteCurrency(CurrencyType::Hard, -5));
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::Hard), 10.0f) << "a negative price is affordable but adds nothing";
    // A NaN price counts as not affordable, so it cannot get into the balance and spoil all later
    // sums.
    EXPECT_FALSE(wallet.TryWasteCurrency(CurrencyType::Hard, std::nanf("")));
    // A price equal to the balance is affordable; the next line spends down to exactly 0.
    EXPECT_TRUE(wallet.IsEnoughCurrency(CurrencyType::Hard, 10));
    EXPECT_TRUE(wallet.TryWasteCurrency(CurrencyType::Hard, 10));
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::Hard), 0.0f);
}

TEST_F(Wallet, RefusesAmountsThatAreNotNumbersAndCurrenciesThatDoNotExist) {
    wallet.SetCurrencyUntracked(CurrencyType::Volunteer, 40);
    changes.clear();
    support::ErrorLog log;
    // Neither the plain nor the capped call may let one of these values through: a single NaN or
    // infinity added to the 40 would stay in the balance for good.
    for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        wallet.ModifyCurrency(CurrencyType::Volunteer, bad, false);
        wallet.ModifyCappedCurrency(CurrencyType::Volunteer, bad, false);
    }
    // A currency number from a save or designer data that names none reaches no other balance.
    wallet.ModifyCurrency(static_cast<CurrencyType>(7), 5, false);
    wallet.SetCurrencyUntracked(static_cast<CurrencyType>(-1), 5);
    // Reading a currency that does not exist gives 0 instead of failing.
    EXPECT_EQ(wallet.GetCurrency(static_cast<CurrencyType>(7)), 0.0f);
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::Volunteer), 40.0f);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(asked.empty());
    // Three bad amounts through two calls make 6 lines, and the two unknown currencies add one
    // each. The reads above add none.
    EXPECT_EQ(log.Lines.size(), 8u);
}

TEST_F(Wallet, AChestClaimAddsItsVolunteerHearts) {
    wallet.SetCurrencyUntracked(CurrencyType::Volunteer, 3);
    // The wallet handles this event itself once Init has run: 3 + 12 = 15, and listeners hear the
    // 12 like any other gain.
    EventBuses::Current().Service.Publish(EventCardChestClaim{.VolunteerCurrency = 12});
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::Volunteer), 15.0f);
    EXPECT_EQ(asked, std::vector<float>{12});
}

TEST_F(Wallet, CappedGainsStopAtTheVaultWhileSpendsAndOtherCurrenciesPass) {
    SetCap(1000);
    wallet.SetCurrencyUntracked(CurrencyType::Soft, 900);
    wallet.ModifyCappedCurrency(CurrencyType::Soft, 250, false);
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::Soft), 1000.0f);
    // From 900 there is room for 100 under the cap of 1000. Listeners hear that cut amount,
    // whereas a plain overspend reports the full amount asked.
    EXPECT_EQ(asked, std::vector<float>{100});
    EXPECT_FALSE(wallet.CanAddCurrency(CurrencyType::Soft, 1, false));
    // With true as the last argument the full vault no longer stands in the way.
    EXPECT_TRUE(wallet.CanAddCurrency(CurrencyType::Soft, 1, true));
    EXPECT_TRUE(wallet.CanAddCurrency(CurrencyType::Volunteer, 1, false));

    wallet.SetCurrencyUntracked(CurrencyType::Soft, 5000);  // a saved balance may exceed the cap
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::Soft), 5000.0f);
    changes.clear();
    // A gain on a balance above the cap must do nothing at all. Clamping to the cap here would
    // take 4000 coins from the player.
    wallet.ModifyCappedCurrency(CurrencyType::Soft, 250, false);
    EXPECT_TRUE(changes.empty());
    wallet.ModifyCappedCurrency(CurrencyType::Soft, -50, false);
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::Soft), 4950.0f);
    wallet.ModifyCappedCurrency(CurrencyType::Hard, 250, false);
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::Hard), 250.0f);
}

TEST_F(Wallet, TheCapIsTheVaultsCapacityWithItsExpandersWholeAndSaturating) {
    struct Case {
        const char* Name;
        bool HasVault;
        std::optional<float> SafeCapacity;
        float Bonus;
        std::int32_t Cap;
    };
    // The cap is capacity * (1 + bonus), cut to a whole number: 800 * 1.25 = 1000. An unknown or
    // NaN capacity gives 0, and 1e12 * 2 stops at the largest int32 because converting it directly
    // would be undefined.
    for (const Case& c : {Case{"no vault", false, 0, 0, 0}, Case{"a vault without the stat", true, std::nullopt, 0.5f, 0},
                          Case{"the stat alone", true, 1000, 0, 1000}, Case{"999.9 is truncated", true, 999.9f, 0, 999},
                          Case{"with expanders", true, 800, 0.25f, 1000},
                          Case{"not a number", true, std::nanf(""), 0, 0},
                          Case{"beyond the counter", true, 1e12f, 1, std::numeric_limits<std::int32_t>::max()}}) {
        SCOPED_TRACE(c.Name);
        // The case without a vault has to clear the pointer and recalculate itself, as SetCap
        // always creates one.
        if (c.HasVault) SetCap(c.SafeCapacity, c.Bonus);
        else capacity.Vault = nullptr, capacity.Recalculate();
        EXPECT_EQ(capacity.CurrencyTotalCapacity(), c.Cap);
        // A cap of 0 must not turn the fill into a division by zero.
        EXPECT_TRUE(std::isfinite(Fill()));
    }
}

TEST_F(Wallet, TheFillFollowsTheCoinsAndAVaultWithoutCapacityReadsFull) {
    SetCap(std::nullopt);
    EXPECT_EQ(Fill(), 1.0f);
    wallet.SetCurrencyUntracked(CurrencyType::Soft, 300);
    EXPECT_EQ(Fill(), 1.0f) << "no coin fits a cap of 0";

    capacity.Vault->SafeCapacity = 1000;
    // Changing the field alone leaves the old cap of 0 in place; the upgrade event is what makes
    // the service read the vault again.
    EventBuses::Current().Service.Publish(EventBuildingUpgraded{});
    EXPECT_EQ(capacity.CurrencyTotalCapacity(), 1000);
    EXPECT_FLOAT_EQ(Fill(), 0.3f);
    wallet.ModifyCurrency(CurrencyType::Soft, 600, false);
    EXPECT_FLOAT_EQ(Fill(), 0.9f);

    // Each trigger takes the vault as it now stands.
    struct Trigger {
        const char* Name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*Fire)();
    };
    float safe = 1000;
    for (const Trigger& t :
         {Trigger{"purchase", [] { EventBuses::Current().Service.Publish(EventBuildingPurchased{}); }},
          Trigger{"level-up", [] { EventBuses::Current().Service.Publish(EventBuildingLeveledUp{}); }},
          Trigger{"owned offers", [] { Get::ViewVars().ActiveManagerOffers = engine::MakeShared<std::vector<ManagerOfferType>>(); }}}) {
        SCOPED_TRACE(t.Name);
        // Doubling gives each trigger a cap of its own, 2000, 4000 and 8000, so one that did
        // nothing would be caught by the value left from before. The 900 coins then fill 0.45,
        // 0.225 and 0.1125 of it.
        safe *= 2;
        capacity.Vault->SafeCapacity = safe;
        t.Fire();
        EXPECT_EQ(capacity.CurrencyTotalCapacity(), static_cast<std::int32_t>(safe));
        EXPECT_FLOAT_EQ(Fill(), 900 / safe);
    }
}
