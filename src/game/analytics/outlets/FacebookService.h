#pragma once
#include "engine/core/Multicast.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The social-network outlet: login for the settings window and the automatic event logging.
class FacebookService : public Service {
public:
    /// Raised after a login or a logout.
    engine::Multicast<> LoginStatusChanged;

    bool IsLoggedIn() const { return _isLoggedIn; }
    /// Asks the social network to log in with the public profile and the e-mail address.
    void LoginToFacebook();

private:
    bool _isLoggedIn = false;
};

}  // namespace Tessarn
