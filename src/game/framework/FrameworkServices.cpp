/*
 * Adds the game speed, game time and engine time services to the caller's table; the first two are
 * given priority 1100, the third no options of its own.
 */
#include "game/framework/FrameworkServices.h"

#include "game/framework/services/ServiceRegistration.h"
#include "game/framework/time/EngineTimeService.h"
#include "game/framework/time/GameSpeedService.h"
#include "game/framework/time/GameTimeService.h"

namespace Tessarn {

void RegisterFrameworkServices(ServiceTable& table) {
    table.Add<GameSpeedService>("GameSpeedService", 40, {.Priority = 1100});
    table.Add<GameTimeService>("GameTimeService", 60, {.Priority = 1100});
    table.Add<EngineTimeService>("EngineTimeService", 840);
}

}  // namespace Tessarn
