/*
 * Declares a service that stores the location's parking building and publishes its free places
 * again when events may have changed them.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class BuildingsSystem;
class InteractableObjectsSystem;
class ParkingBuilding;

/// Shows the free places of the location's parking.
class ParkingPlacesCalculationService : public Service {
public:
    void Init() override;
    void Recount();

private:
    // One handler for event types whose content does not matter.
    template <class T>
    void RecountOn(const T&) { Recount(); }
    void FindParking();

    engine::Shared<ParkingBuilding> _parkingBuilding;
    BuildingsSystem* _buildings = nullptr;
    InteractableObjectsSystem* _places = nullptr;
};

}  // namespace Tessarn
