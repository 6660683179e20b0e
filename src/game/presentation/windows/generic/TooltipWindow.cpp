/*
 * Shows a request's text in a bubble pinned to the widget that asked for it, until a press or
 * until that widget is gone. OnShow stores the request, fills the text and starts listening for
 * presses, and OnShowLate plays the opening scale. Update then follows the holder and does the
 * closing. The stored request also marks the window as live: without it Update does nothing.
 */
#include "game/presentation/windows/generic/TooltipWindow.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"

namespace Tessarn::PopupSystem {

namespace {
engine::UiInput* Input() {
    auto* ui = engine::Application::Current().Find<engine::UiSystem>();
    return ui ? &ui->Input() : nullptr;
}
}  // namespace

void TooltipWindow::Describe(engine::ClassBuilder<TooltipWindow>& c) {
    c.Field<&TooltipWindow::_pointerRoot>("_pointerRoot").Field<&TooltipWindow::_messageText>("_messageText");
}

void TooltipWindow::OnShow(const PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // The pointer form of any_cast gives null for arguments of another type instead of throwing,
    // so one test covers a wrong type and an empty tooltip.
    const auto* request = std::any_cast<EventRequestShowTooltip>(&args);
    if (!request || !request->Tooltip) {
        engine::Log::Error("[Popup] shown without a tooltip request");
        _tooltipRequest.reset();
        return;
    }
    _tooltipRequest = *request;
    RefreshMessage();
    FollowHolder();
    // Listens from now on: the press that opened the tooltip came before it showed.
    if (auto* input = Input()) {
        // Removing first keeps a second show without a hide in between from subscribing twice.
        input->AnyPointerDown.Remove(engine::Bind<&TooltipWindow::OnAnyPress>(this));
        input->AnyPointerDown.Add(engine::Bind<&TooltipWindow::OnAnyPress>(this));
    }
    _pressed = false;
}

void TooltipWindow::OnShowLate() {
    AbstractPopupBase::OnShowLate();
    auto* root = _pointerRoot.TryGet();
    if (!root) return;
    StopSequence();
    engine::Transform& transform = root->Owner().GetTransform();
    _sequence = engine::Tweens::NewSequence();
    _sequence.SetTarget(root->Owner());
    // The zero-length step starts the bubble at nothing; OutBack then carries it slightly past
    // full size before it settles.
    _sequence.Append(engine::Tweens::Scale(transform, {0, 0, 0}, 0));
    _sequence.Append(engine::Tweens::Scale(transform, {1, 1, 1}, 0.5f).SetEase(engine::Ease::OutBack));
    _sequence.OnComplete(engine::Bind<&TooltipWindow::StopSequence>(this));
}

void TooltipWindow::Update(float) {
    if (!_tooltipRequest) return;
    if (_pressed) {
        _pressed = false;
        Hide();
        return;
    }
    // The holder may sit in a scrolling list, or be gone.
    if (!_tooltipRequest->HolderTransform.IsAlive()) {
        Hide();
        return;
    }
    FollowHolder();
    if (_needUpdateMessage) RefreshMessage();
}

void TooltipWindow::OnAnyPress(int pointer, glm::vec2) {
    // Presses by other pointers leave the tooltip open. The flag is acted on in the next Update,
    // outside the input event.
    if (pointer == 0) _pressed = true;
}

void TooltipWindow::FollowHolder() {
    auto* root = _pointerRoot.TryGet();
    auto* holder = _tooltipRequest ? _tooltipRequest->HolderTransform.TryGet() : nullptr;
    auto* parent = root ? root->ParentRect() : nullptr;
    // The scale is a divisor below, so zero or less leaves the bubble where it was.
    if (!holder || !parent || parent->PixelScale() <= 0) return;
    // Both boxes in screen pixels (top left); the bubble's pivot goes to the holder's centre.
    const engine::RectF& at = holder->ScreenRect();
    const engine::RectF& within = parent->ScreenRect();
    const float scale = parent->PixelScale();
    const glm::vec2 centre{at.X + at.Width / 2, at.Y + at.Height / 2};
    root->AnchorMin = root->AnchorMax = {0, 0};
    // Screen y grows downwards but the anchored position counts up from the parent's bottom left
    // corner, hence the flip. With scale 2, a parent at (0, 0) that is 800 high and a centre of
    // (300, 200), the result is (150, 300).
    root->AnchoredPosition = {(centre.x - within.X) / scale, (within.Y + within.Height - centre.y) / scale};
}

void TooltipWindow::RefreshMessage() {
    if (!_tooltipRequest || !_tooltipRequest->Tooltip) return;
    bool needUpdate = false;
    std::string message = _tooltipRequest->Tooltip->GetTooltipMessage(needUpdate);
    _needUpdateMessage = needUpdate;
    if (auto* label = _messageText.TryGet()) label->SetText(std::move(message));
}

void TooltipWindow::OnHide() {
    _tooltipRequest.reset();
    _needUpdateMessage = false;
    _pressed = false;
    if (auto* input = Input()) input->AnyPointerDown.Remove(engine::Bind<&TooltipWindow::OnAnyPress>(this));
    StopSequence();
    AbstractPopupBase::OnHide();
}

void TooltipWindow::OnDestroy() {
    // Input() goes through the current application, which may already be gone when the window is
    // destroyed.
    if (engine::Application::Exists())
        if (auto* input = Input()) input->AnyPointerDown.Remove(engine::Bind<&TooltipWindow::OnAnyPress>(this));
    AbstractPopupBase::OnDestroy();
}

void TooltipWindow::StopSequence() {
    if (!_sequence.IsActive()) return;
    engine::Sequence running = _sequence;
    // The member is emptied before the kill, so a call back into this method finds no active
    // sequence and returns.
    _sequence = engine::Sequence();
    running.Kill();
}

}  // namespace Tessarn::PopupSystem
