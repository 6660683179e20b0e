/*
 * Registers a scene whose setup adds nothing, then loads it by the same name.
 */
#include "showcase/Showcase.h"

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"

namespace showcase {

void Start(engine::Engine& engine) {
    auto& scenes = engine.App().Scenes();
    scenes.Register("Showcase", 0, [](engine::Scene&) {});
    scenes.Load("Showcase");
}

}  // namespace showcase
