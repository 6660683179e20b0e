#pragma once
#include <string_view>

#include "game/framework/services/Service.h"

namespace Tessarn {

/// The mobile analytics outlet. On the desktop nothing leaves the machine: crash-log lines go to
/// the game's own log.
class FirebaseService : public Service {
public:
    /// One crash-log breadcrumb (the window manager sends one for every show).
    void SendCrashlyticsLog(std::string_view text);

    // UNBUILT: analytics events after consent
};

}  // namespace Tessarn
