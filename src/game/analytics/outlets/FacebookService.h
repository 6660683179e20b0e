#pragma once
#include "engine/core/Multicast.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The social-network outlet. The desktop has no social network: its SDK counts as started at
/// once and nothing is sent. A login is a local test sign-in card that says so; signing in there
/// sets the social state, which the device preferences keep across runs as a session would be
/// kept. What the SDK would be told (automatic event logging by consent, the advertiser-tracking
/// flag) is held.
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

    /// Asks the player to log in: shows the test sign-in card, which answers through AuthCallback.
    /// Without a window to show it in, the login ends as a cancelled one.
    void LoginToFacebook();
    /// Logs the player out, forgets the session and raises LoginStatusChanged.
    void LogoutFromFacebook();
    bool IsLoggedIn() const;

    /// The login's answer. Only its outcome is logged: the raw result, the user id and the granted
    /// permissions would name the player. A success keeps the session and raises
    /// LoginStatusChanged.
    void AuthCallback(bool loggedIn);

    /// The device preference that holds the signed-in session (1 while signed in).
    static constexpr const char* SessionKey = "SocialNetworkSignedIn";

private:
    /// Initialising completes at once here: logging takes the consent, and the app is activated.
    void OnInitComplete();

    bool _initialized = false;
    bool _autoLogAppEvents = false;
    bool _advertiserTracking = false;
};

}  // namespace Tessarn
