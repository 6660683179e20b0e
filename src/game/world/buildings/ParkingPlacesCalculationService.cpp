/*
 * Keeps the free parking places in the view variables current. Loading a location looks up its
 * parking building once; later upgrades and occupation changes only recount against that stored
 * building.
 */
#include "game/world/buildings/ParkingPlacesCalculationService.h"

#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ParkingBuilding.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/useplaces/InteractableEvents.h"
#include "game/world/useplaces/InteractableObjectsSystem.h"

namespace Tessarn {

void ParkingPlacesCalculationService::Init() {
    using Self = ParkingPlacesCalculationService;
    _buildings = Get::Service<BuildingsSystem>();
    _places = Get::Service<InteractableObjectsSystem>();
    Subscribe<EventLocationLoaded>(engine::Delegate<void(const EventLocationLoaded&)>::Bound(
        engine::Ref<Self>(this), [this](const EventLocationLoaded&) { FindParking(); }));
    // Lets go of the old location's parking; a recount before the next load then gives 0.
    Subscribe<EventLocationUnloaded>(engine::Delegate<void(const EventLocationUnloaded&)>::Bound(
        engine::Ref<Self>(this), [this](const EventLocationUnloaded&) { _parkingBuilding = {}; }));
    // RecountOn ignores the event's content, so an upgrade or occupation change in another
    // building recounts too.
    Subscribe<EventBuildingUpgraded>(engine::Bind<&Self::RecountOn<EventBuildingUpgraded>>(this));
    Subscribe<EventInteractableObjectOccupationChanged>(
        engine::Bind<&Self::RecountOn<EventInteractableObjectOccupationChanged>>(this));
}

void ParkingPlacesCalculationService::FindParking() {
    _parkingBuilding = _buildings ? _buildings->GetBuildingOfType<ParkingBuilding>() : engine::Shared<ParkingBuilding>{};
    Recount();
}

void ParkingPlacesCalculationService::Recount() {
    // A missing parking or places service shows as 0 instead of leaving the last figure standing.
    // Only places for pets with the Generic action are counted.
    const int free = _parkingBuilding && _places
                         ? _places->GetFreePlacesCount(_parkingBuilding.Get(), CharacterType::Pet, InteractableObjectActionType::Generic)
                         : 0;
    Get::ViewVars().FreeParkingPlaces.SetValue(free);
}

}  // namespace Tessarn
