#include "game/world/locations/LocationView.h"

#include "engine/scene/GameObject.h"
#include "game/world/locations/LocationCameraTargetsContainer.h"

namespace Tessarn {

void LocationView::Describe(engine::ClassBuilder<LocationView>& c) {
    c.Field<&LocationView::LocationIndex>("LocationIndex")
        .Field<&LocationView::Bounds>("Bounds")
        .Field<&LocationView::ZoomMin>("ZoomMin")
        .Field<&LocationView::ZoomMax>("ZoomMax")
        .Field<&LocationView::CameraTargetsContainer>("CameraTargetsContainer")
        .Field<&LocationView::IsDayNightOverride>("IsDayNightOverride")
        .Field<&LocationView::CustomDay>("CustomDay")
        .Field<&LocationView::CustomNight>("CustomNight")
        .Field<&LocationView::PostProcessVolume>("PostProcessVolume");
}

GameCameraTarget* LocationView::GetCameraTarget(const std::string& id) const {
    LocationCameraTargetsContainer* container = CameraTargetsContainer.TryGet();
    return container ? container->GetTarget(id) : nullptr;
}

}  // namespace Tessarn
