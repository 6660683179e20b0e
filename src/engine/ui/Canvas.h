#pragma once
#include <glm/vec2.hpp>

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

/// The root of an interface tree. Canvases draw in ascending sort order (then in the order they
/// were enabled), children after their parents and in sibling order, so later ones are in front.
/// Its box is the whole screen in canvas units, scaled by a CanvasScaler on the same object.
/// Inside another canvas it is laid out as part of it; with OverrideSorting it is drawn, and
/// takes taps, after everything else of the outer canvas (an open list over the controls below).
class Canvas : public Component {
    ENGINE_CLASS(Canvas, Component)
public:
    ENGINE_COMPONENT_KIND(Canvas, kKindCanvas)
    Canvas() { MarkKind(kKind); }
    static void Describe(ClassBuilder<Canvas>& c);

    int SortOrder = 0;
    /// Inside another canvas: in front of the whole outer canvas rather than in sibling order.
    bool OverrideSorting = false;

    /// Pixels per canvas unit, and the canvas size in units, as of the last layout.
    float Scale() const { return _scale; }
    glm::vec2 Size() const { return _size; }
    /// How many times layout actually ran (it runs only when something changed).
    int LayoutPasses() const { return _layoutPasses; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    float _scale = 1.0f;
    glm::vec2 _size{0.0f};
    std::uint64_t _signature = 0;
    int _layoutPasses = 0;
    std::uint64_t _enableOrder = 0;
};

}  // namespace engine
