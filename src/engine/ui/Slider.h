#pragma once
#include "engine/core/Multicast.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// A value between a minimum and a maximum, set by pressing or dragging along the control's box
/// (left to right). `fill` is stretched to the value and `handle` placed at it.
class Slider : public Selectable, public DragHandler {
    ENGINE_CLASS(Slider, Selectable)
public:
    static void Describe(ClassBuilder<Slider>& c);

    float Value = 0;
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;
    Ref<RectTransform> Fill;
    Ref<RectTransform> Handle;
    Multicast<float> OnValueChanged;

    void SetValue(float value);
    /// 0..1 between the ends.
    float NormalizedValue() const;

    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override { OnDrag(e); }
    void OnDrag(const PointerEvent& e) override;

protected:
    void Awake() override;

private:
    void SetFromPixel(float x);
    void Show();
};

}  // namespace engine
