#pragma once
#include "engine/scene/Component.h"

namespace engine {
class CameraComponent;
}

namespace Tessarn {

/// A world label that keeps the camera's orientation, so it always faces the player.
class CameraFacingBillboard : public engine::Component {
    ENGINE_CLASS(CameraFacingBillboard, engine::Component)
public:
    static void Describe(engine::ClassBuilder<CameraFacingBillboard>& c);
    CameraFacingBillboard();

    /// Kept for authoring: the engine has no edit mode, so the label turns only while the game runs.
    bool ExecuteInEditor = false;

    void LateUpdate(float deltaTime) override;

private:
    engine::Ref<engine::CameraComponent> _camera;
};

}  // namespace Tessarn
