/*
 * Maps presses and drags through SetFromPixel into SetValue, which limits and stores the value,
 * moves the fill and handle anchors and then tells listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Describe(ClassBuilder<Slider>& c) {
    c.Field<&Slider::Value>("value")
        .Field<&Slider::MinValue>("minValue")
        .Field<&Slider::MaxValue>("maxValue")
        .Field<&Slider::WholeNumbers>("wholeNumbers")
        .Field<&Slider::Fill>("fill")
        .Field<&Slider::Handle>("handle");
}

void Slider::Awake() {
    // A starting value outside the range is corrected here, and that correction raises
    // OnValueChanged.
    SetValue(Value);
    Show();
}

float Slider::NormalizedValue() const {
    float range = MaxValue - MinValue;
    // Equal ends (a designer value) would divide by zero.
    if (!(std::abs(range) > 0)) return 0;
    // Reversed ends work: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((Value - MinValue) / range, 0.0f, 1.0f);
}

void Slider::SetValue(float value) {
    // std::clamp needs its bounds in order, and MinValue may be the larger.
    float lo = std::min(MinValue, MaxValue), hi = std::max(MinValue, MaxValue);
    if (std::isnan(value)) value = lo;
    value = std::clamp(value, lo, hi);
    if (WholeNumbers) value = std::round(value);
    // An unchanged value still refreshes the anchors, since the ends may have changed, but raises
    // no event.
    if (value == Value) return Show();
    Value = value;
    Show();
    OnValueChanged.Invoke(Value);
}

void Slider::SetFromPixel(float x) {
    auto* rt = Owner().GetComponent<RectTransform>();
    if (!rt || rt->ScreenRect().Width <= 0) return;
    float t = std::clamp((x - rt->ScreenRect().X) / rt->ScreenRect().Width, 0.0f, 1.0f);
    SetValue(MinValue + (MaxValue - MinValue) * t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    if (IsInteractable()) SetFromPixel(e.Position.x);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) SetFromPixel(e.Position.x);
}

void Slider::Show() {
    float t = NormalizedValue();
    if (auto* fill = Fill.TryGet()) {
        fill->AnchorMin.x = 0;
        fill->AnchorMax.x = t;
    }
    if (auto* handle = Handle.TryGet()) handle->AnchorMin.x = handle->AnchorMax.x = t;
}

}  // namespace engine
