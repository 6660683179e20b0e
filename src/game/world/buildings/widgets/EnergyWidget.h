#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Tessarn {

class HintClickElement;

/// The shelter's free energy as a whole number; a tap asks for a hint on the energy building.
class EnergyWidget : public engine::Component {
    ENGINE_CLASS(EnergyWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<EnergyWidget>& c);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFreeEnergyChanged(std::int32_t freeEnergy);
    void OnClick();

    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Button> _clickButton;
    engine::Ref<HintClickElement> _hintClickElement;
};

}  // namespace Tessarn
