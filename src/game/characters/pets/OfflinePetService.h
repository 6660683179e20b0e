#pragma once
#include <cstdint>

#include "game/framework/services/Service.h"

namespace Tessarn {

/// The pets' progress while the player was away: their needs and stays move on by the time away.
class OfflinePetService : public Service {
public:
    void ProduceOfflineBonus(std::int64_t elapsedSeconds) { (void)elapsedSeconds; }  // UNBUILT
};

}  // namespace Tessarn
