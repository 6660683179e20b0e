#pragma once
#include <any>
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/framework/singletons/SceneSingleton.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class Label;
}

namespace Tessarn {

class BuildingViewOrigin;

/// The layer of the world's interface that holds the countdowns over buildings, drawn under the
/// HUD and the windows.
class BuildingConstructTimersLayer : public SceneSingleton<BuildingConstructTimersLayer> {
    ENGINE_CLASS(BuildingConstructTimersLayer, SceneSingleton<BuildingConstructTimersLayer>)
public:
    static void Describe(engine::ClassBuilder<BuildingConstructTimersLayer>&) {}
};

/// The countdown that floats over a building while it is being raised. Its construction slot
/// hands it out with the building's view-model and takes it back when the slot is freed; every
/// frame it stands where its world anchor is on screen.
class BuildingConstructTimer : public AbstractBaseViewUI {
    ENGINE_CLASS(BuildingConstructTimer, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<BuildingConstructTimer>& c);
    BuildingConstructTimer();

    /// The world point it floats over.
    void SetAnchor(const glm::vec3& worldPosition);
    const glm::vec3& Anchor() const { return _anchor; }

    /// Takes a `Shared<BuildingViewOrigin>` and follows its construction time; anything else
    /// leaves the timer empty.
    void Initialize(const std::any& data) override;
    void SwitchOff() override;

    const engine::Shared<BuildingViewOrigin>& Origin() const { return _origin; }

protected:
    void LateUpdate(float deltaTime) override;

private:
    void OnTimerChanged(std::int32_t secondsLeft);
    void Place();
    void StopListening();

    engine::Ref<engine::Label> _timerText;
    engine::Shared<BuildingViewOrigin> _origin;
    glm::vec3 _anchor{0.0f};
};

}  // namespace Tessarn
