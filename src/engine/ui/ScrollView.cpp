/*
 * Moves a content box by changing its AnchoredPosition, driven by drag events, the wheel and a
 * per-frame step that glides or springs back after release. Overshoot measures how far the content
 * is from its bounds, and the three use that differently: a drag resists, the wheel stops at the
 * edge, the frame step eases home. Their moves end in SetContentPosition, which holds disabled
 * axes still, keeps the cached box current and tells listeners. OnDrag does nothing until
 * OnBeginDrag has run.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Turns a stretch past an edge into the smaller distance shown, keeping its sign. The result
// approaches viewSize but does not reach it: with a view of 400, a stretch of 100 gives about 48.
float RubberBand(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// Steps a damped spring toward target; e approximates exp(-x) by a polynomial, so a large dt stays
// stable. The caller keeps velocity between calls, one per axis.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // Passing the target, or already being on it, ends the motion there instead of swinging back.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

}  // namespace

void ScrollView::Describe(ClassBuilder<ScrollView>& c) {
    c.Field<&ScrollView::Content>("content")
        .Field<&ScrollView::Viewport>("viewport")
        .Field<&ScrollView::Horizontal>("horizontal")
        .Field<&ScrollView::Vertical>("vertical")
        .Field<&ScrollView::Elasticity>("elasticity")
        .Field<&ScrollView::Inertia>("inertia")
        .Field<&ScrollView::DecelerationRate>("decelerationRate")
        .Field<&ScrollView::ScrollSensitivity>("scrollSensitivity");
}

RectTransform* ScrollView::ViewBox() {
    if (auto* v = Viewport.TryGet()) return v;
    return Owner().GetComponent<RectTransform>();
}

// The correction is signed: long content whose left edge is 30 inside the view gives x = -30.
// extra tests a position before it is applied, and a disabled axis reports zero.
glm::vec2 ScrollView::Overshoot(glm::vec2 extra) {
    RectTransform* content = Content.TryGet();
    RectTransform* view = ViewBox();
    if (!content || !view) return {0, 0};
    RectF c = content->Rect(), v = view->Rect();
    c.X += extra.x, c.Y += extra.y;
    glm::vec2 out{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        bool enabled = axis == 0 ? Horizontal : Vertical;
        if (!enabled) continue;
        float cMin = c.Min()[axis], cSize = c.Size()[axis], vMin = v.Min()[axis], vSize = v.Size()[axis];
        float cMax = cMin + cSize, vMax = vMin + vSize;
        // Here an offset from the rest position counts in either direction, so content that fits
        // cannot stay scrolled away.
        if (cSize <= vSize) {
            // Short content rests at the start: the top for a column, the left for a row.
            out[axis] = axis == 1 ? vMax - cMax : vMin - cMin;
        } else if (cMin > vMin) {
            out[axis] = vMin - cMin;
        } else if (cMax < vMax) {
            out[axis] = vMax - cMax;
        }
    }
    return out;
}

void ScrollView::SetContentPosition(glm::vec2 position) {
    RectTransform* content = Content.TryGet();
    if (!content) return;
    if (!Horizontal) position.x = content->AnchoredPosition.x;
    if (!Vertical) position.y = content->AnchoredPosition.y;
    // Update calls this on frames without motion too, so an unchanged position must not raise the
    // event.
    if (position == content->AnchoredPosition) return;
    glm::vec2 delta = position - content->AnchoredPosition;
    content->AnchoredPosition = position;
    // Keep the cached box in step, so bounds hold before the next layout.
    content->_rect.X += delta.x;
    content->_rect.Y += delta.y;
    OnValueChanged.Invoke(NormalizedPosition());
}

glm::vec2 ScrollView::NormalizedPosition() {
    RectTransform* content = Content.TryGet();
    RectTransform* view = ViewBox();
    if (!content || !view) return {0, 0};
    RectF c = content->Rect(), v = view->Rect();
    glm::vec2 out{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = c.Size()[axis] - v.Size()[axis];
        // With content 1000 high, a view of 400 and the content's bottom 150 below the view's,
        // this gives 150 / 600 = 0.25. Content that fits reports its rest end, top or left, which
        // also avoids dividing by zero.
        out[axis] = hidden <= 0 ? (axis == 1 ? 1.0f : 0.0f) : (v.Min()[axis] - c.Min()[axis]) / hidden;
    }
    return out;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    RectTransform* content = Content.TryGet();
    RectTransform* view = ViewBox();
    if (!content || !view) return;
    RectF c = content->Rect(), v = view->Rect();
    glm::vec2 target = content->AnchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = c.Size()[axis] - v.Size()[axis];
        if (hidden <= 0) continue;
        // Inverts NormalizedPosition: the left or bottom edge goes hidden * position before the
        // view's, and the anchored position shifts by the difference.
        float wantMin = v.Min()[axis] - std::clamp(position[axis], 0.0f, 1.0f) * hidden;
        target[axis] += wantMin - c.Min()[axis];
    }
    _velocity = {0, 0};
    SetContentPosition(target);
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
    RectTransform* content = Content.TryGet();
    if (!content) return;
    _dragging = true;
    _velocity = {0, 0};
    _returnVelocity = {0, 0};
    _dragStartContent = content->AnchoredPosition;
    _dragPointer = e.PressPosition;
    _lastPosition = content->AnchoredPosition;
}

void ScrollView::OnDrag(const PointerEvent& e) {
    RectTransform* content = Content.TryGet();
    RectTransform* view = ViewBox();
    if (!_dragging || !content || !view) return;
    float scale = std::max(0.0001f, content->PixelScale());
    // Screen pixels are y down; canvas units are y up.
    glm::vec2 moved{(e.Position.x - _dragPointer.x) / scale, -(e.Position.y - _dragPointer.y) / scale};
    glm::vec2 position = _dragStartContent + moved;
    // over leads back to the edge; adding it and taking off its banded part leaves the content
    // slightly outside.
    glm::vec2 over = Overshoot(position - content->AnchoredPosition);
    // Beyond an edge the content follows the finger only partly.
    for (int axis = 0; axis < 2; ++axis)
        if (over[axis] != 0) position[axis] += over[axis] - RubberBand(over[axis], view->Rect().Size()[axis]);
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) { _dragging = false; }

void ScrollView::OnScroll(glm::vec2, float amount) {
    RectTransform* content = Content.TryGet();
    if (!content) return;
    glm::vec2 position = content->AnchoredPosition;
    // Wheel up shows what is above: the content moves down.
    if (Vertical)
        position.y -= amount * ScrollSensitivity;
    else
        position.x += amount * ScrollSensitivity;
    // The full correction is applied, so the wheel cannot stretch past an edge.
    glm::vec2 over = Overshoot(position - content->AnchoredPosition);
    SetContentPosition(position + over);
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = {0, 0};
}

void ScrollView::Update(float) {
    RectTransform* content = Content.TryGet();
    if (!content) return;
    float dt = UiDeltaTime();
    if (dt <= 0) return;
    glm::vec2 position = content->AnchoredPosition;
    if (_dragging) {
        glm::vec2 frameVelocity = (position - _lastPosition) / dt;
        // Averages each frame with the past: a steady 600 gives 300, 450, 525. Holding still
        // before release halves it every frame, so the content does not fly off.
        _velocity = _velocity + (frameVelocity - _velocity) * 0.5f;
        _lastPosition = position;
        return;
    }
    glm::vec2 over = Overshoot();
    for (int axis = 0; axis < 2; ++axis) {
        if (over[axis] != 0) {
            float target = position[axis] + over[axis];
            position[axis] = SmoothDamp(position[axis], target, _returnVelocity[axis], Elasticity, dt);
            if (std::abs(target - position[axis]) < 0.5f) position[axis] = target, _returnVelocity[axis] = 0;
            _velocity[axis] = 0;
        } else if (Inertia && _velocity[axis] != 0) {
            // Raising to dt makes the decay independent of frame rate: 0.135 leaves about 37%
            // after half a second.
            _velocity[axis] *= std::pow(std::clamp(DecelerationRate, 0.0f, 1.0f), dt);
            if (std::abs(_velocity[axis]) < 1.0f) _velocity[axis] = 0;
            position[axis] += _velocity[axis] * dt;
        } else {
            _velocity[axis] = 0;
        }
    }
    _lastPosition = position;
    SetContentPosition(position);
}

}  // namespace engine
