#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
}

namespace Tessarn {

/// The colours of a pressable element: at rest and while held, and the fade between them.
struct ColorBlock {
    engine::Color NormalColor{1, 1, 1, 1};
    engine::Color SelectedColor{0.96f, 0.96f, 0.96f, 1};
    float FadeDuration = 0.1f;
    static void Describe(engine::ClassBuilder<ColorBlock>& c);
};

/// Tints a graphic while a pointer holds it, fading with the colour block's duration in real time.
class PointerDownFeedback : public engine::Component {
    ENGINE_CLASS(PointerDownFeedback, engine::Component)
public:
    static void Describe(engine::ClassBuilder<PointerDownFeedback>& c);

    /// Bound to the pointer events of authored objects.
    void Select();
    void Deselect();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FadeTo(const engine::Color& colour);

    engine::Ref<engine::Graphic> _targetGraphic;
    ColorBlock _colors;
    engine::Tween _fade;
};

}  // namespace Tessarn
