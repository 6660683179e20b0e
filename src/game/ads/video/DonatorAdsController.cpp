/*
 * Plays the part of a rewarded video without showing one: the callbacks and the result event all
 * run inside the StartRewardedVideo call itself. Callers must therefore have their own state ready
 * before they ask.
 */
#include "game/ads/video/DonatorAdsController.h"

#include "engine/core/Log.h"
#include "game/ads/video/AdsPlacementsSetting.h"

namespace Tessarn {

void DonatorAdsController::Init() {
    RefreshRewardedVideoAvailability();
    engine::Log::Info("[Ads] DonatorAdsController initialized");
}

// The fail callback is unnamed because no path here reports a failure. The other two are tested
// first, as calling an empty std::function throws std::bad_function_call.
void DonatorAdsController::StartRewardedVideo(const AdsPlacementsSetting& placement, std::function<void()> rewardCallback,
                                              std::function<void()> closeVideoCallback, std::function<void()>) {
    engine::Log::Info("[Ads] Ads imitated from DonatorAdsController");
    // The same order a watched video gives: closed, then rewarded, then the result.
    if (closeVideoCallback) closeVideoCallback();
    if (rewardCallback) rewardCallback();
    OnRewardedVideoResult.Invoke(RewardedVideoResult{placement.Placement, true, {}});
}

void DonatorAdsController::RefreshRewardedVideoAvailability() { OnRewardedVideoAvailability.Invoke(true); }

void DonatorAdsController::Dispose() {
    OnRewardedVideoAvailability.Clear();
    OnRewardedVideoResult.Clear();
}

}  // namespace Tessarn
