/*
 * Makes windows on demand, shows and hides them by type and keeps track of which are open. Prepare
 * logs a breadcrumb and gets the window from LoadPopup, which makes it once and keeps it in
 * _popups. Show and close then come back through the window's own OnShowPopup and OnClosePopup,
 * which maintain _popupHistory and the input lock. The device back key is only noted when pressed;
 * Update answers it later against the newest window in the history. Enabling and disabling the
 * manager attaches and detaches these handlers, with _detached keeping the two in step.
 */
#include "game/presentation/windows/PopupManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/framework/services/Get.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/screen/ScreenAutoScaler.h"
#include "game/progression/tutorial/TutorialCommonVars.h"

namespace Tessarn::PopupSystem {

void PopupManager::Describe(engine::ClassBuilder<PopupManager>& c) {
    c.Field<&PopupManager::_canvas>("_canvas")
        .Field<&PopupManager::WorldCanvas>("WorldCanvas")
        .Field<&PopupManager::ScreenCanvas>("ScreenCanvas")
        .Field<&PopupManager::ScreenAutoScaler>("ScreenAutoScaler");
}

// Update is where a noted back key is answered, so the manager has to ask for updates.
PopupManager::PopupManager() { WantsUpdates(engine::kUpdate); }

// ---- Making windows ----

AbstractPopupBase* PopupManager::FindMade(PopupType type) const {
    // Gives nullptr both for a type that was never made and for one whose window object has gone.
    // It makes nothing, so queries can use it freely.
    auto found = _popups.find(type);
    return found == _popups.end() ? nullptr : found->second.TryGet();
}

AbstractPopupBase* PopupManager::LoadPopup(PopupType type) {
    if (auto* made = FindMade(type)) return made;
    auto& app = engine::Application::Current();
    engine::TemplateLibrary& templates = engine::InstallTemplates(app);
    // The path is built from the enumeration's own names, never from outside input.
    const std::string path = "Popups/" + engine::EnumName(type);
    if (!app.Get<engine::Resources>().Exists<engine::Template>(path)) return nullptr;

    // Without a canvas the windows are parented to the manager's own object.
    engine::GameObject* parent = _canvas ? &_canvas->Owner() : &Owner();
    engine::GameObject* root = templates.Instantiate(path, GetScene(), parent);
    if (!root) return nullptr;
    auto* popup = root->GetComponent<AbstractPopupBase>();
    // The object already exists in the scene at this point, so a root that is no window must be
    // destroyed before giving up.
    if (!popup) {
        engine::Log::Error("[Popup] {}: the template's root has no window component", path);
        root->Destroy();
        return nullptr;
    }
    // A mismatch is only logged; the window is still kept under the type that was asked for.
    if (popup->Type() != type)
        engine::Log::Warning("[Popup] {}: the window says it is {}", path, engine::EnumName(popup->Type()));
    // Replaces the entry of a window that has since been destroyed. A plain insert would keep the
    // dead reference, and each later request would make another window.
    _popups.insert_or_assign(type, engine::Ref<AbstractPopupBase>(popup));
    // Attached before the caller can show the window, so that its first showing already reaches
    // the history.
    popup->OnClosePopup().Add(engine::Bind<&PopupManager::RemovePopupFromHistory>(this));
    popup->OnShowPopup().Add(engine::Bind<&PopupManager::AddPopupToHistory>(this));
    return popup;
}

// Throws where the ShowPopup overloads quietly do nothing, because a reference cannot stand for a
// missing window.
IPopup& PopupManager::GetPopupByType(PopupType type) {
    if (auto* popup = LoadPopup(type)) return *popup;
    throw std::out_of_range("no window of type " + engine::EnumName(type));
}

// ---- Showing and hiding ----

AbstractPopupBase* PopupManager::Prepare(std::string_view breadcrumb, PopupType type) {
    // Logged before the window is made, so the trail names it even when making it fails; for the
    // shop the text is "ShowPopup ShopWindow".
    if (auto* firebase = _firebaseService.TryGet())
        firebase->SendCrashlyticsLog(std::string(breadcrumb) + engine::EnumName(type));
    return LoadPopup(type);
}

void PopupManager::ShowPopup(PopupType type) {
    auto* popup = Prepare("ShowPopup ", type);
    if (!popup) return;
    popup->Show(PopupArgs{});
    // Also a window whose show left it closed is listed; this entry takes no input lock.
    if (std::find(_popupHistory.begin(), _popupHistory.end(), engine::Ref<AbstractPopupBase>(popup)) ==
        _popupHistory.end())
        _popupHistory.emplace_back(popup);
}

void PopupManager::ShowPopup(PopupType type, float timer) {
    if (auto* popup = Prepare("ShowPopup with timer ", type)) popup->ShowWithTimer(timer);
}

void PopupManager::ShowPopup(PopupType type, const PopupArgs& args) {
    if (auto* popup = Prepare("ShowPopup with args ", type)) popup->Show(args);
}

void PopupManager::ShowPopup(PopupType type, float timer, const PopupArgs& args) {
    if (auto* popup = Prepare("ShowPopup with timer and args ", type)) popup->ShowWithTimer(timer, args);
}

// Uses FindMade so that hiding a type never shown does not first build its window.
void PopupManager::HidePopupByType(PopupType type) {
    if (auto* popup = FindMade(type)) popup->Hide();
}

bool PopupManager::IsPopupShowed(PopupType type) const {
    auto* popup = FindMade(type);
    return popup && popup->IsShowed();
}

bool PopupManager::IsAnyPopupShowed() const { return IsAnyPopupShowed({}); }

// Asks each window's panel rather than the history, so a window counts from the moment its panel
// is active. The queue service passes the types it does not want to wait for.
bool PopupManager::IsAnyPopupShowed(const std::vector<PopupType>& exceptionList) const {
    for (const auto& [type, popup] : _popups) {
        if (std::find(exceptionList.begin(), exceptionList.end(), type) != exceptionList.end()) continue;
        if (auto* p = popup.TryGet(); p && p->IsShowed()) return true;
    }
    return false;
}

// ---- History ----

std::vector<IPopup*> PopupManager::History() const {
    std::vector<IPopup*> open;
    for (const auto& popup : _popupHistory)
        if (auto* p = popup.TryGet()) open.push_back(p);
    return open;
}

// Keeps the oldest-first order of History.
std::vector<IPopup*> PopupManager::GetIsBackPopups() const {
    std::vector<IPopup*> escapable;
    for (IPopup* popup : History())
        if (popup->IsBackButtonAvailable()) escapable.push_back(popup);
    return escapable;
}

// A window already listed keeps its place, and one that is closed or closing by the time this runs
// is not added.
void PopupManager::AddPopupToHistory(PopupType type) {
    auto* popup = FindMade(type);
    if (!popup) return;
    if (popup->State() == UIElementState::Closed || popup->State() == UIElementState::TransitionClose) return;
    if (std::find(_popupHistory.begin(), _popupHistory.end(), engine::Ref<AbstractPopupBase>(popup)) !=
        _popupHistory.end())
        return;
    _popupHistory.emplace_back(popup);
    // The manager is one blocker, so several locking windows hold a single lock.
    if (popup->IsLockInput())
        if (auto* input = _inputService.TryGet()) input->LockInput(this);
}

void PopupManager::RemovePopupFromHistory(PopupType type) {
    auto* popup = FindMade(type);
    // Dead entries go together with the closed window, which is what lets the check below
    // dereference each remaining one.
    std::erase_if(_popupHistory, [popup](const engine::Ref<AbstractPopupBase>& p) {
        return !p.IsAlive() || p.Unchecked() == popup;
    });
    const bool anyLocking = std::any_of(_popupHistory.begin(), _popupHistory.end(),
                                        [](const engine::Ref<AbstractPopupBase>& p) { return p->IsLockInput(); });
    // With two locking windows listed, closing the first keeps the lock and closing the second
    // releases it.
    if (!anyLocking)
        if (auto* input = _inputService.TryGet()) input->UnlockInput(this);
    // Raised last because a listener may open another window from inside the call, as the popup
    // queue does. Raised before the unlock, it could cost that new window its fresh input lock.
    OnClosePopup.Invoke();
}

void PopupManager::CloseLastOpenedPopup() {
    auto open = History();
    if (!open.empty()) open.back()->HandleCloseButton();
}

// Loops over the copy that History returns, since closing a window can erase entries from
// _popupHistory during the loop.
void PopupManager::CloseAllEscapables() {
    for (IPopup* popup : History())
        if (popup->IsBackButtonAvailable()) popup->HandleCloseButton();
}

void PopupManager::OnBackButtonPress() {
    // The tap hint closes together with the window under it.
    for (;;) {
        auto open = History();
        if (open.empty()) return;
        IPopup* newest = open.back();
        // Only the newest window is asked. One that does not accept the key stops it there, and
        // older windows are not tried.
        if (newest->IsBackButtonAvailable()) {
            newest->HandleCloseButton();
            _backKeyClosedWindow = true;
        }
        // With a shop under a tap hint, both accepting the key, the first pass closes the hint,
        // the second closes the shop, and the loop ends here because the shop is no hint.
        if (newest->Type() != PopupType::HintClickWindow) return;
        // A hint that stays open would loop for ever.
        if (auto now = History(); !now.empty() && now.back() == newest) return;
    }
}

void PopupManager::Update(float) {
    if (!_backKeyDown) return;
    // Several presses before one update count as a single press. Both flags are reset ahead of the
    // tutorial check, so a key swallowed by the tutorial is neither kept for later nor reported as
    // having closed a window.
    _backKeyDown = false;
    _backKeyClosedWindow = false;
    if (Get::TutorialVars().IsTutorialActive.Value()) return;
    OnBackButtonPress();
}

// ---- Life ----

void PopupManager::OnEnable() {
    _inputService = Get::Service<InputService>();
    _firebaseService = Get::Service<FirebaseService>();
    if (auto* ui = engine::Application::Current().Find<engine::UiSystem>())
        ui->Input().Back.Add(engine::Bind<&PopupManager::BackKeyDown>(this));
    // On the first enable there is nothing to restore, since LoadPopup attaches each window
    // itself. Only a manager that was detached goes on to attach its windows again.
    if (!_detached) return;
    _detached = false;
    for (const auto& [type, popup] : _popups) {
        auto* p = popup.TryGet();
        if (!p) continue;
        p->OnClosePopup().Add(engine::Bind<&PopupManager::RemovePopupFromHistory>(this));
        p->OnShowPopup().Add(engine::Bind<&PopupManager::AddPopupToHistory>(this));
    }
}

void PopupManager::OnDisable() {
    if (engine::Application::Exists())
        if (auto* ui = engine::Application::Current().Find<engine::UiSystem>())
            ui->Input().Back.Remove(engine::Bind<&PopupManager::BackKeyDown>(this));
    DetachFromPopups();
}

void PopupManager::OnDestroy() {
    DetachFromPopups();
    Base::OnDestroy();
}

// Reached from both OnDisable and OnDestroy; the flag makes the second call do nothing.
void PopupManager::DetachFromPopups() {
    if (_detached) return;
    _detached = true;
    for (const auto& [type, popup] : _popups) {
        auto* p = popup.TryGet();
        if (!p) continue;
        p->OnClosePopup().Remove(engine::Bind<&PopupManager::RemovePopupFromHistory>(this));
        p->OnShowPopup().Remove(engine::Bind<&PopupManager::AddPopupToHistory>(this));
    }
}

}  // namespace Tessarn::PopupSystem
