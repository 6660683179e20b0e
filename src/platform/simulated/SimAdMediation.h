#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/AdMediation.h"

namespace platform {
class MainThreadQueue;
}

namespace platform::simulated {

/// An ad mediation that does only what the test tells it. Requests are recorded and answered by
/// nothing; the test plays the mediation's side with the notification calls below, which reach
/// the listeners at once on the calling thread (any thread, as a real mediation's would).
/// Told to play locally, it answers as the desktop's stand-in does instead, a frame later.
class SimAdMediation : public AdMediation {
public:
    void SetSdkKey(const std::string& key) override;
    void SetIsAgeRestrictedUser(bool restricted) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetHasUserConsent(bool consent) override;
    void Initialize(std::function<void()> started) override;
    bool IsRewardedAdReady(const std::string& adUnitId) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    AdInfo GetAdInfo(const std::string& adUnitId) override;
    void ShowMediationDebugger() override;
    void AddListener(std::shared_ptr<AdMediationListener> listener) override;
    void RemoveListener(const AdMediationListener* listener) override;
    void SetTestVideoCard(TestVideoCard card) override { _card = std::move(card); }
    void SetForcedFailures(bool fail) override { _forcedFailures = fail; }
    bool ForcedFailures() const override { return _forcedFailures; }

    /// From now on a load holds an ad on the next frame and a show puts up the test-video card,
    /// as on the desktop; every answer is posted to `mainThread`.
    void PlayLocally(MainThreadQueue& mainThread) { _local = &mainThread; }

    // The mediation's side.
    /// Runs the start-up callback given to Initialize (once).
    void FinishStartUp();
    /// The unit holds an ad from `network`, and listeners hear it loaded.
    void LoadSucceeds(const std::string& adUnitId, const std::string& network = "SimNetwork");
    void LoadFails(const std::string& adUnitId, AdError error);
    void Displays(const std::string& adUnitId);
    /// The shown ad cannot display; the unit no longer holds it.
    void DisplayFails(const std::string& adUnitId, AdError error);
    void Rewards(const std::string& adUnitId, AdReward reward = {"coins", 1});
    /// The video closes; the unit no longer holds it.
    void Hides(const std::string& adUnitId);
    void PaysRevenue(const std::string& adUnitId, double revenue);
    /// Marks the unit as holding an ad (or not) without any notification.
    void SetReady(const std::string& adUnitId, bool ready, const std::string& network = "SimNetwork");

    // What the game asked.
    const std::string& SdkKey() const { return _sdkKey; }
    bool AgeRestrictedUser() const { return _ageRestricted; }
    bool DoNotSell() const { return _doNotSell; }
    bool HasUserConsent() const { return _consent; }
    bool Initialized() const { return _initialized; }
    int LoadRequests(const std::string& adUnitId) const;
    int ShowRequests(const std::string& adUnitId) const;
    int DebuggerShown() const { return _debuggerShown; }
    std::size_t ListenerCount() const { return _listeners.Count(); }
    /// The last ad unit the game named in a request.
    const std::string& LastAdUnit() const { return _lastUnit; }

private:
    struct Unit {
        bool Ready = false;
        std::string Network;
        int Loads = 0;
        int Shows = 0;
    };
    Unit& UnitOf(const std::string& adUnitId);
    void AnswerLoad(const std::string& adUnitId);
    void AnswerShow(const std::string& adUnitId);

    AdMediationListeners _listeners;
    std::map<std::string, Unit> _units;
    std::function<void()> _started;
    TestVideoCard _card;
    MainThreadQueue* _local = nullptr;
    bool _forcedFailures = false;
    std::string _sdkKey;
    std::string _lastUnit;
    bool _ageRestricted = true;
    bool _doNotSell = true;
    bool _consent = false;
    bool _initialized = false;
    int _debuggerShown = 0;
};

}  // namespace platform::simulated
