#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

/// What the mediation knows of the ad it holds or has just shown for one ad unit.
struct AdInfo {
    std::string AdUnitId;
    /// The ad network that filled the ad; empty when none did.
    std::string NetworkName;
    std::string NetworkPlacement;
    /// What the impression earned, in US dollars.
    double Revenue = 0;
};

/// Why a load or a show failed: a numeric code and the code's name.
struct AdError {
    int Code = 0;
    std::string Name;
    std::string Message;
};

struct AdReward {
    std::string Label;
    int Amount = 0;
};

/// How a local test video ended: watched to the end of its countdown, or closed before it.
enum class TestVideoEnd { Watched, ClosedEarly };
/// How long a local stand-in's test video counts down.
constexpr float kTestVideoSeconds = 5.0f;
/// What a local stand-in shows in place of an ad: a card that counts `seconds` down on unscaled
/// time and answers once. It is asked on the main thread and may answer later.
using TestVideoCard = std::function<void(float seconds, std::function<void(TestVideoEnd)>)>;

/// The mediation's notifications. They may arrive on any thread, so a listener that touches game
/// state brings them to the main thread itself. Every method has an empty default.
class AdMediationListener {
public:
    virtual ~AdMediationListener() = default;
    virtual void OnRewardedAdLoaded(const std::string& adUnitId) { (void)adUnitId; }
    virtual void OnRewardedAdLoadFailed(const std::string& adUnitId, const AdError& error) { (void)adUnitId, (void)error; }
    virtual void OnRewardedAdDisplayFailed(const std::string& adUnitId, const AdError& error, const AdInfo& ad) {
        (void)adUnitId, (void)error, (void)ad;
    }
    virtual void OnRewardedAdDisplayed(const std::string& adUnitId, const AdInfo& ad) { (void)adUnitId, (void)ad; }
    virtual void OnRewardedAdClicked(const std::string& adUnitId, const AdInfo& ad) { (void)adUnitId, (void)ad; }
    virtual void OnRewardedAdHidden(const std::string& adUnitId, const AdInfo& ad) { (void)adUnitId, (void)ad; }
    virtual void OnRewardedAdReceivedReward(const std::string& adUnitId, const AdReward& reward, const AdInfo& ad) {
        (void)adUnitId, (void)reward, (void)ad;
    }
    virtual void OnRewardedAdRevenuePaid(const std::string& adUnitId, const AdInfo& ad) { (void)adUnitId, (void)ad; }
    virtual void OnInterstitialHidden(const std::string& adUnitId, const AdInfo& ad) { (void)adUnitId, (void)ad; }
    virtual void OnInterstitialRevenuePaid(const std::string& adUnitId, const AdInfo& ad) { (void)adUnitId, (void)ad; }
};

/// The outside ad-mediation service: it loads and shows rewarded videos per ad unit and notifies
/// their progress to its listeners.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    // Settings the mediation wants before it starts; the consent flag may change later.
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    /// Starts the mediation; `started` runs once when it is ready, on any thread.
    virtual void Initialize(std::function<void()> started) = 0;

    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
    /// The ad the unit holds now; an empty network name when it holds none.
    virtual AdInfo GetAdInfo(const std::string& adUnitId) = 0;
    /// The mediation's own screen of networks and units, for developers.
    virtual void ShowMediationDebugger() = 0;

    /// A listener hears every notification from its adding to its removal. The mediation keeps a
    /// share of it, so a notification already under way finishes on a live object.
    virtual void AddListener(std::shared_ptr<AdMediationListener> listener) = 0;
    virtual void RemoveListener(const AdMediationListener* listener) = 0;

    /// A local stand-in shows its videos on this card; a real mediation ignores it.
    virtual void SetTestVideoCard(TestVideoCard card) { (void)card; }
    /// A developer switch: while on, a local stand-in fails every load and every show.
    virtual void SetForcedFailures(bool fail) { (void)fail; }
    virtual bool ForcedFailures() const { return false; }
};

/// The listener list both implementations keep; safe to change and notify from any thread.
class AdMediationListeners {
public:
    void Add(std::shared_ptr<AdMediationListener> listener);
    void Remove(const AdMediationListener* listener);
    /// Calls `notify` on each listener there was when it began, outside the lock.
    void Notify(const std::function<void(AdMediationListener&)>& notify) const;
    std::size_t Count() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::shared_ptr<AdMediationListener>> _listeners;
};

/// The local stand-ins' end of a test video: a watched one is rewarded (earning nothing) and
/// closed, one closed early is only closed.
void NotifyTestVideoEnd(const AdMediationListeners& listeners, const std::string& adUnitId, const AdInfo& ad,
                        TestVideoEnd end);

}  // namespace platform
