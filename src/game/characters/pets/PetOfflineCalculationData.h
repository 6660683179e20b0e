#pragma once
#include <cstdint>

#include "game/progress/ProgressEnums.h"

namespace Tessarn {

/// The figures of one building for one pet task kind that bound how many uses it serves.
struct PetOfflineCalculationData {
    PetTaskType TaskType = PetTaskType::Food;
    std::int32_t InteractablesPurchased = 0;
    float InteractionTime = 0;
    float PollutionChance = 0;
    float CleaningTime = 0;
    float VolunteerCleaningSpeed = 0;
    std::int32_t ShiftsCount = 0;
    float StatIncreasePerInteraction = 0;
    float VolunteerEfficiency = 0;
    float PetsEfficiency = 0;

    /// Uses per second that the places allow.
    float GetInteractionTimeCapacity() const { return static_cast<float>(InteractablesPurchased) / InteractionTime; }
    /// Uses per second that cleaning by the volunteers and the pets' own tidiness allow. A building
    /// without volunteer shifts is cleaned by nobody, so only the uses that leave no dirt count.
    float GetCleanAndUnpollutionCapacity() const {
        const float cleaning =
            ShiftsCount > 0 ? VolunteerEfficiency * (VolunteerCleaningSpeed / static_cast<float>(ShiftsCount)) / CleaningTime
                            : 0.0f;
        return cleaning + PetsEfficiency * ((1 - PollutionChance) * static_cast<float>(InteractablesPurchased)) / InteractionTime;
    }
    float GetCapacity() const {
        const float places = GetInteractionTimeCapacity();
        const float cleaning = GetCleanAndUnpollutionCapacity();
        return places < cleaning ? places : cleaning;
    }
};

}  // namespace Tessarn
