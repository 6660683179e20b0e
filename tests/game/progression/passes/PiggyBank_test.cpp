/*
 * Covers a coin bank that takes a share of spent coins, and the pig in the scene that shows it.
 * Currency events fill the bank up to a cap chosen by location and quest progress, and a payout
 * event empties it into the wallet. The first fixture checks amounts, flags and events with small
 * rules of its own. The second starts the shipped assets, places the pig and checks which of its
 * parts show as the same service fills and pays out. A location has to be loaded before spending
 * counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationClasses.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/SceneRenderer.h"
#include "game/economy/rewards/RewardArrayApplierService.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/GeneralStatistic.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/passes/PiggyBankEvents.h"
#include "game/progression/passes/PiggyBankSceneView.h"
#include "game/progression/passes/PiggyBankService.h"
#include "game/progression/passes/PiggyBankViewOrigin.h"
#include "game/shop/catalogue/IapEvents.h"
#include "game/world/locations/LocationEvents.h"
#include "platform/simulated/SimClock.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"
#include "support/LocationServices.h"

namespace {

using namespace Tessarn;
using support::MakeService;

const ServiceRegistration kServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
    {"GameStatisticService", {.Priority = 1100}, &MakeGameStatisticService},
    {"GameTimeService", {.Priority = 1100}, &MakeService<GameTimeService>},
    {"CurrencySystem", {.Priority = 200}, &MakeService<CurrencySystem>},
    {"RewardArrayApplierService", {}, &MakeService<RewardArrayApplierService>},
    {"PiggyBankService", {}, &MakeService<PiggyBankService>},
    {"ProgressStorageService", {}, &MakeProgressStorageService},
};

// A tenth of the coins spent in L1 goes in, a twentieth elsewhere; the cap is 1000 below half
// of the quest book and 2000 from half on; the bank is for sale from 60 %.
constexpr const char* kBank = R"({"FillPercentAllowPurchase": 0.6, "FillPercentForceShowToUser": 0.9, "LocationData": [
    {"LocationId": "L1", "CashBackPercent": 0.1,
     "CapDataList": [{"LocationProgress": 0, "PiggyBankCap": 1000}, {"LocationProgress": 0.5, "PiggyBankCap": 2000}]},
    {"LocationId": "L2", "CashBackPercent": 0.05, "CapDataList": [{"LocationProgress": 0, "PiggyBankCap": 5000}]}]})";

class PiggyBank : public ::testing::Test {
protected:
    // The rules are written before the start, when the services look for them. Two view events are
    // recorded: requests to the store, by item id, and fills, by whether the bank became full.
    void SetUp() override {
        assets.Write("SettingsLinker.json", R"({"Gameplay": {"StartModule": "Intro"}})");
        assets.Write("GroupA/PiggyBankEconomyData.json", kBank);
        app = support::StartLocationServices(sim, assets.Root(), kServices);
        bank = Get::Service<PiggyBankService>();
        ViewEventBus::Subscribe<EventRequestPurchaseIapItem>(
            engine::Delegate<void(const EventRequestPurchaseIapItem&)>::Unowned(
                [this](const EventRequestPurchaseIapItem& e) { requested.push_back(e.ItemId); }));
        ViewEventBus::Subscribe<EventPiggyBankFillIn>(engine::Delegate<void(const EventPiggyBankFillIn&)>::Unowned(
            [this](const EventPiggyBankFillIn& e) { fills.push_back(e.IsFilledToMax); }));
    }

    // The saved model and the view origin are separate places. The service must keep both in step,
    // so several tests check the amount in each.
    PiggyBankModel& Saved() { return *Get::Service<ProgressStorageService>()->ProgressData()->PiggyBankModel; }
    const PiggyBankViewOrigin& Origin() const { return *bank->ViewOrigin(); }
    static void Load(const std::string& id) { EventBuses::Current().Service.Publish(EventLocationLoaded{.Id = id}); }
    static void Unload(const std::string& id) { EventBuses::Current().Service.Publish(EventLocationUnloaded{.Id = id}); }
    // Only the event is published and the wallet itself is left alone, so a later change in
    // Coins() comes from the payout and not from the pretended spending.
    static void Change(CurrencyType type, float from, float to) {
        EventBuses::Current().Service.Publish(EventCurrencyChanged{.Type = type, .Value = to, .PreviousValue = from});
    }
    // The fall from 100000 makes the event a spend of exactly this many coins; in L1 a tenth goes
    // in, so 1000 adds 100.
    static void Spend(float coins) { Change(CurrencyType::Soft, 100000, 100000 - coins); }
    float Coins() const { return Get::Service<CurrencySystem>()->GetCurrency(CurrencyType::Soft); }

    support::AssetFolder assets;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    PiggyBankService* bank = nullptr;
    std::vector<std::string> requested;
    std::vector<bool> fills;
};

TEST_F(PiggyBank, TheCapIsTheLastStepAtOrBelowTheProgress) {
    const PiggyBankEconomyData& economy = *Origin().EconomyData;
    struct Case {
        const char* location;
        float progress;
        float cap;
    };
    // 0.3 is still under the step at 0.5, so the cap is 1000. The step counts from its own value
    // on, so 0.5 already gives 2000, and 0.9 stays on that last step.
    for (const Case& c : {Case{"L1", 0.0f, 1000}, Case{"L1", 0.3f, 1000}, Case{"L1", 0.5f, 2000}, Case{"L1", 0.9f, 2000},
                          Case{"L2", 0.7f, 5000}})
        EXPECT_EQ(economy.GetPiggyBankCap(c.location, c.progress), c.cap) << c.location << " at " << c.progress;
    // L9 has no entry, so the lower of the two listed shares, 0.1 and 0.05, applies.
    EXPECT_EQ(economy.CashBackFor("L9"), 0.05f) << "a location without rules keeps the smallest share";
    EXPECT_EQ(PiggyBankEconomyData{}.GetPiggyBankCap("L1", 0), 0.0f) << "a file without steps holds nothing";
}

TEST_F(PiggyBank, SpentCoinsFillItUpToTheCapAndNothingElseDoes) {
    // Set before the location loads, because the load carries the saved amount over to the view.
    Saved().BankValue = 950;
    Load("L1");
    // The saved progress is 0 here, so the first step gives the cap.
    ASSERT_EQ(Origin().MaxAmount.Value(), 1000.0f);
    Change(CurrencyType::Soft, 100, 500);  // a gain
    Change(CurrencyType::Hard, 100, 10);   // gems spent
    EXPECT_EQ(Origin().CurrentAmount.Value(), 950.0f);
    EXPECT_TRUE(fills.empty());

    // 950 + 100 would be 1050, so the bank stops at 1000 and the fill event says it is full.
    Spend(1000);
    EXPECT_EQ(Origin().CurrentAmount.Value(), 1000.0f) << "the cap holds, not 1050";
    EXPECT_EQ(Saved().BankValue, 1000.0f);
    EXPECT_EQ(fills, (std::vector<bool>{true}));
    EXPECT_TRUE(bank->IsFilledToMax());
    // The bank is already full, so this spend adds nothing and publishes no second fill event.
    Spend(1000);
    EXPECT_EQ(Origin().CurrentAmount.Value(), 1000.0f);
    EXPECT_EQ(fills.size(), 1u) << "a full bank shows nothing more";
}

TEST_F(PiggyBank, ItIsForSaleFromItsShareAndOnlyThenAsksTheStore) {
    Load("L1");
    // A tenth of 5990 is 599, a share of 0.599, just under the 0.6 needed.
    Spend(5990);
    EXPECT_FALSE(bank->IsPurchaseAvailable()) << "599 of 1000";
    ViewEventBus::Publish(EventRequestClaimPiggyBankReward{});
    EXPECT_TRUE(requested.empty()) << "a bank not for sale is never bought";
    // Held as a reference, so the second read below sees what the service writes in between.
    auto& flags = Get::Service<GameStatisticService>()->GeneralStatistic().AvailableData;
    EXPECT_FALSE(flags[PiggyBankService::kAvailableKey]);
    // One more coin makes 600 of 1000. The limit itself counts, so the bank is now for sale.
    Spend(10);
    EXPECT_TRUE(bank->IsPurchaseAvailable()) << "600 of 1000";
    EXPECT_TRUE(flags[PiggyBankService::kAvailableKey]);
    ViewEventBus::Publish(EventRequestClaimPiggyBankReward{});
    // Being filled far enough is only the first condition; without an offer in the catalogue the
    // claim still sends no request to the store.
    EXPECT_TRUE(requested.empty()) << "nor while the catalogue does not offer it";
}

TEST_F(PiggyBank, ThePayoutGrantsItsCoinsEmptiesTheBankAndRaisesTheCap) {
    Saved().PurchasesCount = 2;
    Load("L1");
    Spend(8000);
    // The payout stores this progress in the save and picks the new cap by it: 0.6 is past the
    // step at 0.5, hence 2000.
    Get::ViewVars().CurrentLocationProgress.SetValue(0.6f);
    // The balance is taken before the payout, so the test does not depend on what the wallet
    // starts with.
    const float before = Coins();
    EventBuses::Current().Service.Publish(EventPiggyBankRewarded{});
    // 8000 spent at a tenth put 800 in the bank.
    EXPECT_EQ(Coins() - before, 800.0f);
    EXPECT_EQ(Origin().CurrentAmount.Value(), 0.0f) << "empty at once";
    EXPECT_EQ(Saved().BankValue, 0.0f);
    EXPECT_EQ(Saved().PurchasesCount, 3);
    EXPECT_EQ(Saved().LocationProgress, 0.6f);
    EXPECT_EQ(Origin().MaxAmount.Value(), 2000.0f) << "the cap follows the quest progress at the payout";
    // The bank is at 0 of its new cap, so the sale closes again.
    EXPECT_FALSE(bank->IsPurchaseAvailable());
}

TEST_F(PiggyBank, AWholeNumberIsCutFromAFractionalBank) {
    Saved().BankValue = 1234.9f;
    // Progress 0.5 gives the cap of 2000; under the first cap of 1000 the saved 1234.9 would not
    // fit.
    Saved().LocationProgress = 0.5f;
    Load("L1");
    ASSERT_EQ(Origin().CurrentAmount.Value(), 1234.9f);
    const float before = Coins();
    EventBuses::Current().Service.Publish(EventPiggyBankRewarded{});
    // The fraction is dropped, not rounded: 1234.9 pays 1234 and not 1235.
    EXPECT_EQ(Coins() - before, 1234.0f);
}

TEST_F(PiggyBank, CoinsSpentBetweenAnUnloadAndTheNextLoadBelongToNoBank) {
    Load("L1");
    Spend(1000);
    ASSERT_EQ(Origin().CurrentAmount.Value(), 100.0f);
    Unload("L1");
    // No location is loaded here, so the share of these coins is not kept for later: the bank has
    // 100 before and after the next load.
    Spend(1000);
    EXPECT_EQ(Origin().CurrentAmount.Value(), 100.0f);
    EXPECT_EQ(Saved().BankValue, 100.0f);
    Load("L1");
    EXPECT_EQ(Origin().CurrentAmount.Value(), 100.0f);
}

/// The shipped pig, standing in a location scene beside the shipped bank rules (Location1: a
/// tenth of the coins spent, a cap of 2000, for sale from 60 %).
class PiggyBankPig : public ::testing::Test {
protected:
    // Unlike the plain fixture, this one also prepares the world with the scene, animation and
    // window classes, the templates and the palette, which a placed pig is built from.
    void SetUp() override {
        app = support::StartLocationServices(sim, SHELTER_ASSETS_DIR, kServices, [](engine::Application& world) {
            engine::SceneRenderer::RegisterClasses(world);
            engine::RegisterAnimationClasses(world.Classes());
            RegisterWindowClasses(world.Classes());
            engine::InstallTemplates(world);
            engine::LoadPalette(world.Get<engine::Resources>());
        });
        bank = Get::Service<PiggyBankService>();
        // The scene is registered empty, so the only pig in it is the one a test places.
        app->Scenes().Register("Yard", 1, [](engine::Scene&) {});
        scene = app->Scenes().Load("Yard");
        // Published before a test places its pig, so the bank already has its location and cap
        // when the pig registers.
        EventBuses::Current().Service.Publish(EventLocationLoaded{.Id = "Location1"});
    }
    // Returns null when the template cannot be built or its root has no pig view, so each test
    // asserts the result before using it.
    PiggyBankSceneView* Place() {
        engine::GameObject* root = engine::InstallTemplates(*app).Instantiate("Props/PiggyBank", *scene);
        return root ? root->GetComponent<PiggyBankSceneView>() : nullptr;
    }
    // A part counts as shown only if its parents are active too; a reference whose object is gone
    // counts as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& part) {
        const auto* object = part.TryGet();
        return object && object->ActiveInHierarchy();
    }
    static void Spend(float coins) {
        EventBuses::Current().Service.Publish(
            EventCurrencyChanged{.Type = CurrencyType::Soft, .Value = 100000 - coins, .PreviousValue = 100000});
    }
    // Steps of a sixtieth of a second, so 45 frames are 0.75 seconds.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->RunFrame(1.0 / 60, false);
    }

    support::ErrorLog log;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    engine::Scene* scene = nullptr;
    PiggyBankService* bank = nullptr;
};

TEST_F(PiggyBankPig, ThePigRegistersWhileEnabledAndShowsItsCoinsAsTheBankFills) {
    PiggyBankSceneView* pig = Place();
    ASSERT_NE(pig, nullptr);
    // The pig has registered by the time Place returns, without a frame having run.
    EXPECT_EQ(bank->SceneView(), pig);
    EXPECT_TRUE(Shown(pig->_piggy));
    EXPECT_TRUE(Shown(pig->_goldTip));
    for (const auto* part : {&pig->_goldPile, &pig->_breakingPiggy, &pig->_purchasableGold, &pig->_fullGold})
        EXPECT_FALSE(Shown(*part)) << part->TryGet()->Path();

    // A tenth of 11990 is 1199; sale begins at 0.6 * 2000 = 1200, which the next spend reaches
    // with one more coin.
    Spend(11990);
    EXPECT_FALSE(Shown(pig->_purchasableGold)) << "1199 of 2000 is not for sale";
    Spend(10);
    EXPECT_TRUE(Shown(pig->_purchasableGold)) << "for sale from 1200";
    EXPECT_FALSE(Shown(pig->_fullGold));
    // 800 more coins bring 1200 to the cap of 2000.
    Spend(8000);
    EXPECT_TRUE(Shown(pig->_fullGold)) << "full at 2000";

    // Disabling has to clear the service's pointer, or the bank would keep a view that is switched
    // off.
    pig->Owner().SetActive(false);
    EXPECT_EQ(bank->SceneView(), nullptr) << "a disabled pig is forgotten";
    pig->Owner().SetActive(true);
    EXPECT_EQ(bank->SceneView(), pig);
    // No coins are spent after the pig returns, so it must read the current amount when enabled
    // and not wait for the next change.
    EXPECT_TRUE(Shown(pig->_fullGold)) << "and set up again when it comes back";
    // The message is built only when the check fails, and then the list has a first line to print.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(PiggyBankPig, ThePayoutBreaksThePigOverAPileOfGoldAndItsShardsShrinkAway) {
    PiggyBankSceneView* pig = Place();
    ASSERT_NE(pig, nullptr);
    // A tenth of 20000 fills the bank to exactly 2000, so the full gold shows before the payout.
    Spend(20000);
    ASSERT_TRUE(Shown(pig->_fullGold));
    EventBuses::Current().Service.Publish(EventPiggyBankRewarded{});
    EXPECT_FALSE(Shown(pig->_piggy));
    EXPECT_TRUE(Shown(pig->_goldPile));
    EXPECT_TRUE(Shown(pig->_breakingPiggy));
    EXPECT_FALSE(Shown(pig->_goldTip));
    EXPECT_FALSE(Shown(pig->_fullGold)) << "the empty bank holds no coins";
    // Asserted before front() is called on the list below.
    ASSERT_FALSE(pig->_breakShards.empty());
    EXPECT_TRUE(pig->IsBreaking());
    auto* shard = pig->_breakShards.front().TryGet();
    ASSERT_NE(shard, nullptr);
    // Copied by value, so the later comparison uses the place where the shard began.
    const glm::vec3 start = shard->GetTransform().LocalPosition();
    // After 0.75 seconds the shard must be near half its size. The wide range from 0.4 to 0.6
    // allows for the exact frame on which the break begins.
    Frames(45);
    const float half = shard->GetTransform().LocalScale().x;
    EXPECT_GT(half, 0.4f);
    EXPECT_LT(half, 0.6f) << "half-way through the break";
    EXPECT_NE(shard->GetTransform().LocalPosition(), start) << "the shards fly apart";
    // 105 frames in all, 1.75 seconds, are past the end of the break. The shard object still
    // exists then and has shrunk to exactly 0.
    Frames(60);
    EXPECT_FALSE(pig->IsBreaking());
    EXPECT_EQ(shard->GetTransform().LocalScale().x, 0.0f);
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
    EXPECT_TRUE(log.Warnings.empty()) << log.Warnings.front();
}

}  // namespace
