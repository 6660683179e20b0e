/*
 * Adds the character services to the shared service table, each with a name, a place in the
 * discovery order and, for two of them, an explicit priority. Nothing is started here: the locator
 * later sorts the collected registrations by priority, highest first, and uses the discovery order
 * among equals. The places are shared with the other folders, so a number chosen here also decides
 * the position relative to their services.
 */
#include "game/characters/CharacterServices.h"

#include "game/characters/framework/CharacterInfoSystem.h"
#include "game/characters/framework/CharacterVisualService.h"
#include "game/characters/framework/CharactersSystem.h"
#include "game/characters/staff/PaidOfferCharactersSystem.h"
#include "game/characters/arrivals/AdopterCharactersSystem.h"
#include "game/characters/arrivals/AnimalServiceCharacterSystem.h"
#include "game/characters/arrivals/AnimalServiceSelectionService.h"
#include "game/characters/pets/OfflinePetService.h"
#include "game/characters/pets/PetCharacterUpgradeSystem.h"
#include "game/characters/pets/PetCharactersSpawnSystem.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/arrivals/PetCheckInService.h"
#include "game/characters/arrivals/PetCheckOutService.h"
#include "game/characters/bubbles/SpeechBubbleService.h"
#include "game/characters/staff/ManagerCharacterSystem.h"
#include "game/characters/staff/VolunteerCharactersSystem.h"
#include "game/characters/vehicles/TransportSystem.h"
#include "game/characters/vehicles/TransportViewSpawnService.h"
#include "game/characters/vehicles/VehiclesSystem.h"
#include "game/characters/waypoints/WaypointSystem.h"
#include "game/framework/services/ServiceRegistration.h"

namespace Tessarn {

void RegisterCharacterServices(ServiceTable& table) {
    // The explicit 500 outranks the 340 and 380 rows below only through priority, not through its
    // place of 140. It still comes after GameBootService, which registers with 10000.
    table.Add<WaypointSystem>("WaypointSystem", 140, {.Priority = 500});
    // This row and the others without a priority take the same default, so among themselves the
    // place decides: 340 comes before 380.
    table.Add<AdopterCharactersSystem>("AdopterCharactersSystem", 340);
    table.Add<AnimalServiceCharacterSystem>("AnimalServiceCharacterSystem", 380);
    table.Add<CharacterInfoSystem>("CharacterInfoSystem", 390);
    table.Add<CharacterVisualService>("CharacterVisualService", 400);
    table.Add<CharactersSystem>("CharactersSystem", 410);
    table.Add<ManagerCharacterSystem>("ManagerCharacterSystem", 420);
    table.Add<PetCharacterUpgradeSystem>("PetCharacterUpgradeSystem", 430);
    table.Add<PetCharactersSpawnSystem>("PetCharactersSpawnSystem", 440);
    table.Add<PetCharactersSystem>("PetCharactersSystem", 450);
    table.Add<PetCheckInService>("PetCheckInService", 460);
    table.Add<PetCheckOutService>("PetCheckOutService", 470);
    table.Add<VolunteerCharactersSystem>("VolunteerCharactersSystem", 480);
    // The gap after 480 matters: GameSceneService, also without a priority, has place 680 and so
    // falls between VolunteerCharactersSystem and this one.
    table.Add<TransportSystem>("TransportSystem", 830);
    table.Add<VehiclesSystem>("VehiclesSystem", 850);
    table.Add<AnimalServiceSelectionService>("AnimalServiceSelectionService", 880);
    table.Add<SpeechBubbleService>("SpeechBubbleService", 1000);
    table.Add<TransportViewSpawnService>("TransportViewSpawnService", 1010);
    table.Add<PaidOfferCharactersSystem>("PaidOfferCharactersSystem", 1120);
    // A negative priority puts this service after those of higher priority, whatever their places
    // are.
    table.Add<OfflinePetService>("OfflinePetService", 1200, {.Priority = -100});
}

}  // namespace Tessarn
