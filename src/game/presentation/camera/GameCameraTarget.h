#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "game/framework/collections/SerializableDictionary.h"

namespace Tessarn {

/// A named focus point of a location: where the camera flies when a menu or the tutorial asks.
class GameCameraTarget : public engine::Component {
    ENGINE_CLASS(GameCameraTarget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<GameCameraTarget>& c) {
        c.Field<&GameCameraTarget::OverrideOrthoSize>("OverrideOrthoSize")
            .Field<&GameCameraTarget::OrthoSize>("OrthoSize");
    }

    /// When set, a focus uses OrthoSize instead of the camera's close-view zoom.
    bool OverrideOrthoSize = false;
    float OrthoSize = 10.0f;
};

/// A location's camera targets by id.
class CameraTargetsDictionary : public SerializableDictionary<std::string, engine::Ref<GameCameraTarget>> {};

}  // namespace Tessarn
