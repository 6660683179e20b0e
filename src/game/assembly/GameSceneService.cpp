/*
 * Keeps track of the loaded location's post-process object and turns three parts of the gameplay
 * scene on or off by event. A location load stores the object, and a later modify event acts on
 * whatever is stored then.
 */
#include "game/assembly/GameSceneService.h"

#include "engine/scene/GameObject.h"
#include "engine/scene3d/CameraComponent.h"
#include "game/assembly/GameStartEvents.h"
#include "game/framework/utils/EngineExtensions.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/lighting/GlobalLight.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

void GameSceneService::Init() {
    Service::Init();
    Subscribe<EventModifyGameplayScene>(engine::Bind<&GameSceneService::OnModifyGameplayScene>(this));
    Subscribe<EventLocationLoaded>(engine::Bind<&GameSceneService::OnLocationLoaded>(this));
}

void GameSceneService::OnLocationLoaded(const EventLocationLoaded& e) {
    LocationView* view = e.View.TryGet();
    // A load event whose view is gone clears the reference, so the previous location's volume is
    // not switched by mistake.
    _currentLocationPostProcess = view ? view->PostProcessVolume : engine::Ref<engine::GameObject>();
}

// The three flags are applied on each event and default to true: an event that sets only
// EnableGameCamera to false also switches the light and the post-processing on.
void GameSceneService::OnModifyGameplayScene(const EventModifyGameplayScene& e) {
    if (GameCamera* camera = GameCamera::Instance())
        if (engine::CameraComponent* component = camera->Camera.TryGet()) component->SetEnabled(e.EnableGameCamera);
    if (GlobalLight* light = GlobalLight::Instance())
        EngineExtensions::SetActiveSafe(light->DirectionalLight.TryGet(), e.EnableGlobalLight);
    EngineExtensions::SetActiveSafe(_currentLocationPostProcess.TryGet(), e.EnableLocationPostProcess);
}

}  // namespace Tessarn
