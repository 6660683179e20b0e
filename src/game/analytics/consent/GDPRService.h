#pragma once
#include <glm/vec2.hpp>

#include <map>
#include <string>

#include "engine/core/Delegate.h"
#include "game/framework/services/Service.h"

namespace engine {
class Label;
}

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

    /// The privacy-policy address, from the gameplay settings; empty when unset or not an https
    /// address, and then the prompt shows no link.
    std::string URL_Terms_Of_Service;

    /// The privacy-policy address as set, when it is an https address; empty otherwise (logged).
    static std::string PrivacyPolicyAddress();

    void PreInit(EventVariable<int>& lockInteger) override;

    /// Stores the consent, lowers the lock once, enables analytics and tells the tracking companion.
    void Accept();
    /// The social-network outlet reads the flag when its SDK finishes starting.
    void EnableAnalytics() { SetAnalyticsEnabled(true); }
    void DisableAnalytics() { SetAnalyticsEnabled(false); }
    /// Runs the action of the link of `text` under the pointer; a link without an action, or no
    /// link, does nothing.
    void PointClick(const engine::Label& text, glm::vec2 pointer);

    bool IsAnalyticsEnabled() const { return _isAnalyticsEnabled; }

    /// Copies the old consent key to the new one; true when consent exists. The consent window
    /// reads it when it wakes, before the services start.
    static bool HasConsent();
    /// Consent is stored and the running consent service (if any) has analytics enabled: the only
    /// state in which the reporting outlets keep anything.
    static bool IsReportingAllowed();

private:
    void OpenTermsOfService();
    /// Also tells the social-network outlet, whose automatic logging follows the flag.
    void SetAnalyticsEnabled(bool enabled);

    EventVariable<int>* _locker = nullptr;
    std::map<std::string, engine::Delegate<void()>> _actionsDictionary;
    bool _isAnalyticsEnabled = false;
    IDFACallService* _idfaCallService = nullptr;
};

}  // namespace Tessarn
