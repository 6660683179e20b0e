#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class Canvas;

/// The box of an interface element, placed inside its parent's box: anchors (fractions of the
/// parent, 0,0 lower left to 1,1 upper right), a pivot (fraction of the own box), a position of
/// the pivot from the anchors and a size beyond the anchors' span, all in canvas units, y up.
/// The object's Transform position and scale move and scale the drawn box (and its children)
/// around the pivot without changing the layout, so animations never disturb it.
class RectTransform : public Component {
    ENGINE_CLASS(RectTransform, Component)
public:
    ENGINE_COMPONENT_KIND(RectTransform, kKindRectTransform)
    RectTransform() { MarkKind(kKind); }
    static void Describe(ClassBuilder<RectTransform>& c);

    glm::vec2 AnchorMin{0.5f, 0.5f};
    glm::vec2 AnchorMax{0.5f, 0.5f};
    glm::vec2 Pivot{0.5f, 0.5f};
    glm::vec2 AnchoredPosition{0.0f, 0.0f};
    glm::vec2 SizeDelta{100.0f, 100.0f};

    /// The box inside a parent box (both canvas units, lower-left origin).
    static RectF Place(const RectF& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                       glm::vec2 anchoredPosition, glm::vec2 sizeDelta);
    RectF Place(const RectF& parent) const {
        return Place(parent, AnchorMin, AnchorMax, Pivot, AnchoredPosition, SizeDelta);
    }
    /// Stretches over the whole parent.
    void Fill();

    /// The laid-out box in canvas units (lower-left origin), as of the last layout.
    const RectF& Rect() const { return _rect; }
    /// The drawn box in screen pixels (top-left origin), after animation offsets.
    const RectF& ScreenRect() const { return _screen; }
    /// Canvas units to pixels for this element's canvas.
    float PixelScale() const { return _pixelScale; }

    /// Transient offsets for the element's own motion (a pressed button, an opening window).
    glm::vec2 VisualOffset{0.0f, 0.0f};
    glm::vec2 VisualScale{1.0f, 1.0f};

    /// The nearest RectTransform above, or null at a canvas root.
    RectTransform* ParentRect() const;

private:
    friend class UiSystem;
    friend class UiLayout;
    friend class ScrollView;
    RectF _rect;
    RectF _screen;
    float _pixelScale = 1.0f;
};

}  // namespace engine
