/*
 * Makes the KitDemo component known to the engine and then opens the showcase scene by name.
 */
#include "showcase/Showcase.h"

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "showcase/KitDemo.h"

namespace showcase {

void RegisterClasses(engine::ClassRegistry& classes) { classes.Add<KitDemo>(); }

void Start(engine::Engine& engine) {
    // Registered before loading, because the scene can only create components whose class is
    // known.
    RegisterClasses(engine.App().Classes());
    engine.App().Scenes().Load("Showcase");
}

}  // namespace showcase
