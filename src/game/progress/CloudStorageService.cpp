/*
 * Creates the stateless cloud service and returns it as a Service.
 */
#include "game/progress/CloudStorageService.h"

namespace Tessarn {

std::unique_ptr<Service> MakeCloudStorageService() { return std::make_unique<CloudStorageService>(); }

}  // namespace Tessarn
