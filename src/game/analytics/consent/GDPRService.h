#pragma once
#include <map>
#include <string>

#include "engine/core/Delegate.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class IDFACallService;

/// The privacy consent of the device. While the player has not accepted the prompt, the start of
/// the services is held: PreInit raises the start-up lock and accepting lowers it again.
class GDPRService : public Service {
public:
    /// The preference that keeps the consent: 1 once accepted, anything else means missing.
    static constexpr const char* GDPR_Key = "GDPRandAD_Accept";
    /// The same consent as earlier versions kept it; read and copied, never written.
    static constexpr const char* GDPR_KeyOLD = "GDPR_Accept";
    /// The link id of the privacy-policy page in the prompt's body text.
    static constexpr const char* kTermsLink = "terms";

    /// The privacy-policy address. Empty leaves the link inert; only an http or https address opens.
    std::string URL_Terms_Of_Service;

    void PreInit(EventVariable<int>& lockInteger) override;

    /// Stores the consent, lowers the lock once, enables analytics and tells the tracking companion.
    void Accept();
    void EnableAnalytics();
    void DisableAnalytics();
    /// Runs the action of a link of the prompt's body text; an id without an action does nothing.
    void PointClick(const std::string& linkId);

    bool IsAnalyticsEnabled() const { return _isAnalyticsEnabled; }

    /// Copies the old consent key to the new one; true when consent exists (read by the window
    /// when it wakes, before the services start).
    static bool HasConsent();

private:
    void OpenTermsOfService();

    EventVariable<int>* _locker = nullptr;
    std::map<std::string, engine::Delegate<void()>> _actionsDictionary;
    bool _isAnalyticsEnabled = false;
    IDFACallService* _idfaCallService = nullptr;
};

}  // namespace Tessarn
