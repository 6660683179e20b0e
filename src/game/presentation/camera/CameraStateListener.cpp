/*
 * Turns one camera on or off in answer to EventChangeCameraState on the view bus. The subscription
 * lasts from Awake to OnDestroy, and its token is what ends it.
 */
#include "game/presentation/camera/CameraStateListener.h"

#include "engine/scene/GameObject.h"
#include "engine/scene3d/CameraComponent.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/camera/CameraEvents.h"

namespace Tessarn {

void CameraStateListener::Describe(engine::ClassBuilder<CameraStateListener>& c) {
    c.Field<&CameraStateListener::_camera>("_camera").Field<&CameraStateListener::_tag>("_tag");
}

void CameraStateListener::Awake() {
    // A camera already assigned is kept; otherwise the one on the same object is used.
    if (!_camera) _camera = Owner().GetComponent<engine::CameraComponent>();
    _token = ViewEventBus::Subscribe<EventChangeCameraState>(engine::Bind<&CameraStateListener::OnChangeCameraState>(this));
}

void CameraStateListener::OnDestroy() { ViewEventBus::Unsubscribe(_token); }

void CameraStateListener::OnChangeCameraState(const EventChangeCameraState& request) {
    if (request.CameraTag != _tag) return;
    if (engine::CameraComponent* camera = _camera.TryGet()) camera->SetEnabled(request.IsActive);
}

}  // namespace Tessarn
