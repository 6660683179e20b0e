/*
 * Loads, shows and pays out rewarded videos through the device's ad mediation. Notifications may
 * arrive on another thread, so a nested listener posts them to the main thread, where the
 * controller's state is changed. A show runs from StartRewardedVideo through OnDisplayed to
 * OnHidden, with OnRewardReceived before or after the close; the payout follows on a later update.
 * _isShowing, _isOpen, _rewardPending and _rewardEarned track that path, and a display failure
 * resets it. Between shows, LoadRewardedAd keeps the next video coming, with growing delays after
 * failures.
 */
#include "game/ads/video/AppLovinMaxController.h"

#include <algorithm>
#include <exception>

#include "game/analytics/events/AnalyticsEvents.h"
#include "game/analytics/events/AnalyticsService.h"
#include "game/analytics/outlets/AdjustEventService.h"
#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "game/ads/video/AdsPlacementsSetting.h"
#include "game/ads/windows/TestVideoWindow.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/EngineTimeService.h"
#include "game/progress/GameStatisticService.h"
#include "platform/AdMediation.h"
#include "platform/MainThreadQueue.h"
#include "platform/Platform.h"

namespace Tessarn {
namespace {
constexpr int kMaxRetryExponent = 6;

platform::AdMediation* DeviceMediation() {
    // Without an application there is no device to ask; the null leads to the controller's
    // no-mediation paths.
    if (!engine::Application::Exists()) return nullptr;
    return engine::Application::Current().Device().Ads.get();
}

// Without a queue the work runs at once on the calling thread. `what` is kept as a bare pointer
// until the work runs, so callers must pass a string literal.
void PostToMainThread(const char* what, std::function<void()> work) {
    // A posted step runs among other posted work: its failure must not take theirs with it.
    auto guarded = [what, work = std::move(work)] {
        engine::Guarded("Ads", [what] { return fmt::format("{} failed", what); }, work);
    };
    if (platform::MainThreadQueue* queue = Get::UiContext())
        queue->Post(std::move(guarded));
    else
        guarded();
}

// The source identifies who holds the pause, so the release must pass the same pointer as the
// pause did.
void TogglePause(bool pause, const void* source) {
    if (auto* time = Get::Service<EngineTimeService>()) time->TogglePause(pause, source);
}
}  // namespace

/// Hears the mediation on whatever thread it speaks and hands each notification of the rewarded
/// unit to the controller on the main thread, as long as the controller lives and is not disposed.
class AppLovinMaxController::Notifications : public platform::AdMediationListener {
public:
    explicit Notifications(AppLovinMaxController& controller)
        : _controller(&controller), _alive(controller.LifeToken()) {}

    void OnRewardedAdLoaded(const std::string& unit) override {
        Deliver(unit, "ad loaded", [](AppLovinMaxController& c) { c.OnLoaded(); });
    }
    void OnRewardedAdLoadFailed(const std::string& unit, const platform::AdError& error) override {
        // Reported separately from Deliver, so the failure reaches analytics even if the
        // controller is disposed before the posted step runs. A load failure has no ad yet, hence
        // the empty info and network name.
        ReportVideoFailure(unit, "Load", error, {});
        Deliver(unit, "ad load failure", [](AppLovinMaxController& c) { c.OnLoadFailed(); });
    }
    void OnRewardedAdDisplayFailed(const std::string& unit, const platform::AdError& error,
                                   const platform::AdInfo& ad) override {
        ReportVideoFailure(unit, "Display", error, ad);
        Deliver(unit, "ad display failure", [name = error.Name](AppLovinMaxController& c) { c.OnDisplayFailed(name); });
    }
    // Revenue is not filtered by unit and does not touch the controller, so interstitials go
    // through the same report.
    void OnRewardedAdRevenuePaid(const std::string& unit, const platform::AdInfo& ad) override {
        ReportRevenue(unit, ad);
    }
    void OnInterstitialRevenuePaid(const std::string& unit, const platform::AdInfo& ad) override { ReportRevenue(unit, ad); }
    void OnRewardedAdDisplayed(const std::string& unit, const platform::AdInfo&) override {
        Deliver(unit, "ad displayed", [](AppLovinMaxController& c) { c.OnDisplayed(); });
    }
    void OnRewardedAdHidden(const std::string& unit, const platform::AdInfo&) override {
        Deliver(unit, "ad hidden", [](AppLovinMaxController& c) { c.OnHidden(); });
    }
    void OnRewardedAdReceivedReward(const std::string& unit, const platform::AdReward&,
                                    const platform::AdInfo&) override {
        Deliver(unit, "ad reward", [](AppLovinMaxController& c) { c.OnRewardReceived(); });
    }

private:
    // Analytics of the mediation's reports, on the main thread like everything else they touch.
    static void ReportVideoFailure(const std::string& unit, const char* typePlace, const platform::AdError& error,
                                   const platform::AdInfo& ad) {
        if (unit != kRewardedAdUnitId) return;
        // Code and network are copied out, because the references belong to a call that may have
        // returned before the posted step runs.
        PostToMainThread("video failure report", [typePlace, code = error.Code, network = ad.NetworkName] {
            AnalyticsService::Report("the video failure report failed",
                                     [&](AnalyticsEvents& e) { e.OnRVFailed(typePlace, code, network); });
        });
    }
    static void ReportRevenue(const std::string& unit, const platform::AdInfo& ad) {
        // If the notification came without a unit, the identifier inside the ad's own info is used
        // instead.
        AdRevenueInfo info{.AdUnitIdentifier = unit.empty() ? ad.AdUnitId : unit,
                           .NetworkName = ad.NetworkName,
                           .NetworkPlacement = ad.NetworkPlacement,
                           .Revenue = ad.Revenue};
        PostToMainThread("ad revenue report", [info] {
            if (auto* analytics = Get::Service<AnalyticsService>()) analytics->TrackAdRevenue(info);
        });
    }

    void Deliver(const std::string& unit, const char* what, std::function<void(AppLovinMaxController&)> handle) {
        // Notifications for other units are dropped here, before anything is posted.
        if (unit != kRewardedAdUnitId) return;
        PostToMainThread(what, [controller = _controller, alive = _alive, handle = std::move(handle)] {
            // Checked on the main thread when the step runs, since the controller may have gone
            // after posting. The life token must be tested first: reading _disposed through the
            // pointer is valid only while the controller exists.
            if (alive.expired() || controller->_disposed) return;
            handle(*controller);
        });
    }

    AppLovinMaxController* _controller;
    std::weak_ptr<void> _alive;
};

AppLovinMaxController::AppLovinMaxController() : AppLovinMaxController(DeviceMediation()) {}

AppLovinMaxController::AppLovinMaxController(platform::AdMediation* mediation) : _mediation(mediation) {}

AppLovinMaxController::~AppLovinMaxController() {
    // Ensures that the listener is removed and a held pause released even if the owner never
    // called Dispose.
    if (!_disposed) Dispose();
}

void AppLovinMaxController::Init() {
    _gameStatisticService = Get::Service<GameStatisticService>();
    if (!_mediation) {
        engine::Log::Error("[Ads] this device has no ad mediation; rewarded videos are unavailable");
        // Tells listeners once that no video will come; they must be attached before Init to hear
        // it.
        OnRewardedVideoAvailability.Invoke(false);
        return;
    }

    platform::AdMediation* mediation = _mediation;
    // The callback captures the mediation and not the controller, so it can still run after the
    // controller has been replaced. Consent is read from the statistics on the main thread at that
    // time.
    mediation->Initialize([mediation] {
        PostToMainThread("ad consent", [mediation] {
            if (auto* statistics = Get::Service<GameStatisticService>())
                mediation->SetHasUserConsent(statistics->GeneralStatistic().IsAdvertiseTrackingEnabled);
        });
    });
    mediation->SetSdkKey(SDK_KEY);
    mediation->SetIsAgeRestrictedUser(false);
    mediation->SetDoNotSell(false);

    _notifications = std::make_shared<Notifications>(*this);
    mediation->AddListener(_notifications);
    PopupSystem::TestVideoWindow::UseForMediation(*mediation);
    LoadRewardedAd();
}

// Entering and leaving the pause are treated alike: either way a missing video is requested.
void AppLovinMaxController::OnApplicationPause(bool) { LoadRewardedAd(); }

// Takes over the callbacks for a single show. The guard also tests _rewardEarned, because between
// the close and the payout _isShowing is already false while the reward callback is still needed.
void AppLovinMaxController::StartRewardedVideo(const AdsPlacementsSetting& placement,
                                               std::function<void()> rewardCallback,
                                               std::function<void()> closeVideoCallback,
                                               std::function<void()> failVideoCallback) {
    if (!_mediation) {
        if (failVideoCallback) failVideoCallback();
        OnRewardedVideoResult.Invoke(RewardedVideoResult{placement.Placement, false, "NoMediation"});
        return;
    }
    // One show at a time: a second would take over the first one's callbacks and pay twice or never.
    if (_isShowing || _rewardEarned) {
        // An ignored request gets none of its callbacks and raises no result.
        engine::Log::Warning("[Ads] a video is running; the request for \"{}\" is ignored", placement.Placement);
        return;
    }
    // The state is complete before the mediation is called, so a notification that comes back
    // immediately finds this show's callbacks and placement.
    _isShowing = true;
    _rewardPending = true;
    _rewardCallback = std::move(rewardCallback);
    _videoClosedCallback = std::move(closeVideoCallback);
    _failVideoCallback = std::move(failVideoCallback);
    _currentPlacement = placement.Placement;
    _mediation->ShowRewardedAd(kRewardedAdUnitId);
}

void AppLovinMaxController::RefreshRewardedVideoAvailability() { LoadRewardedAd(); }

void AppLovinMaxController::Dispose() {
    // Set first, so that notifications already posted, waiting retries and scheduled grants do
    // nothing once they run.
    _disposed = true;
    OnRewardedVideoAvailability.Clear();
    OnRewardedVideoResult.Clear();
    if (_mediation && _notifications) _mediation->RemoveListener(_notifications.get());
    _notifications.reset();
    // A controller dropped while its video is on screen must not leave the game frozen.
    ReleasePause();
}

void AppLovinMaxController::ShowMediationDebugger() {
    if (_mediation) _mediation->ShowMediationDebugger();
}

// Doubles the wait with each failure in a row: 1 gives 2 seconds, 3 gives 8, and from 6 on it
// stays at 64. The clamp also keeps the shift within range.
float AppLovinMaxController::RetryDelay(int failures) {
    return static_cast<float>(1 << std::clamp(failures, 0, kMaxRetryExponent));
}

// When a video is ready nothing is loaded and its availability is announced again, which is how a
// refresh request gets its answer. Otherwise the answer comes later, through OnLoaded or
// OnLoadFailed.
void AppLovinMaxController::LoadRewardedAd() {
    if (_disposed || !_mediation) return;
    if (!IsReady()) {
        _mediation->LoadRewardedAd(kRewardedAdUnitId);
        return;
    }
    OnRewardedVideoAvailability.Invoke(true);
}

bool AppLovinMaxController::IsReady() const { return _mediation && _mediation->IsRewardedAdReady(kRewardedAdUnitId); }

void AppLovinMaxController::OnLoaded() {
    // A success ends the run of failures, so the next one waits 2 seconds again.
    _retryAttempt = 0;
    OnRewardedVideoAvailability.Invoke(IsReady());
}

void AppLovinMaxController::OnLoadFailed() {
    // Counted before the delay is computed, so the first retry waits 2 seconds and not 1.
    ++_retryAttempt;
    // Real time: a paused game must not hold the retry back.
    RoutineHelper::Routine(RetryLoadAfter(LifeToken(), this, RetryDelay(_retryAttempt)));
    OnRewardedVideoAvailability.Invoke(IsReady());
}

// The wait can outlast the controller, so the routine carries the life token beside the plain
// pointer and tests it before using the pointer. A controller that is alive but disposed is
// stopped inside LoadRewardedAd.
engine::Routine AppLovinMaxController::RetryLoadAfter(std::weak_ptr<void> alive, AppLovinMaxController* controller,
                                                     float seconds) {
    co_await engine::RealSeconds(seconds);
    if (alive.expired()) co_return;
    controller->LoadRewardedAd();
}

void AppLovinMaxController::OnDisplayFailed(const std::string& errorName) {
    // A failed video is neither paid nor closed, even if the mediation sends a stray close after it.
    ReleasePause();
    _isShowing = false;
    _rewardPending = false;
    _rewardEarned = false;
    _rewardCallback = nullptr;
    _videoClosedCallback = nullptr;
    // Taken out of the member before it is called, so it cannot run twice for one show.
    if (auto fail = std::exchange(_failVideoCallback, nullptr)) fail();
    OnRewardedVideoResult.Invoke(RewardedVideoResult{_currentPlacement, false, errorName});
    // Cleared only after the result has been raised, since the result carries the placement's
    // name.
    _currentPlacement.clear();
    LoadRewardedAd();
}

void AppLovinMaxController::OnDisplayed() {
    // The game pauses when the video actually appears, not when it is requested; _isOpen records
    // that a release is owed.
    TogglePause(true, this);
    _isOpen = true;
}

// Ends the show on screen. The close callback runs before the reward, which waits for a later
// update. If no reward has been earned yet, no result is raised here, but _rewardPending stays
// set, so a reward notification that arrives after the close still pays.
void AppLovinMaxController::OnHidden() {
    ReleasePause();
    _isShowing = false;
    if (auto closed = std::exchange(_videoClosedCallback, nullptr)) {
        engine::Guarded("Ads", "a video's close callback failed", closed);
    }
    if (_rewardEarned) ScheduleGrant();
    LoadRewardedAd();
}

void AppLovinMaxController::OnRewardReceived() {
    // A repeated or stray reward notification pays nothing more.
    if (!_rewardPending || _rewardEarned) return;
    _rewardEarned = true;
    // Mostly the video is still on screen: its close grants the reward.
    if (!_isOpen) ScheduleGrant();
}

// Postpones the payout to the next update, so it runs outside the handler of the mediation's
// notification.
void AppLovinMaxController::ScheduleGrant() {
    RoutineHelper::NextUpdate(engine::Bind<&AppLovinMaxController::GrantReward>(this));
}

void AppLovinMaxController::GrantReward() {
    // _rewardPending is the guard against paying twice: a second scheduled grant finds it false
    // and returns.
    if (_disposed || !_rewardPending) return;
    _rewardPending = false;
    // Lets StartRewardedVideo accept the next request.
    _rewardEarned = false;
    if (auto reward = std::exchange(_rewardCallback, nullptr)) engine::Guarded("Ads", "a video's reward failed", reward);
    OnRewardedVideoResult.Invoke(RewardedVideoResult{_currentPlacement, true, {}});
    // Counts paid videos only; a failed display or a close without a reward never gets here.
    if (auto* statistics = _gameStatisticService.TryGet()) statistics->IncreaseRewardedVideoCounter();
    _currentPlacement.clear();
}

// Can be called repeatedly: it lifts the pause only if OnDisplayed set it, so closing, failing and
// disposing can all use it.
void AppLovinMaxController::ReleasePause() {
    if (_isOpen) TogglePause(false, this);
    _isOpen = false;
}

}  // namespace Tessarn
