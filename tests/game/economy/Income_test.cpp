#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ads/offers/AdsOfferService_VipCampaign.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetEvents.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/economy/income/EarningsMultiplierService.h"
#include "game/economy/income/IPassiveIncomeObject.h"
#include "game/economy/income/IPeriodicMoneySpendingObject.h"
#include "game/economy/income/PassiveIncomeEvents.h"
#include "game/economy/income/PassiveIncomeSystem.h"
#include "game/economy/income/PassiveSpendingSystem.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/time/TimeEvents.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationInfo.h"
#include "support/ErrorLog.h"
#include "support/HeadlessDevice.h"

namespace {

using namespace Tessarn;
using engine::MakeShared;
using engine::Shared;

const ServiceRegistration kServices[] = {
    {"GameTimeService", {.Priority = 1100}, &MakeService<GameTimeService>},
    {"CurrencySystem", {.Priority = 200}, &MakeService<CurrencySystem>},
    {"PassiveIncomeSystem", {.Priority = 101}, &MakeService<PassiveIncomeSystem>},
    {"PassiveSpendingSystem", {.Priority = 100}, &MakeService<PassiveSpendingSystem>},
    {"AdsOfferService_VipCampaign", {}, &MakeService<AdsOfferService_VipCampaign>},
    {"EarningsMultiplierService", {}, &MakeService<EarningsMultiplierService>},
};

/// A building that earns `Hourly` coins a game hour, and `Bonus` more with its own bonuses.
class Earner : public IPassiveIncomeObject {
public:
    Earner(float hourly, float bonus) : Hourly(hourly), Bonus(bonus) {}
    float GetPassiveIncomePerGameHour(bool ignoreBonuses) const override { return ignoreBonuses ? Hourly : Hourly + Bonus; }
    float Hourly, Bonus;
};

/// A building that costs `PerTick` coins a tick, and counts how often it was charged.
class Spender : public IPeriodicMoneySpendingObject {
public:
    Spender(PeriodicMoneySpendingObjectType type, float perTick) : Type(type), PerTick(perTick) {}
    PeriodicMoneySpendingObjectType PeriodicSpendingType() const override { return Type; }
    float GetCurrentHourSpending() const override { return PerTick; }
    float GetAverageSpendingPerGameDay() const override { return PerTick * 24; }
    void OnPeriodicSpendingHandled() override { ++Handled; }
    void AskToBeCharged(float amount) { OnCustomPeriodicSpending(this, amount); }
    PeriodicMoneySpendingObjectType Type;
    float PerTick;
    int Handled = 0;
};

Shared<PetModel> Pet(std::int32_t adoptedIncome) {
    auto pet = MakeShared<PetModel>();
    pet->AdoptedIncome = adoptedIncome;
    return pet;
}

class Income : public support::HeadlessDevice, public engine::Lifetime {
protected:
    Income() {
        sim.Device.AssetsRoot = SHELTER_ASSETS_DIR;
        locator = &app->Install(std::make_unique<ServiceLocator>());
        locator->Init(kServices);
        locator->OnStart();
        auto& bus = EventBuses::Current().Service;
        bus.Subscribe<EventPassiveIncomeProduced>(engine::Delegate<void(const EventPassiveIncomeProduced&)>::Bound(
            engine::Ref<Income>(this), [this](const EventPassiveIncomeProduced& e) { incomes.push_back(e.Income); }));
        bus.Subscribe<EventPassiveSpendingProduced>(engine::Delegate<void(const EventPassiveSpendingProduced&)>::Bound(
            engine::Ref<Income>(this), [this](const EventPassiveSpendingProduced& e) { spendings.push_back(e.SpendingLookup); }));
        Get::ViewVars().IncomeGenerationDelay = 10;
    }

    CurrencySystem& Wallet() { return *Get::Service<CurrencySystem>(); }
    PassiveIncomeSystem& Earning() { return *Get::Service<PassiveIncomeSystem>(); }
    PassiveSpendingSystem& Spending() { return *Get::Service<PassiveSpendingSystem>(); }
    EarningsMultiplierService& Multiplier() { return *Get::Service<EarningsMultiplierService>(); }

    /// Loads a location whose "BaseLocationIncome" reads `base` (none leaves the constant out).
    void Load(std::optional<std::string> base, std::vector<Shared<PetModel>> adopted = {}) {
        auto economy = MakeShared<LocationEconomy>();
        if (base) economy->LocationConstants.push_back({"BaseLocationIncome", *base});
        auto model = MakeShared<LocationModel>();
        model->AdoptedPets = std::move(adopted);
        auto info = MakeShared<LocationInfo>();
        info->Id = "Location1";
        info->Economy = "Location1Economy";
        Publish(EventLocationLoaded{.Id = "Location1", .Economy = economy, .Model = model, .Info = info});
    }
    void Add(IPassiveIncomeObject& object) { Publish(EventPassiveIncomeObjectAdded{.IncomeObject = &object}); }
    void Add(IPeriodicMoneySpendingObject& object) { Publish(EventPeriodicSpendingObjectAdded{.SpendingObject = &object}); }
    /// VIP time in the bank: the campaign's +50 % of the shipped economy.
    void VipTime(float seconds) {
        Publish(EventProgressLoaded{});
        Get::Service<AdsOfferService_VipCampaign>()->SetVipCampaignLeftTime(seconds);
    }
    void Tick() { Publish(EventEcoCalculationTime{}); }
    template <class T>
    void Publish(const T& e) { EventBuses::Current().Service.Publish(e); }
    float Coins() { return Wallet().GetCurrency(CurrencyType::Soft); }

    ServiceLocator* locator = nullptr;
    std::vector<float> incomes;
    std::vector<tsl::ordered_map<PeriodicMoneySpendingObjectType, float>> spendings;
};

// The tick pays the hourly income without the objects' own bonuses, times the multiplier, times
// the tick's share of an hour: 1200 x 1.5 x 10/60. What it reports is what the balance gained, so
// with the vault full (no vault at all here) it asks for 300 and reports 0.
TEST_F(Income, ATickIsTheHourlyIncomeTimesTheMultiplierAndTheTickShareAndReportsWhatTheVaultTook) {
    Earner reception(600, 40), playground(400, 60);
    Load("50", {Pet(100), Pet(50)});
    Add(reception);
    Add(playground);
    EXPECT_EQ(Earning().GetPassiveIncomePerGameHour(true), 1200.0f);
    EXPECT_EQ(Earning().GetPassiveIncomePerGameHour(false), 1300.0f);
    ManagementStatsSummaryData summary;
    Earning().FillStatisticsSummaryData(summary);
    EXPECT_EQ(summary.BaseIncome, 50.0f);
    EXPECT_EQ(summary.AdopterIncome, 150.0f);
    EXPECT_EQ(summary.EnvironmentIncome, 1000.0f);

    // Before the clock's first second the multiplier is 0: an early tick is worth nothing.
    EXPECT_EQ(Earning().OneTimeIncome(1200), 0.0f);
    VipTime(600);
    Multiplier().Recompute();
    ASSERT_EQ(Multiplier().CurrentEarningsMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(Earning().OneTimeIncome(Earning().GetPassiveIncomePerGameHour(true)), 300.0f);
    EXPECT_FLOAT_EQ(Earning().OneTimeAdoptionIncome(Pet(120)), 330.0f);
    EXPECT_FLOAT_EQ(Earning().OneTimeAdoptionIncome(nullptr), 300.0f);

    Wallet().SetCurrencyUntracked(CurrencyType::Soft, 500);
    Tick();
    EXPECT_EQ(Coins(), 500.0f);
    EXPECT_EQ(incomes, std::vector<float>{0.0f});

    std::vector<float> seen;
    Earning().ForeachPassiveIncomeObject([&](IPassiveIncomeObject& o) { seen.push_back(o.GetPassiveIncomePerGameHour(true)); });
    EXPECT_EQ(seen, (std::vector<float>{600, 400}));
}

// An adoption counts from the next tick on; leaving the location drops its buildings and pets but
// keeps the base until the next load replaces it.
TEST_F(Income, AnAdoptionRaisesTheIncomeAtOnceAndAnUnloadDropsBuildingsAndPets) {
    Earner reception(600, 0);
    Load("50", {Pet(100)});
    Add(reception);
    auto adopted = MakeShared<PetCharacter>(0, glm::vec3(0.0f));
    adopted->Model = Pet(70);
    Publish(EventPetAdopted{.Pet = adopted});
    Publish(EventPetAdopted{});  // a record without a pet adds nothing
    EXPECT_EQ(Earning().GetPassiveIncomePerGameHour(true), 820.0f);

    Publish(EventLocationUnloaded{.Id = "Location1"});
    EXPECT_EQ(Earning().GetPassiveIncomePerGameHour(true), 50.0f);
    int objects = 0;
    Earning().ForeachPassiveIncomeObject([&](IPassiveIncomeObject&) { ++objects; });
    EXPECT_EQ(objects, 0);
}

// A base income that is missing or not a whole number is one error naming the file and the key;
// the location then earns its other income.
TEST_F(Income, ABrokenBaseIncomeIsLoggedOnceAndCountsAsZero) {
    struct Case {
        std::optional<std::string> Base;
        float Hourly;
        bool Logged;
    };
    for (const Case& c : {Case{"75", 175, false}, Case{std::nullopt, 100, true}, Case{"lots", 100, true},
                          Case{"12.5", 100, true}}) {
        SCOPED_TRACE(c.Base.value_or("(missing)"));
        support::ErrorLog log;
        Load(c.Base, {Pet(100)});
        EXPECT_EQ(Earning().GetPassiveIncomePerGameHour(true), c.Hourly);
        ASSERT_EQ(log.Lines.size(), c.Logged ? 1u : 0u);
        if (c.Logged) {
            EXPECT_NE(log.Lines[0].find("[Data] Location1Economy.json"), std::string::npos) << log.Lines[0];
            EXPECT_NE(log.Lines[0].find("BaseLocationIncome"), std::string::npos) << log.Lines[0];
        }
    }
}

// The tick charges the per-tick kind only, reports the whole cost even when the balance cannot
// cover it (the balance stops at 0), and leaves salaries to the objects' own requests.
TEST_F(Income, ATickChargesAdsObjectsInFullAndSalariesOnlyWhenTheyAsk) {
    Spender ads(PeriodicMoneySpendingObjectType::Ads, 300), moreAds(PeriodicMoneySpendingObjectType::Ads, 200);
    Spender salary(PeriodicMoneySpendingObjectType::Salary, 999);
    Load("0");
    Add(ads);
    Add(salary);
    Add(moreAds);
    Wallet().SetCurrencyUntracked(CurrencyType::Soft, 300);
    Tick();
    EXPECT_EQ(Coins(), 0.0f);
    ASSERT_EQ(spendings.size(), 1u);
    ASSERT_EQ(spendings[0].size(), 1u);
    EXPECT_EQ(spendings[0].at(PeriodicMoneySpendingObjectType::Ads), 500.0f);
    EXPECT_EQ(ads.Handled, 1);
    EXPECT_EQ(moreAds.Handled, 1);
    EXPECT_EQ(salary.Handled, 0);

    // Its own request charges the amount it names; a per-tick object asking charges its tick cost.
    Wallet().SetCurrencyUntracked(CurrencyType::Soft, 100);
    salary.AskToBeCharged(40);
    EXPECT_EQ(Coins(), 60.0f);
    ads.AskToBeCharged(5);
    EXPECT_EQ(Coins(), 0.0f);
    ASSERT_EQ(spendings.size(), 3u);
    EXPECT_EQ(spendings[1].at(PeriodicMoneySpendingObjectType::Salary), 40.0f);
    EXPECT_EQ(spendings[2].at(PeriodicMoneySpendingObjectType::Ads), 300.0f);
    EXPECT_EQ(salary.Handled, 1);

    // A cost below 0 never pays the player.
    Wallet().SetCurrencyUntracked(CurrencyType::Soft, 100);
    salary.AskToBeCharged(-50);
    EXPECT_EQ(Coins(), 100.0f);
}

// While the tutorial holds spending off, neither the tick nor an object's request takes coins.
TEST_F(Income, WhileSpendingIsDisabledNothingIsCharged) {
    Spender ads(PeriodicMoneySpendingObjectType::Ads, 300), salary(PeriodicMoneySpendingObjectType::Salary, 0);
    Load("0");
    Add(ads);
    Add(salary);
    Wallet().SetCurrencyUntracked(CurrencyType::Soft, 1000);
    Spending().IsPassiveSpendingDisabled = true;
    Tick();
    salary.AskToBeCharged(40);
    EXPECT_EQ(Coins(), 1000.0f);
    EXPECT_TRUE(spendings.empty());
    EXPECT_EQ(ads.Handled + salary.Handled, 0);
}

// The unload lets go of every spending object while it still lives, so a building freed after the
// unload is never reached again, and a request from one left behind charges nothing.
TEST_F(Income, AnUnloadUnhooksTheSpendingObjectsBeforeTheyAreFreed) {
    auto salary = std::make_unique<Spender>(PeriodicMoneySpendingObjectType::Salary, 0);
    auto ads = std::make_unique<Spender>(PeriodicMoneySpendingObjectType::Ads, 10);
    Load("0");
    Add(*salary);
    Add(*ads);
    Wallet().SetCurrencyUntracked(CurrencyType::Soft, 100);
    Publish(EventLocationUnloaded{.Id = "Location1"});
    EXPECT_EQ(salary->OnCustomPeriodicSpending.Count(), 0u);
    salary->AskToBeCharged(40);
    salary.reset();
    ads.reset();
    Tick();
    EXPECT_EQ(Coins(), 100.0f);
    int objects = 0;
    Spending().ForeachSpendingObject([&](IPeriodicMoneySpendingObject&) { ++objects; });
    EXPECT_EQ(objects, 0);
}

// The multiplier is computed on the clock's whole seconds; the first computation announces a
// change from 0, and later ones only a change that is not within rounding.
TEST_F(Income, TheMultiplierFollowsTheClocksSecondsAndAnnouncesOnlyRealChanges) {
    std::vector<std::pair<float, float>> changes;
    EventBuses::Current().Service.Subscribe<EventEarningsMultiplierChanged>(
        engine::Delegate<void(const EventEarningsMultiplierChanged&)>::Bound(
            engine::Ref<Income>(this),
            [&](const EventEarningsMultiplierChanged& e) { changes.emplace_back(e.OldValue, e.NewValue); }));
    Publish(EventGameDayLoaded{.GameDayHours = 9, .IncomeGenerationMinutes = 10});
    locator->OnUpdate(0.6f, 0.6f);
    EXPECT_EQ(Multiplier().CurrentEarningsMultiplier(), 0.0f);
    locator->OnUpdate(0.6f, 1.2f);
    EXPECT_EQ(Multiplier().CurrentEarningsMultiplier(), 1.0f);
    locator->OnUpdate(1.0f, 2.2f);
    VipTime(600);
    locator->OnUpdate(1.0f, 3.2f);
    EXPECT_EQ(changes, (std::vector<std::pair<float, float>>{{0.0f, 1.0f}, {1.0f, 1.5f}}));

    struct Case {
        float A, B;
        bool Same;
    };
    for (const Case& c : {Case{1.0f, 1.0000001f, true}, Case{1.0f, 1.00001f, false}, Case{1e6f, 1e6f + 0.5f, true},
                          Case{0.0f, 1e-44f, true}, Case{0.0f, 1e-40f, false}}) {
        SCOPED_TRACE(testing::Message() << c.A << " vs " << c.B);
        EXPECT_EQ(EarningsMultiplierService::Approximately(c.A, c.B), c.Same);
    }
}

}  // namespace
