#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

/// Keeps an element that stretches with the screen from growing past a size, in canvas units: a
/// row made for a portrait screen stays that wide in a landscape window, held at its pivot, so
/// what it holds keeps its proportions. Zero or less on an axis leaves that axis free.
class SizeLimit : public Component {
    ENGINE_CLASS(SizeLimit, Component)
public:
    ENGINE_COMPONENT_KIND(SizeLimit, kKindSizeLimit)
    SizeLimit() { MarkKind(kKind); }
    static void Describe(ClassBuilder<SizeLimit>& c) { c.Field<&SizeLimit::MaxSize>("maxSize"); }

    glm::vec2 MaxSize{0.0f};

    /// `box` cut down to the limit about the point `pivot` (0..1) of it.
    RectF Fit(const RectF& box, glm::vec2 pivot) const;
};

}  // namespace engine
