/*
 * Fills the settings window and carries out its buttons: sharing, community chat, login, support,
 * help and language choice. OnShow fetches the services first, since the login label and the link
 * layout depend on them, then fills the texts and the language list and starts listening. OnHide
 * takes those listeners away again. Button handlers pass the work to services, the device or the
 * popup manager, and most do nothing when the one they need is absent.
 */
#include "game/presentation/windows/generic/SettingsWindow.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/video/AdsService.h"
#include "game/analytics/outlets/FacebookService.h"
#include "game/device/rating/AppRatingService.h"
#include "game/device/support/SupportService.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/TessarnConstants.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/AppVersion.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace Tessarn::PopupSystem {

namespace {
// The name of a language's enum value is appended to this to form its text key in the Common
// sheet.
constexpr const char* kLanguagePrefix = "Language.";
constexpr const char* kLoginKey = TextKey(ESheet::Interface, "SettingsWindow.Login");
constexpr const char* kLogoutKey = TextKey(ESheet::Interface, "SettingsWindow.Logout");
// The template's link grid: rows of buttons and the gaps between them, and the body's gap.
constexpr float kLinkRowHeight = 112;
constexpr float kLinkRowSpacing = 24;
constexpr float kBodySpacing = 28;
constexpr const char* kShareCopiedKey = TextKey(ESheet::Interface, "SettingsWindow.ShareCopied");
constexpr const char* kShareFailedKey = TextKey(ESheet::Interface, "SettingsWindow.ShareFailed");
}  // namespace

void SettingsWindow::Describe(engine::ClassBuilder<SettingsWindow>& c) {
    c.Field<&SettingsWindow::_debugPunel>("_debugPunel")
        .Field<&SettingsWindow::_shareButton>("_shareButton")
        .Field<&SettingsWindow::_discordButton>("_discordButton")
        .Field<&SettingsWindow::_fbLoginButton>("_fbLoginButton")
        .Field<&SettingsWindow::_supportButton>("_supportButton")
        .Field<&SettingsWindow::_faqButton>("_faqButton")
        .Field<&SettingsWindow::_linksGroup>("_linksGroup")
        .Field<&SettingsWindow::_card>("_card")
        .Field<&SettingsWindow::_languageDropdown>("_languageDropdown")
        .Field<&SettingsWindow::_fbLoginButtonText>("_fbLoginButtonText")
        .Field<&SettingsWindow::_appVersionText>("_appVersionText")
        .Operation<&SettingsWindow::DebugShowFBAnalyticsWindow>("DebugShowFBAnalyticsWindow")
        .Operation<&SettingsWindow::ClearCloudSave>("ClearCloudSave");
}

void SettingsWindow::OnShow(const PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    _appRatingService = Get::Service<AppRatingService>();
    _facebookService = Get::Service<FacebookService>();
    if (_facebookService) {
        // Removed first: showing an open window again must not listen twice.
        _facebookService->LoginStatusChanged.Remove(engine::Bind<&SettingsWindow::ShowLoginStatus>(this));
        _facebookService->LoginStatusChanged.Add(engine::Bind<&SettingsWindow::ShowLoginStatus>(this));
    }
    ShowLoginStatus();
    ShowLinks();
    if (auto* version = _appVersionText.TryGet())
        version->SetText(Lang::Get(BuildVersionKey, ESheet::Interface) + " " +
                         std::string(kApplicationVersion));
    if (auto* debug = _debugPunel.TryGet()) debug->SetActive(false);

    // Runs before the listener is added below, so filling the list cannot reach OnLanguageChanged.
    InitLanguageDropdown();
    if (auto* dropdown = _languageDropdown.TryGet()) {
        dropdown->OnValueChanged.Remove(engine::Bind<&SettingsWindow::OnLanguageChanged>(this));
        dropdown->OnValueChanged.Add(engine::Bind<&SettingsWindow::OnLanguageChanged>(this));
    }
}

void SettingsWindow::OnHide() {
    if (auto* dropdown = _languageDropdown.TryGet())
        dropdown->OnValueChanged.Remove(engine::Bind<&SettingsWindow::OnLanguageChanged>(this));
    // The services hold delegates bound to this window, so they are removed when it hides;
    // otherwise a login change would still call into it.
    if (_facebookService) _facebookService->LoginStatusChanged.Remove(engine::Bind<&SettingsWindow::ShowLoginStatus>(this));
    AbstractPopupBase::OnHide();
}

void SettingsWindow::InitLanguageDropdown() {
    auto* dropdown = _languageDropdown.TryGet();
    // The list is built once. Later showings keep the options and the selected value already in
    // the dropdown.
    if (_isDropdownInited || !dropdown) return;
    const Lang& lang = Lang::Current();
    const auto& filter = lang.LanguageFilter();
    dropdown->Options.clear();
    int selected = 0;
    // Options are added in filter order, so an option's index is also its index in the filter;
    // OnLanguageChanged relies on this. If the current language is not in the filter, the first
    // option is selected.
    for (std::size_t i = 0; i < filter.size(); ++i) {
        dropdown->Options.push_back(Lang::Get(kLanguagePrefix + engine::EnumName(filter[i]), ESheet::Common));
        if (filter[i] == lang.CurrLanguage()) selected = static_cast<int>(i);
    }
    // Set before anyone listens: showing the current language is not a change.
    dropdown->Value = -1;
    dropdown->SetValue(selected);
    _isDropdownInited = true;
}

void SettingsWindow::OnLanguageChanged(int option) {
    const auto& filter = Lang::Current().LanguageFilter();
    // The negative test must come first, because -1 cast to an unsigned size would become a huge
    // number. An index outside the filter is ignored.
    if (option < 0 || static_cast<std::size_t>(option) >= filter.size()) return;
    Get::LocalizationUtils().SetLanguage(filter[static_cast<std::size_t>(option)]);
}

// Hides the buttons that have nowhere to lead, then shrinks the link grid and the card around it
// to fit what is left. The buttons must be switched before the counting below, which reads their
// active flags.
void SettingsWindow::ShowLinks() {
    if (auto* community = _discordButton.TryGet()) community->Owner().SetActive(!AppRatingService::CommunityChatUrl().empty());
    if (auto* faq = _faqButton.TryGet()) faq->Owner().SetActive(!SupportService::FaqAddress().empty());
    // The login is the local test sign-in; without the social-network service there is none.
    if (auto* login = _fbLoginButton.TryGet()) login->Owner().SetActive(_facebookService != nullptr);

    auto* links = _linksGroup.TryGet();
    auto* card = _card.TryGet();
    if (!links || !card) return;
    // The authored heights are stored on the first pass, with 0 meaning not stored yet. Later
    // passes subtract from these and not from the current sizes, so the card does not shrink a
    // little more at each showing.
    if (_fullLinksHeight == 0) {
        _fullLinksHeight = links->SizeDelta.y;
        _fullCardHeight = card->SizeDelta.y;
    }
    int shown = 0;
    for (const auto* button : {_shareButton.TryGet(), _discordButton.TryGet(), _supportButton.TryGet(), _faqButton.TryGet()})
        if (button && button->Owner().ActiveSelf()) ++shown;
    // Two buttons fit in a row, rounded up: 3 shown give (3 + 1) / 2 = 2 rows and a height of 2 *
    // 112 + 24 = 248, while 2 shown give 1 row and 112.
    const int rows = (shown + 1) / 2;
    const float height = rows == 0 ? 0.0f : static_cast<float>(rows) * kLinkRowHeight + static_cast<float>(rows - 1) * kLinkRowSpacing;
    // A hidden login button frees its own height and one body gap, 112 + 28 = 140. A template
    // without that button frees nothing.
    const float loginHeight = _fbLoginButton.TryGet() && !_fbLoginButton.Get()->Owner().ActiveSelf() ? kLinkRowHeight + kBodySpacing : 0.0f;
    links->SizeDelta.y = height;
    // The card loses exactly what the grid lost, plus the login space. If the grid was authored
    // 248 high and one row is left, the card gets 248 - 112 = 136 shorter.
    card->SizeDelta.y = _fullCardHeight - (_fullLinksHeight - height) - loginHeight;
}

// Also called by the login service when the status changes, so the label follows a login or logout
// while the window is open. Without the service it shows the login text.
void SettingsWindow::ShowLoginStatus() {
    auto* label = _fbLoginButtonText.TryGet();
    if (!label) return;
    const bool loggedIn = _facebookService && _facebookService->IsLoggedIn();
    Get::LocalizationUtils().SetLocalizeText(*label, LocalizationPair{.Key = loggedIn ? kLogoutKey : kLoginKey,
                                                                      .ESheet = ESheet::Interface});
}

void SettingsWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_shareButton.TryGet(), engine::Bind<&SettingsWindow::OnShare>(this));
    MapButton(_discordButton.TryGet(), engine::Bind<&SettingsWindow::OnDiscord>(this));
    MapButton(_fbLoginButton.TryGet(), engine::Bind<&SettingsWindow::OnFacebookLogin>(this));
    MapButton(_supportButton.TryGet(), engine::Bind<&SettingsWindow::OnSupport>(this));
    MapButton(_faqButton.TryGet(), engine::Bind<&SettingsWindow::OnFaq>(this));
}

void SettingsWindow::OnShare() {
    const std::string& storePage = Utils::TessarnConstants::StorePageUrl;
    std::string text = Lang::Get("Share_Message", ESheet::Interface);
    // This joined text is for the clipboard only; the share sheet gets the message and the address
    // separately. An address that fails the check is left out.
    if (platform::IsSecureWebAddress(storePage)) text += " " + storePage;
    auto* device = engine::Application::Current().Device().System.get();
    // Starting from "Unavailable" makes a missing device take the same clipboard path as a device
    // that cannot share.
    platform::ShareResult result{"Unavailable", {}};
    if (device) result = device->Share(Lang::Get("Share_Message", ESheet::Interface), storePage);
    engine::Log::Info("[Popup] Share result: {}, selected app: {}", result.Result, result.Target);
    // Every other result ends here, so the clipboard is left alone once a share sheet has
    // answered.
    if (result.Result != "Unavailable") return;
    // Without a share sheet the text goes to the clipboard, and a notice says what happened.
    const bool copied = device && device->CopyToClipboard(text);
    _shareNotice.Message = Lang::Get(copied ? kShareCopiedKey : kShareFailedKey, ESheet::Interface);
    auto* button = _shareButton.TryGet();
    // The notice needs the button as its anchor; without one the text may have been copied, but no
    // notice appears.
    if (!button) return;
    EventRequestShowTooltip request;
    // The request carries only a pointer, so the notice is a member of the window and outlives
    // this call.
    request.Tooltip = &_shareNotice;
    request.HolderTransform = engine::Ref<engine::RectTransform>(button->Owner().GetComponent<engine::RectTransform>());
    ViewEventBus::Publish(request);
}

void SettingsWindow::OnDiscord() {
    if (_appRatingService) _appRatingService->JoinDiscord(true);
}

void SettingsWindow::OnFacebookLogin() {
    if (_facebookService && _facebookService->IsLoggedIn()) {
        // A click while logged in does not log out directly but opens the logout window.
        if (auto* manager = PopupManager::Instance()) manager->ShowPopup(PopupType::FacebookLogoutWindow);
        return;
    }
    if (_facebookService) _facebookService->LoginToFacebook();
}

void SettingsWindow::OnSupport() {
    if (auto* desk = SupportService::Instance()) desk->ShowConversation();
}

void SettingsWindow::OnFaq() {
    if (auto* desk = SupportService::Instance()) desk->ShowFAQ();
}

// Opens the ad mediation debugger and then the analytics window; either one is skipped if its
// service or manager is absent.
void SettingsWindow::DebugShowFBAnalyticsWindow() {
    if (auto* ads = Get::Service<AdsService>()) ads->ShowMediationDebugger();
    if (auto* manager = PopupManager::Instance()) manager->ShowPopup(PopupType::FBAnalyticsWindow);
}

}  // namespace Tessarn::PopupSystem
