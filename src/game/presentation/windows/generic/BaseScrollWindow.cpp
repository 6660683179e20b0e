/*
 * Animates the height of one rectangle to unroll a window when it shows and roll it up before it
 * hides. Opening and closing both go through Roll, which drives a fraction from 0 (closed) to 1
 * (opened) or back, and SetHeight turns that fraction into a size. A closing roll ends in
 * OnRolledUp, and that is where the window hides.
 */
#include "game/presentation/windows/generic/BaseScrollWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Tessarn::PopupSystem {

void BaseScrollWindow::Describe(engine::ClassBuilder<BaseScrollWindow>& c) {
    c.Field<&BaseScrollWindow::_type>("Type")
        .Field<&BaseScrollWindow::_animatedRectTransform>("_animatedRectTransform")
        .Field<&BaseScrollWindow::_duration>("_duration")
        .Field<&BaseScrollWindow::_closedHeight>("_closedHeight")
        .Field<&BaseScrollWindow::_openedHeight>("_openedHeight")
        .Field<&BaseScrollWindow::_closingEase>("_closingEase")
        .Field<&BaseScrollWindow::_openingEase>("_openingEase");
}

void BaseScrollWindow::OnShowLate() {
    AbstractPopupBase::OnShowLate();
    OpenScroll();
}

void BaseScrollWindow::OpenScroll() { Roll(0, 1, _openingEase, false); }

void BaseScrollWindow::HandleCloseButton() { Roll(1, 0, _closingEase, true); }

void BaseScrollWindow::OnHide() {
    // A roll still running must not go on resizing the rectangle of a hidden window.
    _roll.Kill();
    AbstractPopupBase::OnHide();
}

void BaseScrollWindow::Roll(float from, float to, engine::Ease ease, bool hideAtEnd) {
    // The old roll is stopped before the start height is set, or both tweens would write the same
    // rectangle.
    _roll.Kill();
    SetHeight(from);
    engine::Ref<BaseScrollWindow> self(this);
    _roll = engine::Tweens::To<float>(
                [self, from]() mutable {
                    // The tween starts from the value it last set; a fresh roll starts at `from`.
                    return self ? self->_rollValue : from;
                },
                [self](const float& value) {
                    // The reference is tested on each step because the tween may outlive the
                    // window.
                    if (self) self->SetHeight(value);
                },
                to, _duration)
                .SetEase(ease)
                .SetTarget(*this);
    if (hideAtEnd) _roll.OnComplete(engine::Bind<&BaseScrollWindow::OnRolledUp>(this));
}

void BaseScrollWindow::SetHeight(float value) {
    _rollValue = value;
    auto* rect = _animatedRectTransform.TryGet();
    if (!rect) return;
    // Only the height changes: the anchors and the width stay as authored.
    const float height = _closedHeight + (_openedHeight - _closedHeight) * value;
    // SizeDelta is measured relative to the span between the anchors, so that span is taken off.
    // With closed 150, opened 930 and value 0.5 the height is 540; anchors spanning a parent 1000
    // high give -460, and anchors that meet give 540.
    const float anchoredSpan = rect->ParentRect() ? rect->ParentRect()->Rect().Height * (rect->AnchorMax.y - rect->AnchorMin.y) : 0;
    rect->SizeDelta.y = height - anchoredSpan;
}

void BaseScrollWindow::OnRolledUp() {
    _roll = {};
    Hide();
}

}  // namespace Tessarn::PopupSystem
