#pragma once
#include <memory>

#include "platform/AdMediation.h"

namespace platform::desktop {

/// The desktop has no ad network, and nothing may leave the machine, so this stands in for one
/// locally: a load holds an ad after a second, and showing it completes a view at once (displayed,
/// rewarded, closed) with no revenue. The ad offers stay playable and no ad is pretended to have
/// earned anything. Notifications come from a worker thread, as a real mediation's do.
class DesktopAdMediation : public AdMediation {
public:
    DesktopAdMediation();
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

    /// Shared with the worker thread.
    struct State;

private:
    std::unique_ptr<State> _state;
};

}  // namespace platform::desktop
