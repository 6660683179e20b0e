#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/ads/offers/AdOfferEvents.h"
#include "game/ads/offers/AdsOfferService_DoubleOfflineIncome.h"
#include "game/ads/offers/AdsOfferService_VipCampaign.h"
#include "game/ads/video/AdsEvents.h"
#include "game/ads/video/AdsService.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/economy/offline/OfflineIncomeSystem.h"
#include "game/economy/offline/OfflineService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/events/EventBuses.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/framework/time/GameTimeService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/analytics/events/AnalyticsService.h"
#include "platform/simulated/SimClock.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace ads_offers {

/// Holds the start of the services, as the consent prompt does, so that a test can shape the
/// loaded progress before the services' Init reads it.
class StartHold : public Tessarn::Service {
public:
    void PreInit(Tessarn::EventVariable<int>& lock) override {
        _lock = &lock;
        lock = lock.Value() + 1;
    }
    void Release() { *_lock = _lock->Value() - 1; }

private:
    Tessarn::EventVariable<int>* _lock = nullptr;
};

/// The ad offers with the real wallet, progress, tutorial and ads services on a simulated device
/// over the game's assets. The clock starts at a fixed moment; `Wait` moves it and runs a frame.
class AdsOfferGame {
public:
    static constexpr std::int64_t kStartUnixSeconds = 1'800'000'000;

    AdsOfferGame() {
        platform::simulated::Options options;
        options.WithGraphics = false;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        sim.Clock->SetUtcMs(kStartUnixSeconds * 1000);
        app = std::make_unique<engine::Application>(sim.Device);
        static const Tessarn::ServiceRegistration kServices[] = {
            {"StartHold", {.Priority = 20000}, &Tessarn::MakeService<StartHold>},
            {"ProgressValidationService", {.Priority = 10000}, &Tessarn::MakeProgressValidationService},
            {"GameStatisticService", {.Priority = 1100}, &Tessarn::MakeGameStatisticService},
            {"GameTimeService", {.Priority = 1100}, &Tessarn::MakeService<Tessarn::GameTimeService>},
            {"ProgressSurfingService", {.Priority = 1000}, &Tessarn::MakeProgressSurfingService},
            {"ProgressWritingService", {.Priority = 1000}, &Tessarn::MakeProgressWritingService},
            {"AnalyticsService", {.Priority = 2000}, &Tessarn::MakeService<Tessarn::AnalyticsService>},
            {"CurrencySystem", {}, &Tessarn::MakeService<Tessarn::CurrencySystem>},
            {"AdsService", {}, &Tessarn::MakeService<Tessarn::AdsService>},
            {"AdsOfferService_DoubleOfflineIncome", {},
             &Tessarn::MakeService<Tessarn::AdsOfferService_DoubleOfflineIncome>},
            {"AdsOfferService_VipCampaign", {}, &Tessarn::MakeService<Tessarn::AdsOfferService_VipCampaign>},
            {"OfflineService", {.Priority = -75}, &Tessarn::MakeService<Tessarn::OfflineService>},
            {"OfflineIncomeSystem", {.Priority = -100}, &Tessarn::MakeService<Tessarn::OfflineIncomeSystem>},
            {"TutorialSystem", {.Priority = -200}, &Tessarn::MakeService<Tessarn::TutorialSystem>},
            {"ProgressStorageService", {}, &Tessarn::MakeProgressStorageService},
        };
        app->Install(std::make_unique<Tessarn::ServiceLocator>()).Init(kServices);
        Count<Tessarn::EventRewardedVideoAdsResult>(videos);
        Count<Tessarn::EventRWWatched>(watched);
        auto& bus = Tessarn::EventBuses::Current().Service;
        bus.Subscribe<Tessarn::EventAdsOfferUsed>(
            engine::Delegate<void(const Tessarn::EventAdsOfferUsed&)>::Unowned(
                [this](const Tessarn::EventAdsOfferUsed& e) { offersUsed.push_back(e); }));
    }

    /// The saved progress as the storage loaded it (a new one on this fresh device).
    Tessarn::PlayerProgressData& Progress() { return *Service<Tessarn::ProgressStorageService>().ProgressData(); }
    void PassStartTutorial() {
        Progress().CompletedTutorModules.push_back(Tessarn::Get::Settings()->Gameplay.StartModule);
    }
    /// Lets the held start go on (every service's Init), then announces the loaded progress.
    void Start() {
        Service<StartHold>().Release();
        Tessarn::ServiceLocator::Current()->OnStart();
        Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventProgressLoaded{
            .Progress = Service<Tessarn::ProgressStorageService>().ProgressData()});
    }
    /// A player who owns the ad-free offer: every video is watched to its end at once.
    void WatchEveryVideo() { Service<Tessarn::AdsService>().CreateAdsController(true); }
    /// A device without an ad mediation: each request fails at once.
    void FailEveryVideo() {
        // The mediation controller lets go of the mediation before it goes.
        Service<Tessarn::AdsService>().CreateAdsController(true);
        sim.Ads = nullptr;
        sim.Device.Ads.reset();
        Service<Tessarn::AdsService>().CreateAdsController(false);
    }

    void SetGlobalConstant(const std::string& key, const std::string& value) {
        auto& constants = Tessarn::Get::GlobalEconomy()->GameConstants;
        auto found = std::find_if(constants.begin(), constants.end(), [&](const auto& c) { return c.id == key; });
        ASSERT_NE(found, constants.end()) << key;
        found->value = value;
    }

    /// Moves the device clock by whole seconds (back when negative) and runs one frame.
    void Wait(std::int64_t seconds) {
        now += seconds;
        sim.Clock->SetUtcMs(now * 1000);
        Tessarn::ServiceLocator::Current()->OnUpdate(0.016f, 0.016f);
    }

    template <class T>
    T& Service() {
        T* service = Tessarn::Get::Service<T>();
        if (!service) throw std::logic_error("service not made");
        return *service;
    }

    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    std::int64_t now = kStartUnixSeconds;
    int videos = 0;
    int watched = 0;
    std::vector<Tessarn::EventAdsOfferUsed> offersUsed;

private:
    template <class E>
    void Count(int& counter) {
        Tessarn::EventBuses::Current().Service.Subscribe<E>(
            engine::Delegate<void(const E&)>::Unowned([&counter](const E&) { ++counter; }));
    }
};

}  // namespace ads_offers
