#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/ads/video/AdsCapData.h"
#include "game/ads/video/AdsPlacementsSetting.h"
#include "game/ads/video/IAdsController.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/TimeSpan.h"

namespace Tessarn {

class GameTimeService;
struct EventProgressLoaded;
struct EventPaidOfferPurchased;
struct EventOfflineIncome;
struct EventRequestRewardedVideoRefresh;

/// The one door through which the game shows a rewarded video. Owns one ad controller, keeps a
/// daily cap per placement in a file of its own, and mirrors the video availability into the view
/// state.
class AdsService : public Service {
public:
    AdsService();
    ~AdsService() override;

    void Init() override;
    /// Once per run, after Init: makes the mediation controller when there is none yet.
    void OnStart() override;
    void OnApplicationPause(bool isPaused) override;

    /// `placement` is one of the settings asset's five; the callbacks are optional. The reward
    /// callback runs at most once, on the main thread, after the reward was earned and the video
    /// closed; the cap of the placement is lowered after it (a negative cap counts on and never
    /// caps, a cap at 0 stays at 0). A capped placement is not refused here. Before the controller
    /// exists (the first frame) the fail callback runs.
    void StartRewardedVideo(const AdsPlacementsSetting& placement, std::function<void()> rewardCallback = {},
                            std::function<void()> closeVideoCallback = {},
                            std::function<void()> failVideoCallback = {});
    /// Today's working copy of the named placement (copied from the settings on first look-up).
    AdsPlacementsSetting* GetPlacementsSetting(const std::string& placement);
    bool IsRewardedPlacementCapped(const std::string& placement, std::int32_t& cap);
    bool IsInterstitialReady();
    void ShowInterstitial();
    void SaveData();
    /// The daily reset of the caps.
    void CheckMaxCapUpdated();
    /// Makes the ad controller again; `donated` is the ad-free option of an owned manager.
    void CreateAdsController(bool donated);
    /// Opens the ad mediation's own debugger (a developer control of the settings window).
    void ShowMediationDebugger();

    IAdsController* Controller() const { return _controller.get(); }
    const AdsCapData& CapData() const { return *_adsCapData; }

private:
    void OnProgressLoaded(const EventProgressLoaded& e);
    void OnPaidOfferPurchased(const EventPaidOfferPurchased& e);
    void OnOfflineIncome(const EventOfflineIncome& e);
    void OnRequestRefresh(const EventRequestRewardedVideoRefresh& e);
    void OnGameDay(TimeSpan day);

    std::unique_ptr<IAdsController> _controller;
    engine::Ref<GameTimeService> _gameTimeService;
    engine::Shared<AdsCapData> _adsCapData;
};

}  // namespace Tessarn
