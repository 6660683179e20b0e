#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "game/presentation/camera/GameCameraTarget.h"

namespace Tessarn {

/// The camera targets of a location by id ("Enter_Point", the buildings' focus points).
class LocationCameraTargetsContainer : public engine::Component {
    ENGINE_CLASS(LocationCameraTargetsContainer, engine::Component)
public:
    static void Describe(engine::ClassBuilder<LocationCameraTargetsContainer>& c) {
        c.Field<&LocationCameraTargetsContainer::_cameraTargets>("_cameraTargets");
    }

    /// The target of that id, or none.
    GameCameraTarget* GetTarget(const std::string& id) const {
        auto target = _cameraTargets.Get(id);
        return target ? target->TryGet() : nullptr;
    }

    CameraTargetsDictionary& Targets() { return _cameraTargets; }

private:
    CameraTargetsDictionary _cameraTargets;
};

}  // namespace Tessarn
