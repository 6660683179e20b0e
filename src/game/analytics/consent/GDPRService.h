#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The privacy-consent answer. While the player has not answered, the start of the services is
/// held: PreInit raises the start-up lock and the first answer lowers it again.
class GDPRService : public Service {
public:
    /// The preference that keeps the answer: 1 accepted, 0 declined, absent when not asked yet.
    static constexpr const char* kConsentKey = "GDPRConsent";

    void PreInit(EventVariable<int>& lockInteger) override;

    void Accept() { Answer(true); }
    void NoThanks() { Answer(false); }

    bool IsAnswered() const;
    bool IsAccepted() const;

private:
    void Answer(bool accepted);

    EventVariable<int>* _lockInteger = nullptr;
};

}  // namespace Tessarn
