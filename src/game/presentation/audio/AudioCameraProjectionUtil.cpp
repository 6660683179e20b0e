/*
 * Finds the camera that sounds are projected against and keeps it in a cache installed on the
 * application. A call returns the cached camera while it still qualifies; otherwise it searches
 * the scenes and stores the new result.
 */
#include "game/presentation/audio/AudioCameraProjectionUtil.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene3d/CameraComponent.h"

namespace Tessarn {

namespace {
/// The camera found last, so that most frames need no search.
struct WorldCameraCache {
    engine::Ref<engine::CameraComponent> Camera;
};
}  // namespace

engine::CameraComponent* AudioCameraProjectionUtil::WorldCamera() {
    if (!engine::Application::Exists()) return nullptr;
    auto& app = engine::Application::Current();
    auto* cache = app.Find<WorldCameraCache>();
    if (!cache) cache = &app.Install(std::make_unique<WorldCameraCache>());
    // A fallback camera that isn't marked main fails this test, so it is searched for again on
    // each call and a main camera enabled later takes over.
    if (auto* camera = cache->Camera.TryGet(); camera && camera->IsActiveAndEnabled() && camera->Main) return camera;
    engine::CameraComponent* first = nullptr;
    engine::CameraComponent* main = nullptr;
    app.Scenes().ForEach([&](engine::Scene& scene) {
        for (engine::GameObject* root : scene.Roots()) {
            std::vector<engine::CameraComponent*> cameras;
            root->GetComponentsInChildren(cameras);
            for (auto* camera : cameras) {
                if (!camera->IsActiveAndEnabled()) continue;
                if (!first) first = camera;
                if (!main && camera->Main) main = camera;
            }
        }
    });
    engine::CameraComponent* found = main ? main : first;
    // Finding nothing stores an empty Ref, which makes the next call search again.
    cache->Camera = found ? engine::Ref<engine::CameraComponent>(found) : engine::Ref<engine::CameraComponent>();
    return found;
}

}  // namespace Tessarn
