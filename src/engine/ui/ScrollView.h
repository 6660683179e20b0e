#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Multicast.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

/// Scrolls a content box inside a viewport (give the viewport a Mask): by dragging, with
/// inertia after release, with elastic edges that pull back, and by the wheel. Normalized
/// position is 0 at the left/bottom end and 1 at the right/top end.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
    ENGINE_CLASS(ScrollView, Component)
public:
    static void Describe(ClassBuilder<ScrollView>& c);
    ScrollView() { WantsUpdates(kUpdate); }

    Ref<RectTransform> Content;
    /// Empty: this object's own box.
    Ref<RectTransform> Viewport;
    bool Horizontal = false;
    bool Vertical = true;
    /// Seconds the content takes to come back from beyond an edge.
    float Elasticity = 0.1f;
    bool Inertia = true;
    /// Share of velocity left after one second.
    float DecelerationRate = 0.135f;
    /// Canvas units per wheel notch.
    float ScrollSensitivity = 80;

    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(glm::vec2 position);
    glm::vec2 Velocity() const { return _velocity; }
    bool Dragging() const { return _dragging; }
    Multicast<glm::vec2> OnValueChanged;

    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnScroll(glm::vec2 position, float amount) override;
    void Update(float dt) override;

protected:
    void OnDisable() override;

private:
    RectTransform* ViewBox();
    /// How far the content must move to sit inside its bounds (zero when it does).
    glm::vec2 Overshoot(glm::vec2 extra = {0, 0});
    void SetContentPosition(glm::vec2 position);
    bool _dragging = false;
    glm::vec2 _dragStartContent{0};
    glm::vec2 _dragPointer{0};
    glm::vec2 _velocity{0};
    glm::vec2 _lastPosition{0};
    glm::vec2 _returnVelocity{0};
};

}  // namespace engine
