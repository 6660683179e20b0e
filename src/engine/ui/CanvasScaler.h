#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(ScaleMode, int, ScaleWithScreenSize, ConstantPixelSize, Expand)

/// How many screen pixels a canvas unit covers. With a reference resolution the canvas keeps the
/// authored layout (1080 x 1920) and scales by width, by height or between them (`match` 0..1,
/// on a log scale so that a window twice as wide and half as high keeps the scale at 0.5).
/// Expand keeps the whole reference resolution on screen in any window shape (the smaller of
/// the two ratios), so a layout made for a tall phone is never cut off in a wide window.
class CanvasScaler : public Component {
    ENGINE_CLASS(CanvasScaler, Component)
public:
    ENGINE_COMPONENT_KIND(CanvasScaler, kKindCanvasScaler)
    CanvasScaler() { MarkKind(kKind); }
    static void Describe(ClassBuilder<CanvasScaler>& c);

    ScaleMode Mode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 ReferenceResolution{1080.0f, 1920.0f};
    float Match = 0.5f;
    /// ConstantPixelSize: pixels per unit.
    float ScaleFactor = 1.0f;

    /// Pixels per canvas unit for a screen of this size in pixels.
    float ScaleFor(glm::vec2 screen) const;
};

}  // namespace engine
