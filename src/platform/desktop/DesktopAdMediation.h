#pragma once
#include <memory>

#include "platform/AdMediation.h"

namespace platform {

class MainThreadQueue;

}  // namespace platform

namespace platform::desktop {

/// The desktop has no ad network, and nothing may leave the machine, so this stands in for one
/// locally: a load holds an ad after a second, and showing it puts up the game's test-video card,
/// which counts down and is rewarded only when it was watched to the end; its revenue is 0.
/// Notifications come from a worker thread, as a real mediation's do; the card is asked on the
/// main thread.
class DesktopAdMediation : public AdMediation {
public:
    explicit DesktopAdMediation(MainThreadQueue& mainThread);
    ~DesktopAdMediation() override;
    DesktopAdMediation(const DesktopAdMediation&) = delete;
    DesktopAdMediation& operator=(const DesktopAdMediation&) = delete;

    /// The name the stand-in gives as the network of its ads.
    static constexpr const char* kNetworkName = "Local";
    /// How long a load takes.
    static constexpr int kLoadMilliseconds = 1000;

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
    void SetTestVideoCard(TestVideoCard card) override;
    void SetForcedFailures(bool fail) override;
    bool ForcedFailures() const override;

    /// Shared with the worker thread and with the card's answer.
    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace platform::desktop
