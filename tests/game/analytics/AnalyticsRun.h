/*
 * Runs the analytics services on a simulated device and collects what they log. Each start builds
 * a new application over the same device, so preferences and clock carry over while the services
 * are made anew. A log listener that outlives those applications sorts the lines by prefix into
 * two lists, which tests compare. Start or Launch has to come before the accessors, which
 * dereference the current locator and its services unchecked.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/ads/video/AdsService.h"
#include "game/analytics/consent/GDPRService.h"
#include "game/analytics/events/AnalyticsEvents.h"
#include "game/analytics/events/AnalyticsService.h"
#include "game/analytics/outlets/AdjustEventService.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressSurfingService.h"
#include "platform/simulated/SimClock.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace analytics_support {

// A service that the accessors or the tests fetch by type has to be listed here, since they
// dereference the result of Get without a check.
inline const Tessarn::ServiceRegistration kAnalyticsServices[] = {
    {"AnalyticsService", {.Priority = 2000}, &Tessarn::MakeService<Tessarn::AnalyticsService>},
    {"GameStatisticService", {.Priority = 1100}, &Tessarn::MakeGameStatisticService},
    {"FirebaseService", {.Priority = 1000}, &Tessarn::MakeService<Tessarn::FirebaseService>},
    {"ProgressSurfingService", {.Priority = 1000}, &Tessarn::MakeProgressSurfingService},
    {"CurrencySystem", {.Priority = 200}, &Tessarn::MakeService<Tessarn::CurrencySystem>},
    {"GDPRService", {}, &Tessarn::MakeService<Tessarn::GDPRService>},
    {"ProgressStorageService", {}, &Tessarn::MakeProgressStorageService},
    {"AdjustEventService", {}, &Tessarn::MakeService<Tessarn::AdjustEventService>},
    {"AdsService", {}, &Tessarn::MakeService<Tessarn::AdsService>},
};

/// Runs of the analytics services on one device that keeps its data, with time passing between
/// them as the player leaves, and what reached the analytics and attribution outlets.
class AnalyticsRun : public ::testing::Test {
protected:
    AnalyticsRun() {
        _listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) return;
            if (line.starts_with(kAnalytics)) Sent.emplace_back(line.substr(kAnalytics.size()));
            if (line.starts_with(kAttribution)) Attributed.emplace_back(line.substr(kAttribution.size()));
        });
    }
    // The app goes first, while the listener and the lists it fills still exist to take lines
    // logged during shutdown. The listener is then removed because it holds this.
    ~AnalyticsRun() override {
        app.reset();
        engine::Log::RemoveListener(_listener);
    }

    // Writes the stored key directly, so it works before there is an app and the next start finds
    // consent already given.
    void GiveConsent() { sim.Device.Prefs->SetInt(Tessarn::GDPRService::GDPR_Key, 1); }
    /// A run up to the services' start, without the boot's session call.
    void Start() {
        // Assignment alone would build the new application while the old one was still alive.
        app.reset();
        app = std::make_unique<engine::Application>(sim.Device);
        app->Install(std::make_unique<Tessarn::ServiceLocator>()).Init(kAnalyticsServices);
    }
    void Launch() {
        Start();
        Analytics().SwitchSession(false, true);
    }
    // The clock moves between pause and resume, so the services see the time as absence. In the
    // session tests 120 seconds continue the session, while 240 end it and start another.
    void Away(double seconds) {
        Locator().OnApplicationPause(true);
        sim.Clock->Advance(seconds);
        Locator().OnApplicationPause(false);
    }

    Tessarn::ServiceLocator& Locator() { return *Tessarn::ServiceLocator::Current(); }
    Tessarn::AnalyticsService& Analytics() { return *Locator().Get<Tessarn::AnalyticsService>(); }
    Tessarn::GeneralStatistic& Stats() { return Locator().Get<Tessarn::GameStatisticService>()->GeneralStatistic(); }
    Tessarn::PlayerProgressData& Progress() { return *Locator().Get<Tessarn::ProgressSurfingService>()->Progress(); }

    /// The titles of the analytics events delivered since the last call.
    std::vector<std::string> TakeTitles() {
        std::vector<std::string> titles;
        // The title ends at the first space: "Session_Start {...}" gives "Session_Start". Without
        // a space, find returns npos and the whole line is taken.
        for (const auto& line : Sent) titles.push_back(line.substr(0, line.find(' ')));
        Sent.clear();
        return titles;
    }

    static constexpr std::string_view kAnalytics = "[Analytics] ";
    static constexpr std::string_view kAttribution = "[Attribution] ";

    // Declared before app, so the device is destroyed after the application that was built on it.
    platform::simulated::Simulated sim = platform::simulated::MakeSimulatedPlatform(
        {.AssetsRoot = SHELTER_ASSETS_DIR, .WithGraphics = false});
    std::unique_ptr<engine::Application> app;
    /// The outlets' lines without their prefix: "Session_Start {LocationProgress=0, ...}".
    std::vector<std::string> Sent;
    // No method empties this list, so a test clears it before the step it wants to look at.
    std::vector<std::string> Attributed;

private:
    int _listener = 0;
};

}  // namespace analytics_support
