#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "game/assembly/SettingsLinker.h"
#include "game/economy/average/AverageEconomicsService.h"
#include "game/economy/income/PassiveIncomeEvents.h"
#include "game/economy/income/PeriodicRewardChestView.h"
#include "game/economy/income/PeriodicSoftCurrencyRewardSystem.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/framework/services/ServiceTicker.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/cards/CardBonusService.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/world/locations/LocationEvents.h"
#include "support/AverageEconomicsFigures.h"
#include "support/HeadlessDevice.h"

namespace {

using namespace Tessarn;

const ServiceRegistration kServices[] = {
    {"ProgressStorageService", {.Priority = 1000}, &MakeProgressStorageService},
    {"CurrencySystem", {.Priority = 200}, &MakeService<CurrencySystem>},
    {"AverageEconomicsService", {}, &MakeService<AverageEconomicsService>},
    {"CardBonusService", {}, &MakeService<CardBonusService>},
    {"PeriodicSoftCurrencyRewardSystem", {}, &MakeService<PeriodicSoftCurrencyRewardSystem>},
    {"TutorialSystem", {.Priority = -200}, &MakeService<TutorialSystem>},
};

/// The chest's service with the shipped settings (a 200 s interval) on a device whose frames run
/// the services, at a quarter of a second a frame.
class PeriodicReward : public support::HeadlessDevice, public engine::Lifetime {
protected:
    static constexpr float kStep = 0.25f;

    PeriodicReward() {
        sim.Device.AssetsRoot = SHELTER_ASSETS_DIR;
        app->Scenes().Register("Gameplay", 0, [](engine::Scene& s) {
            s.CreateObject("Ticker").AddComponent<ServiceTicker>();
        });
        app->Scenes().Load("Gameplay");
        ServiceLocator::Start("Gameplay", kServices);
        Frames(2);
        EventBuses::Current().Service.Subscribe<EventPeriodicSoftCurrencyRewardTaken>(
            engine::Delegate<void(const EventPeriodicSoftCurrencyRewardTaken&)>::Bound(
                engine::Ref<PeriodicReward>(this),
                [this](const EventPeriodicSoftCurrencyRewardTaken& e) { paid.push_back(e.RewardAmount); }));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->RunFrame(kStep, false);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }
    void PassStartTutorial() {
        Get::Service<ProgressStorageService>()->ProgressData()->CompletedTutorModules.push_back(
            Get::Settings()->Gameplay.StartModule);
    }
    void Enter(const std::string& id) {
        Get::ViewVars().CurrentLocationId = id;
        EventBuses::Current().Service.Publish(EventLocationLoaded{.Id = id});
    }
    void Leave(const std::string& id) {
        EventBuses::Current().Service.Publish(EventLocationUnloaded{.Id = id});
        Get::ViewVars().CurrentLocationId = std::nullopt;
    }
    void Collect() { ViewEventBus::Publish(EventRequestActivatePeriodicSoftCurrencyReward{}); }
    bool Ready(const std::string& id) { return Get::ViewVars().PeriodicRewardActive(id).Value(); }
    float Coins() { return Get::Service<CurrencySystem>()->GetCurrency(CurrencyType::Soft); }
    void BaseIncome(float hourly) { AverageEconomicsFigures::SetBaseIncome(*Get::Service<AverageEconomicsService>(), hourly); }

    std::vector<float> paid;
};

// The chest lights up 200 s of scaled time after the location loads and 200 s after each
// collection; it pays an hour of base income times the settings' multiplier, whole, although no
// vault here leaves room for a single coin.
TEST_F(PeriodicReward, TheChestIsReadyEveryIntervalAndPaysAnHourOfBaseIncomeBeyondTheVault) {
    PassStartTutorial();
    Get::Gameplay()->PeriodicRewardMult = 1.25f;
    BaseIncome(600);
    Enter("Location1");
    Seconds(199);
    EXPECT_FALSE(Ready("Location1"));
    Collect();  // nothing is there yet
    Seconds(1.5f);
    ASSERT_TRUE(Ready("Location1"));

    Collect();
    Collect();  // a second tap on the same chest
    EXPECT_EQ(paid, std::vector<float>{750.0f});
    EXPECT_EQ(Coins(), 750.0f);
    EXPECT_FALSE(Ready("Location1"));
    Seconds(199);
    EXPECT_FALSE(Ready("Location1"));
    Seconds(1.5f);
    EXPECT_TRUE(Ready("Location1"));
}

// However long the player waits, the chest stays shut until the start tutorial is done.
TEST_F(PeriodicReward, BeforeTheStartTutorialTheChestNeverLightsUpNorPays) {
    BaseIncome(600);
    Enter("Location1");
    Seconds(1000);
    EXPECT_FALSE(Ready("Location1"));
    Collect();
    EXPECT_TRUE(paid.empty());
    PassStartTutorial();
    Frames(1);
    EXPECT_TRUE(Ready("Location1"));
}

// A chest left ready is still ready on return and pays the income of the time of collection; a
// chest elsewhere is not paid from a location whose own chest is waiting.
TEST_F(PeriodicReward, AReadyChestWaitsThroughTravelAndPaysAtTheIncomeOfTheCollection) {
    PassStartTutorial();
    BaseIncome(600);
    Enter("Location1");
    Seconds(201);
    ASSERT_TRUE(Ready("Location1"));
    Leave("Location1");
    Enter("Location2");
    Seconds(50);
    Collect();
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(Ready("Location1"));
    EXPECT_FALSE(Ready("Location2"));
    Leave("Location2");
    Seconds(500);  // nothing counts while no location is loaded
    Enter("Location1");
    BaseIncome(800);
    Collect();
    EXPECT_EQ(paid, std::vector<float>{800.0f});
    ASSERT_TRUE(Get::Service<PeriodicSoftCurrencyRewardSystem>()->Data("Location2"));
    EXPECT_FALSE(Get::Service<PeriodicSoftCurrencyRewardSystem>()->Data("Location2")->SpawnEnabled);
}

// The chest in the scene shows the open look while its location's reward is ready, asks for the
// collection only then, and after paying floats the amount over itself for 1.2 s.
TEST_F(PeriodicReward, TheChestViewShowsItsStateCollectsOnlyWhenReadyAndFloatsThePayment) {
    std::vector<EventRequestIncomeWorldAnimation> labels;
    ViewEventBus::Subscribe<EventRequestIncomeWorldAnimation>(
        engine::Delegate<void(const EventRequestIncomeWorldAnimation&)>::Bound(
            engine::Ref<PeriodicReward>(this), [&](const EventRequestIncomeWorldAnimation& e) { labels.push_back(e); }));
    engine::Scene& scene = *app->Scenes().Active();
    auto& chestObject = scene.CreateObject("Chest");
    chestObject.SetActive(false);
    auto& open = scene.CreateObject("Open");
    auto& shut = scene.CreateObject("Shut");
    auto& label = scene.CreateObject("LabelPoint");
    for (auto* part : {&open, &shut, &label}) part->SetParent(&chestObject);
    label.GetTransform().SetPosition({1, 2, 3});
    auto& chest = chestObject.AddComponent<PeriodicRewardChestView>();
    chest.ActiveStateObjects = {engine::Ref<engine::GameObject>(&open)};
    chest.InactiveStateObjects = {engine::Ref<engine::GameObject>(&shut)};
    chest.RewardAnimationPos = engine::Ref<engine::GameObject>(&label);
    int available = 0;
    chest.UOnRewardAvailable.Add(engine::Delegate<void()>::Bound(engine::Ref<PeriodicReward>(this), [&] { ++available; }));

    PassStartTutorial();
    BaseIncome(600);
    // The location's objects come before it becomes the current one, as a load makes them.
    chestObject.SetActive(true);
    Enter("Location1");
    EXPECT_FALSE(chest.IsActive());
    EXPECT_TRUE(shut.ActiveSelf());
    EXPECT_FALSE(open.ActiveSelf());
    chest.ProcessClick();
    EXPECT_TRUE(paid.empty());

    Seconds(201);
    EXPECT_TRUE(chest.IsActive());
    EXPECT_TRUE(open.ActiveSelf());
    EXPECT_FALSE(shut.ActiveSelf());
    EXPECT_EQ(available, 1);
    chest.ProcessClick();
    EXPECT_EQ(paid, std::vector<float>{600.0f});
    EXPECT_FALSE(chest.IsActive());
    EXPECT_TRUE(labels.empty());  // it waits for the collection effect first
    Seconds(0.5f);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].Amount, 600.0f);
    EXPECT_EQ(labels[0].Duration, 1.2f);
    EXPECT_EQ(labels[0].Position, glm::vec3(1, 2, 3));
}

}  // namespace
