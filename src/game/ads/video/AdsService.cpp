/*
 * Routes rewarded videos from the game to the current ad controller and counts them against daily
 * caps. Init loads the caps record and subscribes to events; OnStart or an ad-free purchase then
 * creates the controller, whose reports go on to the view state and the service bus. The caps
 * record starts out empty: a placement is copied in from the settings when first looked up,
 * lowered as its videos pay out, and dropped at the next daily reset.
 */
#include "game/ads/video/AdsService.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "game/ads/video/AdsEvents.h"
#include "game/ads/video/AppLovinMaxController.h"
#include "game/ads/video/DonatorAdsController.h"
#include "game/analytics/events/AnalyticsEvents.h"
#include "game/analytics/events/AnalyticsService.h"
#include "game/economy/offline/EventOfflineIncome.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/Utils.h"
#include "game/shop/managers/PaidOfferEvents.h"
#include "platform/Platform.h"

namespace Tessarn {
namespace {
constexpr const char* kCapsFile = "AdsPlacementData";

platform::DataFolder& Folder() { return *engine::Application::Current().Device().Data; }

// Returns a reference either way; the static empty list keeps it valid when there are no settings.
const std::vector<AdsPlacementsSetting>& SettingsPlacements() {
    static const std::vector<AdsPlacementsSetting> none;
    SettingsLinker* settings = Get::Settings();
    return settings ? settings->Ads.Placements.AdsPlacementsSettings() : none;
}
}  // namespace

// A provisional record, so that CapData never dereferences null before Init replaces it.
AdsService::AdsService() : _adsCapData(engine::MakeShared<AdsCapData>(DateTimeUtils::GetCurrentDateTime())) {}

AdsService::~AdsService() {
    if (_controller) _controller->Dispose();
}

void AdsService::Init() {
    engine::Shared<AdsCapData> loaded;
    // A load that succeeds but yields no record is treated like a missing file: a new record
    // starts with the current time.
    if (Utils::TryLoadData(Folder(), kCapsFile, loaded) && loaded)
        _adsCapData = loaded;
    else
        _adsCapData = engine::MakeShared<AdsCapData>(NetworkTimeHelper::GetTime());

    Subscribe<EventProgressLoaded>(engine::Bind<&AdsService::OnProgressLoaded>(this));
    Subscribe<EventPaidOfferPurchased>(engine::Bind<&AdsService::OnPaidOfferPurchased>(this));
    Subscribe<EventOfflineIncome>(engine::Bind<&AdsService::OnOfflineIncome>(this));
    SubscribeOnView<EventRequestRewardedVideoRefresh>(engine::Bind<&AdsService::OnRequestRefresh>(this));

    _gameTimeService = Get::Service<GameTimeService>();
    if (auto* time = _gameTimeService.TryGet())
        time->OnGameTimeDay.Add(engine::Bind<&AdsService::OnGameDay>(this));
    // Must follow the loading above, so that a record saved on an earlier day is reset at start-up
    // instead of waiting for the next day change.
    CheckMaxCapUpdated();
}

void AdsService::OnStart() {
    // Loaded progress may already have installed the donor controller, which must not be replaced
    // here.
    if (!_controller) CreateAdsController(false);
}

void AdsService::OnApplicationPause(bool isPaused) {
    if (_controller) _controller->OnApplicationPause(isPaused);
}

// Wraps the caller's reward so that the cap step follows it, and passes the close and fail
// callbacks on unchanged. The request is reported to analytics before it is known whether a video
// can show.
void AdsService::StartRewardedVideo(const AdsPlacementsSetting& placement, std::function<void()> rewardCallback,
                                    std::function<void()> closeVideoCallback, std::function<void()> failVideoCallback) {
    AnalyticsService::Report("the video request report failed",
                             [&](AnalyticsEvents& e) { e.OnRVRequested(placement.AdsOfferType); });
    // The name is copied and looked up again when the reward is paid. The caller's placement may
    // be gone by then, and a daily reset or a new look-up may have invalidated a pointer into the
    // caps list.
    std::string name = placement.Placement;
    auto capStep = [this, name] {
        AdsPlacementsSetting* cap = GetPlacementsSetting(name);
        if (!cap) return;
        // The offers start videos without asking the cap, so a used-up cap can be stepped again;
        // lowered past 0 it would read as no cap at all for the rest of the day.
        if (cap->MaxCap != 0) --cap->MaxCap;
        SaveData();
    };
    // The caller's grant may throw; the video was watched all the same, so the cap still counts it.
    std::function<void()> reward = [rewardCallback = std::move(rewardCallback), capStep] {
        if (rewardCallback) engine::Guarded("Ads", "a video's reward failed", rewardCallback);
        capStep();
    };
    if (!_controller) {
        engine::Log::Warning("[Ads] no ad controller yet; the video for \"{}\" cannot show", placement.Placement);
        if (failVideoCallback) engine::Guarded("Ads", "a video's fail callback failed", failVideoCallback);
        return;
    }
    _controller->StartRewardedVideo(placement, std::move(reward), std::move(closeVideoCallback),
                                    std::move(failVideoCallback));
}

// The pointer leads into the caps vector, so it holds only until another look-up appends an entry
// or the daily reset clears the list. Returns null for a name found in neither list.
AdsPlacementsSetting* AdsService::GetPlacementsSetting(const std::string& placement) {
    auto& list = _adsCapData->AdsPlacementsSettings;
    auto it = std::find_if(list.begin(), list.end(), [&](const AdsPlacementsSetting& p) { return p.Placement == placement; });
    if (it != list.end()) return &*it;
    const auto& settings = SettingsPlacements();
    auto found = std::find_if(settings.begin(), settings.end(),
                              [&](const AdsPlacementsSetting& p) { return p.Placement == placement; });
    // Empty names are refused even if a settings entry has one, so a nameless placement never
    // enters the saved record.
    if (found == settings.end() || placement.empty()) return nullptr;
    list.push_back(*found);
    return &list.back();
}

// Asking may add the placement to today's record. `cap` is -1 for an empty or unknown name; only
// exactly 0 counts as capped, so a negative value means free.
bool AdsService::IsRewardedPlacementCapped(const std::string& placement, std::int32_t& cap) {
    cap = -1;
    if (placement.empty()) return false;
    AdsPlacementsSetting* setting = GetPlacementsSetting(placement);
    if (!setting) return false;
    cap = setting->MaxCap;
    return cap == 0;
}

bool AdsService::IsInterstitialReady() { return _controller && _controller->IsInterstitialReady(); }

void AdsService::ShowInterstitial() {
    if (_controller) _controller->ShowInterstitial();
}

void AdsService::SaveData() { Utils::Save(Folder(), kCapsFile, _adsCapData); }

void AdsService::CheckMaxCapUpdated() {
    // Only a later UTC date on the trusted clock starts the caps afresh: moving the device's clock
    // back and forth, or a date a year on with the same day number, must neither refill nor block them.
    const DateTime now = NetworkTimeHelper::GetTime();
    // Calendar dates are compared, not elapsed hours: after a reset at 23:50, a check at 00:10
    // resets again.
    if (now.Date() <= _adsCapData->LastUpdateDate.Date()) return;
    _adsCapData->LastUpdateDate = now;
    // Clearing is enough, since the next look-up copies the full cap from the settings. Nothing is
    // saved here; a file that still has the old date is reset again when loaded.
    _adsCapData->AdsPlacementsSettings.clear();
}

// Replaces the current controller, disposing of it first so that its listeners and any pause it
// holds do not outlast it.
void AdsService::CreateAdsController(bool donated) {
    if (_controller) _controller->Dispose();
    if (donated)
        _controller = std::make_unique<DonatorAdsController>();
    else
        _controller = std::make_unique<AppLovinMaxController>();
    // Both listeners are attached before Init, because a controller may report availability from
    // within Init, as the mediation controller does when the device has no mediation.
    _controller->OnRewardedVideoAvailability.Add(engine::Delegate<void(bool)>::Unowned([](bool available) {
        engine::Guarded("Ads", "a listener of the video's availability failed",
                        [available] { Get::ViewVars().IsRewardedVideoAvailable.SetValue(available); });
    }));
    _controller->OnRewardedVideoResult.Add(
        engine::Delegate<void(const RewardedVideoResult&)>::Unowned([this](const RewardedVideoResult& result) {
            EventRewardedVideoAdsResult e;
            e.Placement = result.Placement;
            e.Success = result.Success;
            e.Message = result.Message;
            Publish(e);
        }));
    _controller->Init();
}

void AdsService::ShowMediationDebugger() {
    // The cast gives null for the donor controller and for no controller at all, and the call then
    // does nothing.
    if (auto* mediation = dynamic_cast<AppLovinMaxController*>(_controller.get())) mediation->ShowMediationDebugger();
}

void AdsService::OnProgressLoaded(const EventProgressLoaded& e) {
    if (!e.Progress) return;
    const auto& managers = e.Progress->Managers;
    // Owning the AdsOff manager swaps in the donor controller, whether or not OnStart has already
    // made the mediation one.
    if (std::find(managers.begin(), managers.end(), ManagerOfferType::AdsOff) != managers.end()) CreateAdsController(true);
}

void AdsService::OnPaidOfferPurchased(const EventPaidOfferPurchased& e) {
    if (e.Offer == ManagerOfferType::AdsOff) CreateAdsController(true);
}

void AdsService::OnOfflineIncome(const EventOfflineIncome&) { Utils::SaveBackUp(Folder(), kCapsFile, _adsCapData); }

void AdsService::OnGameDay(TimeSpan) { CheckMaxCapUpdated(); }

void AdsService::OnRequestRefresh(const EventRequestRewardedVideoRefresh&) {
    if (_controller) _controller->RefreshRewardedVideoAvailability();
}

}  // namespace Tessarn
