#pragma once
#include "game/presentation/localization/LocalizationPair.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Dropdown;
class Label;
}  // namespace engine

namespace Tessarn {
class AppRatingService;
class FacebookService;
}  // namespace Tessarn

namespace Tessarn::PopupSystem {

/// The player's settings: sound switches (their own widget), the language, the social and support
/// buttons and the version. No game logic opens it: the HUD's button does.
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

    engine::Ref<engine::GameObject> _debugPunel;
    engine::Ref<engine::Button> _shareButton;
    engine::Ref<engine::Button> _discordButton;
    engine::Ref<engine::Button> _fbLoginButton;
    engine::Ref<engine::Button> _supportButton;
    engine::Ref<engine::Button> _faqButton;
    engine::Ref<engine::Dropdown> _languageDropdown;
    engine::Ref<engine::Label> _fbLoginButtonText;
    engine::Ref<engine::Label> _appVersionText;
    AppRatingService* _appRatingService = nullptr;
    FacebookService* _facebookService = nullptr;
    bool _isDropdownInited = false;
};

}  // namespace Tessarn::PopupSystem
