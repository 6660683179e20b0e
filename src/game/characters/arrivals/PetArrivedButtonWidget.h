#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace Tessarn {

/// The HUD's pet-arrived button: while it shows, a click turns the camera to the worker and asks
/// to see his offer.
class PetArrivedButtonWidget : public engine::Component {
    ENGINE_CLASS(PetArrivedButtonWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<PetArrivedButtonWidget>& c);
    void Btn_MoveToServiceWorker();

    engine::Ref<engine::Button> _button;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tessarn
