#pragma once
#include "game/ads/video/IAdsController.h"

namespace Tessarn {

/// Drives the ad mediation for the game's one rewarded ad unit.
class AppLovinMaxController : public IAdsController {
public:
    void Init() override;
    void OnApplicationPause(bool isPaused) override;
    void StartRewardedVideo(const AdsPlacementsSetting& placement, std::function<void()> rewardCallback,
                            std::function<void()> closeVideoCallback, std::function<void()> failVideoCallback) override;
    void RefreshRewardedVideoAvailability() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;
    void Dispose() override;
    /// Opens the mediation's own debugger.
    void ShowMediationDebugger();
};

}  // namespace Tessarn
