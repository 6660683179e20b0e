#pragma once
#include "engine/core/Multicast.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The social-network outlet. The desktop has no social network: its SDK counts as started at
/// once, nothing is sent, the player is never logged in, and a login asks for nothing. What the
/// SDK would be told (automatic event logging by consent, the advertiser-tracking flag) is held.
class FacebookService : public Service {
public:
    void PreInit(EventVariable<int>& lockInteger) override;
    void Init() override;
    void OnApplicationPause(bool isPaused) override;

    /// The SDK covers the game with its own screens (true) or uncovers it: the engine time stands
    /// still meanwhile.
    void OnHideGame(bool hidden);
    /// Automatic event logging follows consent; the consent service tells it when that changes.
    void SetAutoLogAppEventsEnabled(bool enabled) { _autoLogAppEvents = enabled; }
    bool IsAutoLogAppEventsEnabled() const { return _autoLogAppEvents; }
    bool IsAdvertiserTrackingEnabled() const { return _advertiserTracking; }

    /// Raised after a successful login and after a logout.
    engine::Multicast<> LoginStatusChanged;

    /// Asks the social network to log the player in with the read permissions "public_profile"
    /// and "email".
    void LoginToFacebook();
    /// Logs the player out and raises LoginStatusChanged.
    void LogoutFromFacebook();
    bool IsLoggedIn() const { return false; }

    /// The login's answer. Only its outcome is logged: the raw result, the user id and the granted
    /// permissions would name the player. A success raises LoginStatusChanged.
    void AuthCallback(bool loggedIn);

private:
    /// Initialising completes at once here: logging takes the consent, and the app is activated.
    void OnInitComplete();

    bool _initialized = false;
    bool _autoLogAppEvents = false;
    bool _advertiserTracking = false;
};

}  // namespace Tessarn
