/*
 * Turns its object each late update to match the main camera's view direction. The camera is
 * looked up across the scenes when none is held and kept for later frames; until one is found the
 * object keeps its rotation.
 */
#include "game/presentation/camera/CameraFacingBillboard.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene3d/CameraComponent.h"

namespace Tessarn {

void CameraFacingBillboard::Describe(engine::ClassBuilder<CameraFacingBillboard>& c) {
    c.Field<&CameraFacingBillboard::ExecuteInEditor>("ExecuteInEditor");
}

CameraFacingBillboard::CameraFacingBillboard() { WantsUpdates(engine::kLateUpdate); }

void CameraFacingBillboard::LateUpdate(float) {
    if (!_camera) {
        // The scene's main camera, found on first need.
        engine::Application::Current().Scenes().ForEach([this](engine::Scene& scene) {
            for (engine::GameObject* root : scene.Roots()) {
                // A return leaves only the current scene's visit, so later scenes still come
                // through here and must not replace the camera already found.
                if (_camera) return;
                std::vector<engine::CameraComponent*> cameras;
                root->GetComponentsInChildren(cameras, false);
                for (engine::CameraComponent* c : cameras)
                    if (c->Main && c->Enabled()) {
                        _camera = engine::Ref<engine::CameraComponent>(c);
                        return;
                    }
            }
        });
    }
    engine::CameraComponent* camera = _camera.TryGet();
    if (!camera) return;
    const engine::Camera view = camera->View();
    engine::Transform& own = GetTransform();
    // The target lies along the view direction from the object, not at the camera, so billboards
    // stay parallel to one another: at (5, 0, 0) with forward (0, 0, 1) the target is (5, 0, 1).
    own.LookAt(own.Position() + view.Forward(), view.Up());
}

}  // namespace Tessarn
