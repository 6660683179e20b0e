/*
 * Publishes the direction towards the light as a shader global at every update, so turning the
 * object needs no further call.
 */
#include "game/presentation/lighting/ToonLightDirection.h"

#include <glm/vec4.hpp>

#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene3d/SceneRenderer.h"

namespace Tessarn {

void ToonLightDirection::Update(float) {
    engine::SceneRenderer* renderer = engine::SceneRenderer::Find();
    if (!renderer) return;
    // A forward of (0, 0, 1) gives (0, 0, -1, 0); w is 0 for a direction.
    renderer->Target().Globals().SetGlobalVector("_LightDir", glm::vec4(-GetTransform().Forward(), 0.0f));
}

}  // namespace Tessarn
