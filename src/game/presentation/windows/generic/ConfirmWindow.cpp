/*
 * Shows a question with two answers and runs the caller's action for the one chosen. OnShow copies
 * the arguments into the window, and the click handlers and Update read that copy. Both handlers
 * copy their action out first, because an action or a new showing can replace the stored arguments
 * while the handler is still running.
 */
#include "game/presentation/windows/generic/ConfirmWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Tessarn::PopupSystem {

void ConfirmWindow::Describe(engine::ClassBuilder<ConfirmWindow>& c) {
    c.Field<&ConfirmWindow::_titleText>("_titleText")
        .Field<&ConfirmWindow::_descriptionText>("_descriptionText")
        .Field<&ConfirmWindow::_confirmBtn>("_confirmBtn")
        .Field<&ConfirmWindow::_cencelBtn>("_cencelBtn")
        .Field<&ConfirmWindow::_yesButtonText>("_yesButtonText")
        .Field<&ConfirmWindow::_noButtonText>("_noButtonText");
}

void ConfirmWindow::OnShow(const PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    ++_showing;
    // The pointer form of any_cast gives null for an empty argument or another type instead of
    // throwing. Both cases fall back to default arguments, so nothing is left from the last
    // showing, but only a wrong type is logged.
    if (const auto* given = std::any_cast<ConfirmWindowArgs>(&args)) {
        _windowArgs = *given;
    } else {
        if (args.has_value()) engine::Log::Error("[Popup] shown with arguments of another kind");
        _windowArgs = ConfirmWindowArgs{};
    }
    if (auto* title = _titleText.TryGet()) {
        title->SetText(_windowArgs.Title);
        title->Owner().SetActive(!_windowArgs.Title.empty());
    }
    if (auto* description = _descriptionText.TryGet()) description->SetText(_windowArgs.Description);
    if (auto* yes = _yesButtonText.TryGet()) yes->SetText(_windowArgs.YesButtonText);
    if (auto* no = _noButtonText.TryGet()) no->SetText(_windowArgs.NoButtonText);
    // Set on every showing, so a button hidden by the last question comes back.
    if (auto* cancel = _cencelBtn.TryGet()) cancel->Owner().SetActive(_windowArgs.CanCanceled);
}

void ConfirmWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_cencelBtn.TryGet(), engine::Bind<&ConfirmWindow::HandleCloseButton>(this));
    MapButton(_confirmBtn.TryGet(), engine::Bind<&ConfirmWindow::OnConfirm>(this));
}

void ConfirmWindow::OnConfirm() {
    const unsigned showing = _showing;
    const auto action = _windowArgs.ConfirmAction;
    if (action.IsAlive()) action();
    // The action may have asked a new question in this window; that showing stays.
    if (showing == _showing) Hide();
}

void ConfirmWindow::HandleCloseButton() {
    const auto action = _windowArgs.CancelAction;
    // Hiding comes first, so a cancel action that opens this window again is not undone by it.
    Hide();
    if (action.IsAlive()) action();
}

void ConfirmWindow::Update(float) {
    if (!_windowArgs.IsForceTop) return;
    auto& transform = Owner().GetTransform();
    // The last sibling is drawn on top: with 5 children the window moves to index 4. Repeating
    // this on each update puts it back above windows added later.
    if (const auto* parent = transform.Parent())
        transform.SetSiblingIndex(static_cast<int>(parent->Children().size()) - 1);
}

}  // namespace Tessarn::PopupSystem
