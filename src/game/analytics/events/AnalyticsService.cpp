/*
 * Turns game events into analytics events for the Firebase outlet, and keeps the session record as
 * the game pauses, resumes, quits and launches. Init wires both ends: subscribed handlers go
 * through Report into Events, whose SendEvent comes back into Deliver. Session state lives in the
 * statistics service, so an end stored by a pause or quit can be sent at a later start.
 * CheckAnalyticsSession decides whether a session continues or is replaced, and its check of that
 * service covers StoreSessionEnd and StartSession, which dereference it directly.
 */
#include "game/analytics/events/AnalyticsService.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/ads/offers/AdOfferEvents.h"
#include "game/ads/offers/VipCampaignEvents.h"
#include "game/analytics/events/AnalyticsEvents.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/tutorial/TutorialEvents.h"
#include "game/analytics/outlets/AdjustEventService.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/GameStatisticService.h"

namespace Tessarn {

// Defaulted here rather than in the header, where AnalyticsEvents is only forward-declared and the
// unique_ptr to it could not be destroyed.
AnalyticsService::AnalyticsService() = default;
AnalyticsService::~AnalyticsService() = default;

void AnalyticsService::Init() {
    _gameStatisticService = Get::Service<GameStatisticService>();
    Events = std::make_unique<AnalyticsEvents>(AnalyticsUtils::Find());
    _firebaseService = Get::Service<FirebaseService>();
    _adjustEventService = Get::Service<AdjustEventService>();
    Events->SendEvent.Add(engine::Bind<&AnalyticsService::Deliver>(this));
    SubscribeOnView<EventRequestVipCampaignRefuse>(engine::Bind<&AnalyticsService::OnVipCampaignRefuse>(this));
    Subscribe<EventRWWatched>(engine::Bind<&AnalyticsService::OnRWWatched>(this));
    Subscribe<EventQuestTaskClaim>(engine::Bind<&AnalyticsService::OnQuestTaskClaim>(this));
    SubscribeOnView<EventCompleteTutorialStep>(engine::Bind<&AnalyticsService::OnCompleteTutorialStep>(this));
}

void AnalyticsService::OnVipCampaignRefuse(const EventRequestVipCampaignRefuse&) {
    Report("the VIP campaign skip report failed", [](AnalyticsEvents& e) { e.RVCanceled(AdsOfferType::VipCampaign, true); });
}

void AnalyticsService::OnRWWatched(const EventRWWatched& watched) {
    Report("the watched-video report failed", [&](AnalyticsEvents& e) { e.OnRVWatched(watched.RWPlace); });
}

void AnalyticsService::OnQuestTaskClaim(const EventQuestTaskClaim& claim) {
    Report("the quest claim report failed", [&](AnalyticsEvents& e) { e.Quest_Claim(claim.QuestID, claim.RewardArray); });
}

void AnalyticsService::OnCompleteTutorialStep(const EventCompleteTutorialStep& step) {
    Report("the tutorial step report failed", [&](AnalyticsEvents& e) { e.Tutorial(step.Module, step.Step); });
}

void AnalyticsService::TrackAdRevenue(const AdRevenueInfo& adInfo) {
    if (Events) Events->TrackAdRevenue(adInfo);
}

void AnalyticsService::Deliver(const AnalyticsEventData& eventData) {
    if (!_firebaseService) return;
    // A failing outlet loses that one event; the game goes on.
    engine::Guarded(
        "Analytics", [&] { return fmt::format("delivering \"{}\" failed", eventData.Title); },
        [&] { _firebaseService->SendEvent(eventData); });
}

void AnalyticsService::OnApplicationPause(bool isPaused) { CheckAnalyticsSession(!isPaused, false); }

void AnalyticsService::OnApplicationQuit() { CheckAnalyticsSession(false, false); }

void AnalyticsService::SwitchSession(bool isPauseState, bool isLaunch) { CheckAnalyticsSession(!isPauseState, isLaunch); }

void AnalyticsService::CheckAnalyticsSession(bool starting, bool isLaunch) {
    auto* statistics = _gameStatisticService.TryGet();
    if (!statistics) return;
    if (!starting) StoreSessionEnd();

    auto& general = statistics->GeneralStatistic();
    // This copy keeps the stored end alive after general.SessionEvent is cleared below; its
    // duration is still added to the total after that.
    const engine::Shared<SessionEvent> stored = general.SessionEvent;
    // With no stored end there is nothing to report or total up, so such a session starts with
    // SessionCount unchanged.
    if (!stored) {
        if (!starting) return statistics->Save();
        return StartSession();
    }
    const double away = (DateTimeUtils::GetCurrentDateTime() - stored->EventTime).TotalSeconds();
    // After a pause the end was stored a moment ago, so the gap is near 0 and the call ends here.
    // A resume after 180 seconds continues the session, one after 181 replaces it; a launch
    // replaces it even after 10.
    if (away <= kSessionGapSeconds && !isLaunch) return statistics->Save();

    Report("the session end report failed", [&](AnalyticsEvents& e) { e.SessionEnd(*stored); });
    // AdjustEventService::CheckPlayTime recognises a new session by this count and restarts its
    // milestones.
    ++general.SessionCount;
    general.SessionEvent = {};
    general.TotalPlayedTime += stored->SessionDuration;
    general.SessionStartTime = DateTimeUtils::GetCurrentDateTime();
    StartSession();
}

void AnalyticsService::StoreSessionEnd() {
    auto& statistics = *_gameStatisticService;
    const DateTime now = DateTimeUtils::GetCurrentDateTime();
    auto end = engine::MakeShared<SessionEvent>();
    end->EventTime = now;
    // SessionStartTime stays put over a short break, so the break counts towards the duration:
    // start at 0, pause at 300, resume at 400 and pause at 600 store 600 seconds.
    end->SessionDuration = (now - statistics.GeneralStatistic().SessionStartTime).TotalSeconds();
    // Net change of the soft balance, negative when more was spent than earned: from 500 down to
    // 350 gives -150.
    end->SessionEarnings = Utils::SaturatingToInt32(SoftBalance() - statistics.SessionStatistic().StartCurrencySoft);
    statistics.GeneralStatistic().SessionEvent = end;
    statistics.Save();
}

void AnalyticsService::StartSession() {
    auto& statistics = *_gameStatisticService;
    Report("the session start report failed", [](AnalyticsEvents& e) { e.SessionStart(); });
    statistics.GeneralStatistic().SessionStartTime = DateTimeUtils::GetCurrentDateTime();
    statistics.SessionStatistic().StartCurrencySoft = SoftBalance();
    if (_adjustEventService) _adjustEventService->TrackRetentionDay();
    statistics.Save();
}

float AnalyticsService::SoftBalance() {
    // Starts at 0 so that the result is defined even when the lookup writes nothing.
    float balance = 0;
    Get::ViewVars().Currencies.TryGetValue(CurrencyType::Soft, balance);
    return balance;
}

}  // namespace Tessarn
