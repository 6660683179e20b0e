#pragma once
#include <cstdint>
#include <vector>

#include "game/characters/pets/PetOfflineCalculationData.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The pets' progress while the player was away: their needs and stays move on by the time away.
class OfflinePetService : public Service {
public:
    void ProduceOfflineBonus(std::int64_t elapsedSeconds) { (void)elapsedSeconds; }  // UNBUILT
    /// One entry per pet task kind raised by buildings and per building.
    std::vector<PetOfflineCalculationData> GetCalculationDataList() const { return {}; }  // UNBUILT: the pets
};

}  // namespace Tessarn
