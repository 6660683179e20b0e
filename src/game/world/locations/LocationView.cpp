#include "game/world/locations/LocationView.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "game/characters/waypoints/CharacterSpecialPointsContainer.h"
#include "game/characters/waypoints/WaypointsContainer.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/locations/LocationCameraTargetsContainer.h"
#include "game/world/locations/LocationSpecialPositionsContainer.h"
#include "game/world/useplaces/InteractableObjectView.h"

namespace Tessarn {

void SpawPointData::Describe(engine::ClassBuilder<SpawPointData>& c) {
    c.Field<&SpawPointData::ActorType>("ActorType")
        .Field<&SpawPointData::IsMountWay>("IsMountWay")
        .Field<&SpawPointData::SpawnPosition>("SpawnPosition")
        .Field<&SpawPointData::ExitPosition>("ExitPosition");
}

void LocationView::Describe(engine::ClassBuilder<LocationView>& c) {
    c.Field<&LocationView::LocationIndex>("LocationIndex")
        .Field<&LocationView::Bounds>("Bounds")
        .Field<&LocationView::ZoomMin>("ZoomMin")
        .Field<&LocationView::ZoomMax>("ZoomMax")
        .Field<&LocationView::BuildingViews>("BuildingViews")
        .Field<&LocationView::InteractableObjects>("InteractableObjects")
        .Field<&LocationView::Waypoints>("WaypointsContainer")
        .Field<&LocationView::CameraTargetsContainer>("CameraTargetsContainer")
        .Field<&LocationView::SpecialPositionsContainer>("SpecialPositionsContainer")
        .Field<&LocationView::SpawnPointData>("SpawnPointData")
        .Field<&LocationView::AdopterCharacterSpawnPoint>("AdopterCharacterSpawnPoint")
        .Field<&LocationView::AdoptingPetPoint>("AdoptingPetPoint")
        .Field<&LocationView::EmployeeCharacterSpawnPoint>("EmployeeCharacterSpawnPoint")
        .Field<&LocationView::RichGuyCharacterSpawnPoint>("RichGuyCharacterSpawnPoint")
        .Field<&LocationView::RichGuyCharacterTargetPoint>("RichGuyCharacterTargetPoint")
        .Field<&LocationView::AnimalServiceTruckSpawnPoint>("AnimalServiceTruckSpawnPoint")
        .Field<&LocationView::AnimalServiceTruckTargetPoint>("AnimalServiceTruckTargetPoint")
        .Field<&LocationView::AnimalServiceTruckExitPoint>("AnimalServiceTruckExitPoint")
        .Field<&LocationView::AnimalServiceCharacterTargetPoint>("AnimalServiceCharacterTargetPoint")
        .Field<&LocationView::AnimalServicePetSpawnPoint>("AnimalServicePetSpawnPoint")
        .Field<&LocationView::SpecialCharacterPoints>("SpecialCharacterPoints")
        .Field<&LocationView::IsDayNightOverride>("IsDayNightOverride")
        .Field<&LocationView::CustomDay>("CustomDay")
        .Field<&LocationView::CustomNight>("CustomNight")
        .Field<&LocationView::PostProcessVolume>("PostProcessVolume");
}

GameCameraTarget* LocationView::GetCameraTarget(const std::string& id) const {
    LocationCameraTargetsContainer* container = CameraTargetsContainer.TryGet();
    return container ? container->GetTarget(id) : nullptr;
}

engine::GameObject* LocationView::GetSpecialPositionTransform(const std::string& id) const {
    LocationSpecialPositionsContainer* container = SpecialPositionsContainer.TryGet();
    return container ? container->GetPosition(id) : nullptr;
}

CharacterSpecialPointsContainer* LocationView::GetCharacterSpecialPoints(const std::string& id) const {
    for (const auto& points : SpecialCharacterPoints)
        if (points.IsAlive() && points->Id == id) return points.TryGet();
    return nullptr;
}

const SpawPointData& LocationView::GetSpawnPosition(CharacterType actorType, bool canMount) const {
    for (const SpawPointData& entry : SpawnPointData)
        if (entry.ActorType == actorType && entry.IsMountWay == canMount) return entry;
    throw std::logic_error(fmt::format("There is no spawn data for this type of Actor actorType:{} canMount:{}",
                                       engine::EnumName(actorType), canMount ? "True" : "False"));
}

}  // namespace Tessarn
