#include "game/ads/video/AppLovinMaxController.h"

#include "game/ads/video/AdsPlacementsSetting.h"

namespace Tessarn {

// UNBUILT: the mediation platform interface, load retries, pause while showing and the delayed reward
void AppLovinMaxController::Init() { OnRewardedVideoAvailability.Invoke(false); }
void AppLovinMaxController::OnApplicationPause(bool) {}
void AppLovinMaxController::StartRewardedVideo(const AdsPlacementsSetting& placement, std::function<void()>,
                                               std::function<void()>, std::function<void()> failVideoCallback) {
    if (failVideoCallback) failVideoCallback();
    OnRewardedVideoResult.Invoke(RewardedVideoResult{placement.Placement, false, "NoFill"});
}
void AppLovinMaxController::RefreshRewardedVideoAvailability() { OnRewardedVideoAvailability.Invoke(false); }
bool AppLovinMaxController::IsInterstitialReady() { return false; }
void AppLovinMaxController::ShowInterstitial() {}
void AppLovinMaxController::Dispose() {
    OnRewardedVideoAvailability.Clear();
    OnRewardedVideoResult.Clear();
}
void AppLovinMaxController::ShowMediationDebugger() {}

}  // namespace Tessarn
