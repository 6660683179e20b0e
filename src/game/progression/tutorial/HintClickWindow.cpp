/*
 * Shows one tap hint over a control and ends it at the next primary press. OnShow takes the
 * HintClickData that HintClickService passes as the popup argument and notes the current press
 * count; Update then keeps the pointer on the control and compares the count with that note.
 */
#include "game/progression/tutorial/HintClickWindow.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"
#include "game/progression/tutorial/HintClickElement.h"
#include "game/progression/tutorial/TutorialPointerWidget.h"

namespace Tessarn::PopupSystem {
namespace {

// Without a UI system the count stays 0, so no press is seen.
std::uint64_t PrimaryPresses() {
    auto* ui = engine::Application::Current().Find<engine::UiSystem>();
    return ui ? ui->Input().PrimaryPresses() : 0;
}

}  // namespace

void HintClickWindow::Describe(engine::ClassBuilder<HintClickWindow>& c) {
    c.Field<&HintClickWindow::_pointerRoot>("_pointerRoot").Field<&HintClickWindow::_tapCircle>("_tapCircle");
}

void HintClickWindow::OnShow(const PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    const auto* data = std::any_cast<HintClickData>(&args);
    // Noted before the early return below, so a window shown without data also ends at the next
    // press. Noted at 7, the hint stays while the count is 7 and hides at 8.
    _pressesAtShow = PrimaryPresses();
    if (!data) {
        if (args.has_value()) engine::Log::Error("[Tutorial] shown with arguments of another kind");
        _currentElement.Reset();
        return;
    }
    _currentElement = data->Element;
    auto* element = _currentElement.TryGet();
    PlacePointer(_pointerRoot.TryGet(), _tapCircle.TryGet(), element ? &element->Owner() : nullptr,
                 data->FlipHorizontally, data->FlipVertically, data->ShowTapCircle);
}

void HintClickWindow::Update(float) {
    if (!IsShowed()) return;
    auto* element = _currentElement.TryGet();
    if (element)
        if (auto* pointer = _pointerRoot.TryGet()) MoveOnto(*pointer, element->Owner());
    // Also a hint whose control has gone ends at the next press rather than staying on screen.
    if (PrimaryPresses() != _pressesAtShow) Hide();
}

void HintClickWindow::OnHide() {
    AbstractPopupBase::OnHide();
    _currentElement.Reset();
}

}  // namespace Tessarn::PopupSystem
