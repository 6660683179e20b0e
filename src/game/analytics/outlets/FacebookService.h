#pragma once
#include "engine/core/Multicast.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The social-network outlet. The desktop has no social network: nothing is sent, the player is
/// never logged in, and a login asks for nothing.
class FacebookService : public Service {
public:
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
};

}  // namespace Tessarn
