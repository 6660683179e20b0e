#pragma once
#include <functional>
#include <string>

#include "engine/core/Multicast.h"

namespace Tessarn {

struct AdsPlacementsSetting;

/// What a controller reports when a video ends; `Message` is the mediation error's name on a failure.
struct RewardedVideoResult {
    std::string Placement;
    bool Success = false;
    std::string Message;
};

/// Loads and shows rewarded videos for the ads service and reports availability and results.
class IAdsController {
public:
    virtual ~IAdsController() = default;
    virtual void Init() = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;
    virtual void StartRewardedVideo(const AdsPlacementsSetting& placement, std::function<void()> rewardCallback,
                                    std::function<void()> closeVideoCallback,
                                    std::function<void()> failVideoCallback) = 0;
    virtual void RefreshRewardedVideoAvailability() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    /// A video can be shown now (true) or not.
    engine::Multicast<bool> OnRewardedVideoAvailability;
    engine::Multicast<const RewardedVideoResult&> OnRewardedVideoResult;
    /// Drops the controller's listeners and outside subscriptions.
    virtual void Dispose() = 0;
};

}  // namespace Tessarn
