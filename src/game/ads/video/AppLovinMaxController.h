#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ads/video/IAdsController.h"

namespace platform {
class AdMediation;
struct AdError;
}  // namespace platform

namespace Tessarn {

class GameStatisticService;

/// Drives the ad mediation for the game's one rewarded ad unit: reloads with growing delays of real
/// time after load failures, pauses the game while a video is on screen, and grants the reward once
/// per show, a frame after the video has closed. Every notification is brought to the main thread
/// first. A request while a video runs is ignored.
class AppLovinMaxController : public IAdsController, public engine::Lifetime {
public:
    /// The mediation's key for this game.
    static constexpr const char* SDK_KEY =
        "ts-u8jzPde0IgxLd6GncfBAepfJBd0Kh8oOOL8dKLzd--ocJ2isAjIhKtJ0RlgLKOmxgJTeKdNnFRIBXuDL7Dx";
    /// The one rewarded ad unit every load, readiness test and show names.
    static constexpr const char* kRewardedAdUnitId = "975729fae923d5a4";

    /// The device's mediation; a device without one shows no videos.
    AppLovinMaxController();
    explicit AppLovinMaxController(platform::AdMediation* mediation);
    ~AppLovinMaxController() override;

    void Init() override;
    void OnApplicationPause(bool isPaused) override;
    /// Asks for a show without testing readiness: what the mediation then reports drives the callbacks.
    /// Ignored while another video runs or waits for its reward.
    void StartRewardedVideo(const AdsPlacementsSetting& placement, std::function<void()> rewardCallback,
                            std::function<void()> closeVideoCallback, std::function<void()> failVideoCallback) override;
    void RefreshRewardedVideoAvailability() override;
    bool IsInterstitialReady() override { return false; }
    void ShowInterstitial() override {}
    void Dispose() override;
    /// Opens the mediation's own debugger.
    void ShowMediationDebugger();

    /// Seconds before the next load after `failures` load failures in a row: 2, 4 ... 64 at most.
    static float RetryDelay(int failures);
    int RetryAttempt() const { return _retryAttempt; }
    bool IsOpen() const { return _isOpen; }
    /// A video was asked for and has neither closed nor failed yet.
    bool IsShowing() const { return _isShowing; }

private:
    class Notifications;

    void LoadRewardedAd();
    bool IsReady() const;
    void OnLoaded();
    void OnLoadFailed();
    void OnDisplayFailed(const std::string& errorName);
    void OnDisplayed();
    void OnHidden();
    void OnRewardReceived();
    void ScheduleGrant();
    void GrantReward();
    void ReleasePause();
    static engine::Routine RetryLoadAfter(std::weak_ptr<void> alive, AppLovinMaxController* controller, float seconds);

    platform::AdMediation* _mediation = nullptr;
    engine::Ref<GameStatisticService> _gameStatisticService;
    std::shared_ptr<Notifications> _notifications;
    std::function<void()> _rewardCallback;
    std::function<void()> _videoClosedCallback;
    std::function<void()> _failVideoCallback;
    std::string _currentPlacement;
    int _retryAttempt = 0;
    bool _isOpen = false;
    bool _isShowing = false;
    /// The running show may still be rewarded; cleared by its grant or its failure.
    bool _rewardPending = false;
    /// The mediation said the reward was earned; it is granted once the video has closed.
    bool _rewardEarned = false;
    bool _disposed = false;
};

}  // namespace Tessarn
