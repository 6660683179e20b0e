#pragma once
#include "game/ads/video/IAdsController.h"

namespace Tessarn {

/// The controller of a player who owns the ad-free manager: shows nothing, reports a video always
/// available and grants every reward at once.
class DonatorAdsController : public IAdsController {
public:
    void Init() override;
    void OnApplicationPause(bool) override {}
    void StartRewardedVideo(const AdsPlacementsSetting& placement, std::function<void()> rewardCallback,
                            std::function<void()> closeVideoCallback, std::function<void()> failVideoCallback) override;
    void RefreshRewardedVideoAvailability() override;
    bool IsInterstitialReady() override { return true; }
    void ShowInterstitial() override {}
    void Dispose() override;
};

}  // namespace Tessarn
