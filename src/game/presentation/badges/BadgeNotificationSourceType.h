#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tessarn {

/// What a counter badge counts; each value has its own notifier.
ENGINE_ENUM(BadgeNotificationSourceType, std::int32_t, PetCollection = 0, VolunteerCollection = 1, Construction = 2,
            VipCampaign = 3, Piggybank = 4, WorldMap = 5, Collection = 6, NewSupportMessage = 7, AdoptionPass = 8)

}  // namespace Tessarn
