/*
 * Starts the ad offer services on a small location made of files written for the test, and records
 * the offers they make and withdraw. Start writes the settings, brings up the application from
 * kServices, marks the tutorial as done and subscribes the handlers; Load then opens the location
 * and Tick moves time on. Tests send events through PublishOnView, Publish or RequestVideo and
 * read record, used and watched afterwards. Start has to run first, because clock, loader and
 * wallet are null until it fills them.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Enum.h"
#include "game/ads/offers/AdOfferEvents.h"
#include "game/ads/offers/CurrencyAdsServiceHc.h"
#include "game/ads/offers/CurrencyAdsServiceSc.h"
#include "game/ads/offers/CurrencyAdsServiceVc.h"
#include "game/ads/offers/VipPatronAdsShowOfferServiceHc.h"
#include "game/ads/offers/VipPatronAdsShowOfferServiceSc.h"
#include "game/ads/offers/VipPatronAdsShowOfferServiceVc.h"
#include "game/ads/video/AdsService.h"
#include "game/ads/windows/WatchAdsEvents.h"
#include "game/economy/files/EconomyUtils.h"
#include "game/economy/rewards/RewardArrayApplierService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/cards/CardBonusService.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/world/locations/LocationLoadService.h"
#include "support/AssetFolder.h"
#include "support/LocationServices.h"

namespace ad_offers_test {

using namespace Tessarn;

// The services of the ad offers and what they call, in the game's start order.
inline const ServiceRegistration kServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
    {"GameTimeService", {.Priority = 1100}, &MakeService<GameTimeService>},
    {"LocationsCacheSystem", {.Priority = 1000}, &MakeService<LocationsCacheSystem>},
    {"CurrencySystem", {.Priority = 200}, &MakeService<CurrencySystem>},
    {"BuildingsSystem", {.Priority = 100}, &MakeService<BuildingsSystem>},
    {"CardBonusService", {.Priority = 11}, &MakeService<CardBonusService>},
    {"AdsService", {}, &MakeService<AdsService>},
    {"CurrencyAdsServiceHc", {}, &MakeService<CurrencyAdsServiceHc>},
    {"CurrencyAdsServiceSc", {}, &MakeService<CurrencyAdsServiceSc>},
    {"CurrencyAdsServiceVc", {}, &MakeService<CurrencyAdsServiceVc>},
    {"LocationLoadService", {}, &MakeService<LocationLoadService>},
    {"VipPatronAdsShowOfferServiceHc", {}, &MakeService<VipPatronAdsShowOfferServiceHc>},
    {"VipPatronAdsShowOfferServiceSc", {}, &MakeService<VipPatronAdsShowOfferServiceSc>},
    {"VipPatronAdsShowOfferServiceVc", {}, &MakeService<VipPatronAdsShowOfferServiceVc>},
    {"ProgressStorageService", {}, &MakeProgressStorageService},
    {"RewardArrayApplierService", {}, &MakeService<RewardArrayApplierService>},
    {"TutorialSystem", {.Priority = -200}, &MakeService<TutorialSystem>},
};

// Quick timings, one per currency, so each line of a record tells whose it is.
inline constexpr const char* kQuickTimings = R"(
  {"id": "AD_StartDelaySeconds_SC", "value": "5"},
  {"id": "AD_StartDelaySeconds_HC", "value": "7"},
  {"id": "AD_StartDelaySeconds_VC", "value": "9"},
  {"id": "AD_IntervalSeconds_SC", "value": "[20, 21]"},
  {"id": "AD_IntervalSeconds_HC", "value": "[30, 31]"},
  {"id": "AD_IntervalSeconds_VC", "value": "[40, 41]"},
  {"id": "AD_WaitingDurationSeconds_SC", "value": "3"},
  {"id": "AD_WaitingDurationSeconds_HC", "value": "4"},
  {"id": "AD_WaitingDurationSeconds_VC", "value": "6"},
  {"id": "AD_AdsPerDay_HC", "value": "3"})";

// The donation constants of the story in which p = 50 gives 350 coins, or 600 in the campaign.
inline constexpr const char* kPatronConstants = R"(
  {"id": "ScVipPatronParamA", "value": "1"}, {"id": "ScVipPatronParamB", "value": "2"},
  {"id": "ScVipPatronParamC", "value": "3"}, {"id": "ScVipPatronShelterBase", "value": "100"},
  {"id": "ScVipPatronCampaignAds", "value": "2"},
  {"id": "HcVipPatronParamA", "value": "1"}, {"id": "HcVipPatronParamB", "value": "2"},
  {"id": "HcVipPatronParamC", "value": "3"}, {"id": "HcVipPatronShelterBase", "value": "100"},
  {"id": "HcVipPatronCampaignAds", "value": "2"},
  {"id": "VcVipPatronParamA", "value": "1"}, {"id": "VcVipPatronParamB", "value": "2"},
  {"id": "VcVipPatronParamC", "value": "3"}, {"id": "VcVipPatronShelterBase", "value": "100"},
  {"id": "VcVipPatronCampaignAds", "value": "2"})";

/// One small location with a finished start tutorial, the real ad offer services and a clock
/// driven one second at a time. Offers made and withdrawn are written down as they happen.
class AdOffers : public ::testing::Test, public engine::Lifetime {
protected:
    /// `globalConstants` and `locationConstants` are the bodies of the constant lists.
    void Start(const std::string& globalConstants = kQuickTimings,
               const std::string& locationConstants = kPatronConstants) {
        // StartModule has the same name as the entry added to CompletedTutorModules below; the two
        // must match for the start tutorial to count as finished.
        assets.Write("SettingsLinker.json", R"({"Gameplay": {"StartModule": "Intro"}})");
        // Names tie the files together: the Id is what Load asks for, and Economy is the name of
        // the file that WriteLocationConstants writes. Rename them together.
        assets.Write("Locations/GlobalLocationData.json",
                     R"({"Locations": [{"Id": "Yard", "Economy": "YardEconomy", "ViewTemplateName": "Yard"}]})");
        assets.Write("Locations/Yard.json", R"({"name": "Yard", "components": {"LocationView": {}}})");
        // The text is pasted between the brackets as it is, so it must be a comma-separated list
        // of objects with no comma at the end. An empty string gives an empty list.
        assets.Write("GroupA/GlobalEconomy.json", "{\"GameConstants\": [" + globalConstants + "]}");
        WriteLocationConstants(locationConstants);
        // The settings are written before this call, because the services start on this folder.
        app = support::StartLocationServices(sim, assets.Root(), kServices);
        clock = Get::Service<GameTimeService>();
        loader = Get::Service<LocationLoadService>();
        wallet = Get::Service<CurrencySystem>();
        Get::Service<AdsService>()->CreateAdsController(true);
        Progress().CompletedTutorModules.push_back("Intro");
        clock->ApplyLoadedProgress(9, 0);

        // Subscribed last, so record starts empty: whatever was published while the services
        // started is not in it.
        auto& bus = EventBuses::Current().Service;
        bus.Subscribe<EventAdMakeOffer>(engine::Bind<&AdOffers::OnMake>(this));
        bus.Subscribe<EventAdStopOffer>(engine::Bind<&AdOffers::OnStop>(this));
        bus.Subscribe<EventAdsOfferUsed>(engine::Bind<&AdOffers::OnUsed>(this));
        bus.Subscribe<EventRWWatched>(engine::Bind<&AdOffers::OnWatched>(this));
    }

    // Also usable in the middle of a test, to replace the location's constants while the
    // application runs.
    void WriteLocationConstants(const std::string& constants) {
        assets.Write("GroupA/YardEconomy.json", "{\"LocationId\": 1, \"LocationConstants\": [" + constants + "]}");
        // Without the reset, values cached from the previous file could still be served. On the
        // call from Start there is no application yet, and the step is skipped.
        if (app) LocationInfoUtil::ResetCache();
    }

    // Needs Start before it. A failed ASSERT_TRUE leaves this function but not the test that
    // called it, so the test goes on with a failure recorded.
    void Load() {
        auto model = engine::MakeShared<LocationModel>();
        // A fixed time in place of the machine's clock keeps runs repeatable.
        model->LastUnixTime = 1'700'000'000;
        loader->LoadLocation("Yard", model);
        ASSERT_TRUE(loader->IsLocationLoaded());
    }

    /// Runs the clock `seconds` whole seconds, one tick each.
    void Tick(int seconds) {
        // Time moves in single seconds so that an offer is noted at the second it falls due; one
        // big step would give events in between the same time. Zero or a negative count does
        // nothing.
        for (int i = 0; i < seconds; ++i) clock->Update(1.0f, 0.0f);
    }
    int Now() const { return clock->PastSeconds(); }

    template <class T>
    static void PublishOnView(const T& e) {
        // Goes out on the View bus, while the recording handlers listen on the Service bus, so an
        // event sent here is not written down directly.
        EventBuses::Current().View.Publish(e);
    }
    template <class T>
    static void Publish(const T& e) {
        // The same bus that Start subscribes to: a make, stop, used or watched event published
        // here lands in the records as if a service had sent it.
        EventBuses::Current().Service.Publish(e);
    }
    static void RequestVideo(CurrencyType currency) {
        EventAdRequestOffer request;
        request.Execute = true;
        request.CurrencyType = currency;
        PublishOnView(request);
    }

    // A reference to the service's own data, not a copy: Start adds the finished tutorial module
    // through it, and tests can change progress the same way.
    PlayerProgressData& Progress() { return *Get::Service<ProgressStorageService>()->ProgressData(); }

    // "5 make Soft", "8 stop Soft": the second and what happened.
    std::vector<std::string> record;
    // Whole events are kept here, in order of arrival, so a test can check their fields as well as
    // their number.
    std::vector<EventAdsOfferUsed> used;
    std::vector<AdsOfferType> watched;

    // The order of these members matters: they are destroyed from the last to the first, so the
    // application goes before the simulated platform and the asset folder it was started with. The
    // record lists are declared earlier still and outlive it too.
    support::AssetFolder assets;
    platform::simulated::Simulated sim;
    // Null until Start, which WriteLocationConstants uses to tell whether there is a cache to
    // reset.
    std::unique_ptr<engine::Application> app;
    // This pointer and the two after it do not own their services; Tick, Now and Load use them
    // without a null check.
    GameTimeService* clock = nullptr;
    LocationLoadService* loader = nullptr;
    CurrencySystem* wallet = nullptr;

private:
    // Makes and stops go into one list in the same form, so their order relative to each other can
    // be checked across currencies.
    void OnMake(const EventAdMakeOffer& e) { Note("make", e.CurrencyType); }
    void OnStop(const EventAdStopOffer& e) { Note("stop", e.CurrencyType); }
    void Note(const char* what, CurrencyType currency) {
        // The time comes first. With the quick timings, a start delay of 5 and a waiting time of 3
        // give "5 make Soft" and then 5 + 3 = 8, "8 stop Soft". The differing delays keep the
        // currencies from falling on the same second at the start.
        record.push_back(std::to_string(Now()) + " " + what + " " + engine::EnumName(currency));
    }
    void OnUsed(const EventAdsOfferUsed& e) { used.push_back(e); }
    // Keeps just the place of the offer; the rest of the event is dropped.
    void OnWatched(const EventRWWatched& e) { watched.push_back(e.RWPlace); }
};

}  // namespace ad_offers_test
