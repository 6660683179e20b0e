#pragma once
#include "engine/scene/GameObject.h"
#include "game/framework/singletons/SceneSingleton.h"

namespace Tessarn {

/// The location's sun, one per process; the scene service switches it with the gameplay scene.
class GlobalLight : public SceneSingleton<GlobalLight> {
    ENGINE_CLASS(GlobalLight, SceneSingleton<GlobalLight>)
public:
    static void Describe(engine::ClassBuilder<GlobalLight>& c) {
        c.Field<&GlobalLight::DirectionalLight>("DirectionalLight");
    }

    /// The scene object of the sun light.
    engine::Ref<engine::GameObject> DirectionalLight;
};

}  // namespace Tessarn
