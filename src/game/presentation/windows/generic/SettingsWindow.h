#pragma once
#include <string>

#include "game/presentation/localization/LocalizationPair.h"
#include "game/presentation/widgets/TooltipEvents.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Dropdown;
class Label;
class RectTransform;
}  // namespace engine

namespace Tessarn {
class AppRatingService;
class FacebookService;
}  // namespace Tessarn

namespace Tessarn::PopupSystem {

/// The player's settings: sound switches (their own widget), the language, the social and support
/// buttons and the version. A button whose address is not set is hidden; sharing copies the
/// share text and says so beside the button. No game logic opens it: the HUD's button does.
class SettingsWindow : public AbstractPopupBase {
    ENGINE_CLASS(SettingsWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<SettingsWindow>& c);
    static constexpr const char* BuildVersionKey = TextKey(ESheet::Interface, "SettingsWindow.BuildVersion");

    PopupType Type() const override { return PopupType::SettingsWindow; }
    bool IsBackButtonAvailable() const override { return true; }

    /// For a control of the debug panel: the ad mediation's debugger and the analytics window.
    void DebugShowFBAnalyticsWindow();
    void ClearCloudSave() {}

protected:
    void OnShow(const PopupArgs& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;

private:
    void InitLanguageDropdown();
    void OnLanguageChanged(int option);
    void ShowLoginStatus();
    void OnShare();
    void OnDiscord();
    void OnFacebookLogin();
    void OnSupport();
    void OnFaq();
    void ShowLinks();

    /// The small notice beside the share button.
    struct ShareNotice : ITooltipContainer {
        std::string Message;
        std::string GetTooltipMessage(bool& needUpdate) override {
            needUpdate = false;
            return Message;
        }
    };
    ShareNotice _shareNotice;

    engine::Ref<engine::GameObject> _debugPunel;
    engine::Ref<engine::Button> _shareButton;
    engine::Ref<engine::Button> _discordButton;
    engine::Ref<engine::Button> _fbLoginButton;
    engine::Ref<engine::Button> _supportButton;
    engine::Ref<engine::Button> _faqButton;
    /// The grid of link buttons and the card around it, which shrink by the rows left empty.
    engine::Ref<engine::RectTransform> _linksGroup;
    engine::Ref<engine::RectTransform> _card;
    float _fullLinksHeight = 0;
    float _fullCardHeight = 0;
    engine::Ref<engine::Dropdown> _languageDropdown;
    engine::Ref<engine::Label> _fbLoginButtonText;
    engine::Ref<engine::Label> _appVersionText;
    AppRatingService* _appRatingService = nullptr;
    FacebookService* _facebookService = nullptr;
    bool _isDropdownInited = false;
};

}  // namespace Tessarn::PopupSystem
