#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/framework/utils/AxisCurveSet.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Tessarn {

/// Makes a button swell and settle when clicked: the curves give the scale offset over time.
class ButtonPumpOnClick : public engine::Component {
    ENGINE_CLASS(ButtonPumpOnClick, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ButtonPumpOnClick>& c);

    /// The first button on or below it when left out.
    engine::Ref<engine::Button> Button;
    /// The button's object (or its own) when left out.
    engine::Ref<engine::GameObject> Target;
    AxisCurveSet Curves;
    float Duration = 1;

    const engine::Sequence& Running() const { return _sequence; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pump();
    void StopPump();
    engine::Sequence _sequence;
};

}  // namespace Tessarn
