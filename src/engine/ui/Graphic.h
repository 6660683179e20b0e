#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class UiDrawList;
class UiSystem;

/// What a graphic needs to draw itself this frame.
struct UiDrawContext {
    UiDrawList& Out;
    UiSystem& Ui;
    /// The element's drawn box in screen pixels (top-left origin).
    RectF Screen;
    /// Canvas units to pixels at rest (what text and icons are rasterised at) and the extra
    /// factor of a running animation.
    float PixelScale = 1.0f;
    glm::vec2 MotionScale{1.0f};
    /// Alpha of the enclosing canvas groups.
    float Alpha = 1.0f;
    /// The turn of the element and its parents about the view axis, radians, counter-clockwise.
    /// Pictures turn in place about their box's centre; boxes themselves stay upright.
    float Spin = 0.0f;
};

/// Something drawn in an element's box. Graphics with `raycastTarget` catch pointers.
class Graphic : public Component {
    ENGINE_CLASS(Graphic, Component)
public:
    ENGINE_COMPONENT_KIND(Graphic, kKindGraphic)
    Graphic() { MarkKind(kKind); }
    static void Describe(ClassBuilder<Graphic>& c) {
        c.Field<&Graphic::Tint>("color").Field<&Graphic::RaycastTarget>("raycastTarget");
    }
    Color Tint;
    bool RaycastTarget = true;
    /// Set by a Selectable that is not interactable: drawn faded.
    bool Dimmed = false;

    virtual void Draw(UiDrawContext& context) = 0;
    /// Size the content asks for in canvas units (text); negative where it has no opinion.
    /// `width` is the box width for wrapped text.
    virtual glm::vec2 PreferredSize(UiSystem&, float pixelScale, float width) {
        (void)pixelScale, (void)width;
        return {-1, -1};
    }

protected:
    /// The tint with group alpha and the disabled fade applied.
    Color EffectiveColor(const Color& base, float alpha) const;
};

}  // namespace engine
