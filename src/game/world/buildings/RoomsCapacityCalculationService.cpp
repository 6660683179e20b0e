/*
 * Keeps two numbers, pet capacity and settled pets, and publishes their difference as the free
 * living places. Location loading, building purchases and upgrades, and guest check-ins and
 * check-outs all lead to the same full recount, so no event adjusts the figures by itself. Callers
 * read the numbers cached by the last recount.
 */
#include "game/world/buildings/RoomsCapacityCalculationService.h"

#include "engine/core/Log.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/pets/PetEvents.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ManagementBuilding.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

void RoomsCapacityCalculationService::Init() {
    using Self = RoomsCapacityCalculationService;
    _pets = Get::Service<PetCharactersSystem>();
    _buildings = Get::Service<BuildingsSystem>();
    Subscribe<EventLocationLoaded>(engine::Bind<&Self::RecalculateOn<EventLocationLoaded>>(this));
    Subscribe<EventBuildingPurchased>(engine::Bind<&Self::RecalculateOn<EventBuildingPurchased>>(this));
    Subscribe<EventBuildingUpgraded>(engine::Bind<&Self::RecalculateOn<EventBuildingUpgraded>>(this));
    Subscribe<EventGuestCharacterCheckin>(engine::Bind<&Self::RecalculateOn<EventGuestCharacterCheckin>>(this));
    Subscribe<EventGuestCharacterCheckout>(engine::Bind<&Self::RecalculateOn<EventGuestCharacterCheckout>>(this));
}

void RoomsCapacityCalculationService::Recalculate() {
    // Taken before the management building is looked up, so the pet count is refreshed even when
    // the capacity cannot be.
    _settledGuestsCount = _pets ? _pets->GetSettledGuestsCount() : 0;
    auto management = _buildings ? _buildings->GetBuildingOfType<ManagementBuilding>() : engine::Shared<ManagementBuilding>{};
    if (!management) {
        engine::Log::Error("Management building not found!");
        return;
    }
    _roomsTotalCapacity = Utils::SaturatingToInt32(management->GetStatValue(BuildingStatType::PetsAllowed).value_or(0));
    try {
        // The difference may be negative: capacity 5 with 7 settled pets shows -2, and
        // CanNewGuestCheckin then answers false. A standard exception thrown while showing it is
        // logged and stops here, after both figures are already stored.
        Get::ViewVars().FreeLivingPlaces.SetValue(RoomsFreePlaces());
    } catch (const std::exception& e) {
        engine::Log::Error("[Buildings] The free pet places could not be shown: {}", e.what());
    }
}

}  // namespace Tessarn
