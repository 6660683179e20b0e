#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The analytics sessions and the delivery of analytics events.
class AnalyticsService : public Service {
public:
    /// Starts (`isPauseState` false) or ends a session; `isLaunch` marks the session of a start.
    void SwitchSession(bool isPauseState, bool isLaunch);
    // UNBUILT: the session events, the user properties and the delivery to the outlets.
};

}  // namespace Tessarn
