#pragma once
#include <string_view>

#include "game/framework/services/Service.h"

namespace Tessarn {

struct AnalyticsEventData;

/// The mobile analytics outlet. On the desktop nothing leaves the machine: events and crash-log
/// lines go to the game's own log, and only once the player has given consent.
class FirebaseService : public Service {
public:
    /// Texts this long or longer are cut to one character less.
    static constexpr std::size_t kMaxTextLength = 100;

    /// One crash-log breadcrumb (the window manager sends one for every show).
    void SendCrashlyticsLog(std::string_view text);
    /// Delivers one event with its values typed; an event holding a missing value is dropped whole.
    void SendEvent(const AnalyticsEventData& eventData);

    // UNBUILT: user properties, the user id and the attribution session parameters
};

}  // namespace Tessarn
