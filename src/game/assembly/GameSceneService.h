#pragma once
#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

struct EventLocationLoaded;
struct EventModifyGameplayScene;

/// Switches parts of the gameplay scene on request: the world camera, the sun and the loaded
/// location's post-processing.
class GameSceneService : public Service {
public:
    void Init() override;

private:
    void OnModifyGameplayScene(const EventModifyGameplayScene& e);
    void OnLocationLoaded(const EventLocationLoaded& e);

    engine::Ref<engine::GameObject> _currentLocationPostProcess;
};

}  // namespace Tessarn
