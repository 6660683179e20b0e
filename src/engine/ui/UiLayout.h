#pragma once
#include <glm/vec2.hpp>

#include <cstdint>

#include "engine/ui/UiGeometry.h"

namespace engine {

class GameObject;
class RectTransform;
class UiSystem;

/// Min, preferred and flexible size of an element on both axes, in canvas units.
struct LayoutSizes {
    glm::vec2 Min{0};
    glm::vec2 Preferred{0};
    glm::vec2 Flexible{0};
};

/// Places RectTransforms inside their parents, runs layout groups, content size fitters and safe
/// areas. The canvas calls it only when the tree's signature changed.
class UiLayout {
public:
    UiLayout(UiSystem& ui, float pixelScale, const RectF& safeAreaUnits)
        : _ui(ui), _scale(pixelScale), _safe(safeAreaUnits) {}

    /// Lays out `root`'s children inside `rootRect` (the canvas box).
    void Run(GameObject& root, const RectF& rootRect);
    LayoutSizes Sizes(RectTransform& element);

    /// Changes whenever something that layout reads changes: fields, text, activity, order.
    static std::uint64_t Signature(GameObject& root, glm::vec2 canvasSize, float pixelScale, const RectF& safeArea);

private:
    void LayOut(GameObject& object, const RectF& parentRect);
    void Arrange(RectTransform& element);
    UiSystem& _ui;
    float _scale;
    RectF _safe;
};

}  // namespace engine
