#pragma once
#include <cstdint>

#include "game/framework/services/Service.h"

namespace Tessarn {

class BuildingsSystem;
class PetCharactersSystem;

/// The pet places of the loaded location (the management building's PetsAllowed) and the pets
/// checked in: whether one more pet may check in, and the free places shown.
class RoomsCapacityCalculationService : public Service {
public:
    void Init() override;

    bool CanNewGuestCheckin() const { return RoomsFreePlaces() > 0; }
    std::int32_t RoomsTotalCapacity() const { return _roomsTotalCapacity; }
    std::int32_t SettledGuestsCount() const { return _settledGuestsCount; }
    std::int32_t RoomsFreePlaces() const { return _roomsTotalCapacity - _settledGuestsCount; }
    /// Counts both figures again; the capacity keeps its last value without a management building.
    void Recalculate();

private:
    template <class T>
    void RecalculateOn(const T&) { Recalculate(); }

    std::int32_t _roomsTotalCapacity = 0;
    std::int32_t _settledGuestsCount = 0;
    PetCharactersSystem* _pets = nullptr;
    BuildingsSystem* _buildings = nullptr;
};

}  // namespace Tessarn
