#pragma once
#include <memory>

#include <cstdint>
#include <string_view>

#include "engine/core/Guarded.h"
#include "engine/core/Ref.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class AdjustEventService;
class AnalyticsEvents;
class FirebaseService;
class GameStatisticService;
struct AdRevenueInfo;
struct AnalyticsEventData;
struct EventCompleteTutorialStep;
struct EventQuestTaskClaim;
struct EventRequestVipCampaignRefuse;
struct EventRWWatched;

/// Owns the analytics vocabulary and hands every event it builds to the analytics outlet, and keeps
/// the analytics sessions in the device statistics: a session starts at launch and at a resume
/// after more than three minutes away; a pause or quit stores its end, which is sent at the next
/// start of a session.
class AnalyticsService : public Service {
public:
    /// A resume within this many seconds of the stored session end continues that session.
    static constexpr double kSessionGapSeconds = 180;

    AnalyticsService();
    ~AnalyticsService() override;

    /// The vocabulary every feature reports through; none until Init.
    std::unique_ptr<AnalyticsEvents> Events;

    void Init() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    /// The boot calls it with (false, true) once per run, just before it loads the active location.
    void SwitchSession(bool isPauseState, bool isLaunch);
    /// A paid ad impression reported by the ad mediation.
    void TrackAdRevenue(const AdRevenueInfo& adInfo);

    /// Reports one fact through the vocabulary once analytics runs. Whatever the report throws is
    /// logged and goes no further, so a report never breaks the work that made it.
    template <class F>
    static void Report(std::string_view what, F&& report) {
        auto* service = Get::Service<AnalyticsService>();
        if (!service || !service->Events) return;
        engine::Guarded("Analytics", what, [&] { report(*service->Events); });
    }

private:
    void Deliver(const AnalyticsEventData& eventData);
    void OnVipCampaignRefuse(const EventRequestVipCampaignRefuse& e);
    void OnRWWatched(const EventRWWatched& e);
    void OnQuestTaskClaim(const EventQuestTaskClaim& e);
    void OnCompleteTutorialStep(const EventCompleteTutorialStep& e);
    void CheckAnalyticsSession(bool starting, bool isLaunch);
    void StoreSessionEnd();
    void StartSession();
    static float SoftBalance();

    engine::Ref<GameStatisticService> _gameStatisticService;
    FirebaseService* _firebaseService = nullptr;
    AdjustEventService* _adjustEventService = nullptr;
};

}  // namespace Tessarn
