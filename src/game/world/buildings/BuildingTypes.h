#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tessarn {

// Enumerations of the shelter world; their numbers are part of saved and designer data.
ENGINE_ENUM(BuildingState, std::int32_t, Closed = 0, Constructing = 1, Open = 2)
ENGINE_ENUM(BuildingType, std::int32_t, Reception = 0, Canteen = 1, Bedroom = 2, Toilet = 3, Playground = 4,
            Exterior = 5, Energy = 6, Adoption = 7, Vault = 8, Manager = 9)
ENGINE_ENUM(BuildingStatType, std::int32_t, Income = 0, ServiceDuration = 1, BonusServiceSpeed = 2, ParkingPlaces = 3,
            ParkingDuration = 4, EnergyConsumption = 5, EnergyGeneration = 6, CleanDuration = 7, PetsAllowed = 8,
            SafeCapacity = 9, Food = 10, Sleep = 11, Play = 12, Toilet = 13, Groom = 14)
ENGINE_ENUM(ResearchType, std::int32_t, None = 0, Pets = 1, Bedroom = 2, Toilet = 3, Playground = 4, Canteen = 5,
            Exterior = 6)

}  // namespace Tessarn
