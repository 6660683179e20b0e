/*
 * Enters the six saved-progress services into the service table, each with its name, a number,
 * options and the factory that makes it. Passing factories means the service classes themselves
 * need not be known here; an empty option list keeps the defaults.
 */
#include "game/progress/ProgressServices.h"

#include "game/framework/services/ServiceRegistration.h"
#include "game/progress/ProgressServiceFactories.h"

namespace Tessarn {

void RegisterProgressServices(ServiceTable& table) {
    table.Add("ProgressValidationService", 20, {.Priority = 10000}, &MakeProgressValidationService);
    table.Add("GameStatisticService", 50, {.Priority = 1100}, &MakeGameStatisticService);
    table.Add("ProgressSurfingService", 100, {.Priority = 1000}, &MakeProgressSurfingService);
    table.Add("ProgressWritingService", 110, {.Priority = 1000}, &MakeProgressWritingService);
    table.Add("ProgressStorageService", 1020, {}, &MakeProgressStorageService);
    table.Add("CloudStorageService", 1180, {.Priority = -1}, &MakeCloudStorageService);
}

}  // namespace Tessarn
