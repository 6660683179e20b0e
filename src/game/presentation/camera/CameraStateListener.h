#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "game/framework/events/SubscriptionToken.h"

namespace engine {
class CameraComponent;
}

namespace Tessarn {

struct EventChangeCameraState;

/// On an extra camera (the close-up behind an advertising or management window): switches it on
/// and off when a window asks for the camera of its tag.
class CameraStateListener : public engine::Component {
    ENGINE_CLASS(CameraStateListener, engine::Component)
public:
    static void Describe(engine::ClassBuilder<CameraStateListener>& c);

    engine::Ref<engine::CameraComponent> _camera;
    /// Compared with the request's tag as exact text.
    std::string _tag;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnChangeCameraState(const EventChangeCameraState& request);

    SubscriptionToken _token;
};

}  // namespace Tessarn
