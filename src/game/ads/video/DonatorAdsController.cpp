#include "game/ads/video/DonatorAdsController.h"

#include "game/ads/video/AdsPlacementsSetting.h"

namespace Tessarn {

void DonatorAdsController::Init() { RefreshRewardedVideoAvailability(); }

void DonatorAdsController::StartRewardedVideo(const AdsPlacementsSetting& placement, std::function<void()> rewardCallback,
                                              std::function<void()> closeVideoCallback, std::function<void()>) {
    if (rewardCallback) rewardCallback();
    if (closeVideoCallback) closeVideoCallback();
    OnRewardedVideoResult.Invoke(RewardedVideoResult{placement.Placement, true, {}});
}

void DonatorAdsController::RefreshRewardedVideoAvailability() { OnRewardedVideoAvailability.Invoke(true); }

void DonatorAdsController::Dispose() {
    OnRewardedVideoAvailability.Clear();
    OnRewardedVideoResult.Clear();
}

}  // namespace Tessarn
