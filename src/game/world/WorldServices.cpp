/*
 * Fills the service table it is given with the services of the game world: locations, buildings,
 * their upgrades, energy and interactable objects. Each entry ties a class to a name string and a
 * number, and the numbers rise strictly down the list, from 90 to 990. The first six entries also
 * carry an explicit Priority. The function keeps no state and reads nothing back from the table.
 */
#include "game/world/WorldServices.h"

#include "game/framework/services/ServiceRegistration.h"
#include "game/world/buildings/BuildingCreationService.h"
#include "game/world/buildings/BuildingLevelUpService.h"
#include "game/world/buildings/BuildingPurchaseService.h"
#include "game/world/buildings/BuildingSelectionService.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/EnergySystem.h"
#include "game/world/buildings/ParkingPlacesCalculationService.h"
#include "game/world/buildings/RoomBuildingsSystem.h"
#include "game/world/buildings/RoomsCapacityCalculationService.h"
#include "game/world/buildings/ServiceBuildingsSystem.h"
#include "game/world/buildings/StatisticService.h"
#include "game/world/buildings/construction/BuildingConstructionService.h"
#include "game/world/buildings/research/BuildingResearchService.h"
#include "game/world/buildings/upgrades/BuildingUpgradeHighlightingService.h"
#include "game/world/buildings/upgrades/BuildingUpgradeService.h"
#include "game/world/buildings/upgrades/CheapUpgradeCalculationService.h"
#include "game/world/buildings/views/RoomBuildingsOccupancyViewService.h"
#include "game/world/buildings/views/ServiceBuildingSignsService.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationPurchasingSystem.h"
#include "game/world/locations/LocationTravelSystem.h"
#include "game/world/locations/LocationsCacheSystem.h"
#include "game/world/locations/LocationsSystem.h"
#include "game/world/useplaces/DirtyInteractablesListeningService.h"
#include "game/world/useplaces/InteractableObjectsSystem.h"

namespace Tessarn {

// The name is typed by hand beside the class, and the two match in every entry. The compiler does
// not tie them together, so renaming a class leaves the old string in place until it is edited
// too. A new entry also needs its class header in the includes above.
void RegisterWorldServices(ServiceTable& table) {
    // Down to BuildingsSystem, Priority falls as the number rises: this entry has 90 with 1000,
    // BuildingsSystem has 210 with 100. An entry placed between LocationsSystem and
    // ServiceBuildingsSystem keeps both sequences with a number from 131 to 149 and a Priority
    // from 451 to 499.
    table.Add<LocationsCacheSystem>("LocationsCacheSystem", 90, {.Priority = 1000});
    table.Add<LocationsSystem>("LocationsSystem", 130, {.Priority = 500});
    table.Add<ServiceBuildingsSystem>("ServiceBuildingsSystem", 150, {.Priority = 450});
    table.Add<InteractableObjectsSystem>("InteractableObjectsSystem", 160, {.Priority = 400});
    table.Add<RoomBuildingsSystem>("RoomBuildingsSystem", 180, {.Priority = 200});
    table.Add<BuildingsSystem>("BuildingsSystem", 210, {.Priority = 100});
    // From here on no Priority is given, so these entries take the default of Add and differ in
    // class, name and number alone.
    table.Add<BuildingConstructionService>("BuildingConstructionService", 530);
    table.Add<BuildingLevelUpService>("BuildingLevelUpService", 540);
    table.Add<BuildingPurchaseService>("BuildingPurchaseService", 550);
    table.Add<BuildingResearchService>("BuildingResearchService", 560);
    table.Add<BuildingUpgradeService>("BuildingUpgradeService", 570);
    table.Add<EnergySystem>("EnergySystem", 600);
    table.Add<StatisticService>("StatisticService", 640);
    table.Add<DirtyInteractablesListeningService>("DirtyInteractablesListeningService", 690);
    table.Add<ParkingPlacesCalculationService>("ParkingPlacesCalculationService", 700);
    table.Add<RoomsCapacityCalculationService>("RoomsCapacityCalculationService", 710);
    table.Add<LocationLoadService>("LocationLoadService", 720);
    table.Add<LocationPurchasingSystem>("LocationPurchasingSystem", 730);
    table.Add<LocationTravelSystem>("LocationTravelSystem", 740);
    // The numbers step from 740 to 900 here, which leaves a gap where entries can be added without
    // renumbering the ones below.
    table.Add<BuildingCreationService>("BuildingCreationService", 900);
    table.Add<BuildingSelectionService>("BuildingSelectionService", 910);
    table.Add<BuildingUpgradeHighlightingService>("BuildingUpgradeHighlightingService", 920);
    table.Add<CheapUpgradeCalculationService>("CheapUpgradeCalculationService", 930);
    table.Add<RoomBuildingsOccupancyViewService>("RoomBuildingsOccupancyViewService", 980);
    table.Add<ServiceBuildingSignsService>("ServiceBuildingSignsService", 990);
}

}  // namespace Tessarn
