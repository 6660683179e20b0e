#include "game/economy/offline/OfflineService.h"

#include <memory>

#include "game/framework/services/ExternalServiceFactories.h"

namespace Tessarn {

void OfflineService::OnApplicationFocus(bool isFocused) { (void)isFocused; }  // UNBUILT

std::unique_ptr<Service> MakeOfflineService() { return std::make_unique<OfflineService>(); }

}  // namespace Tessarn
