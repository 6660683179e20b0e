#pragma once
#include "engine/core/Ref.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Button;
class ClassRegistry;
}  // namespace engine

namespace Tessarn {

class FacebookService;

/// Asks a logged-in player whether to log out of the social network; the settings window's login
/// button opens it instead of logging in again.
class FacebookLogoutWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(FacebookLogoutWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<FacebookLogoutWindow>& c);

    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::FacebookLogoutWindow; }

protected:
    void MapButtonClickCallbacks() override;

private:
    void OnLogout();

    engine::Ref<engine::Button> _logoutButton;
    engine::Ref<engine::Button> _cancelButton;
};

void RegisterSocialClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
