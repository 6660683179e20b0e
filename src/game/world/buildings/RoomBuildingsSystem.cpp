/*
 * Copies one display flag, the direction in which building menus switch, from each newly loaded
 * location into the shared view variables.
 */
#include "game/world/buildings/RoomBuildingsSystem.h"

#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationInfo.h"

namespace Tessarn {

void RoomBuildingsSystem::Init() { Subscribe<EventLocationLoaded>(engine::Bind<&RoomBuildingsSystem::OnLocationLoaded>(this)); }

void RoomBuildingsSystem::OnLocationLoaded(const EventLocationLoaded& loaded) {
    // A location without Info resets the flag to false, so the previous location's value is not
    // carried over.
    Get::ViewVars().InverseSwitchBuilding = loaded.Info && loaded.Info->InverseSwitchBuilding;
}

}  // namespace Tessarn
