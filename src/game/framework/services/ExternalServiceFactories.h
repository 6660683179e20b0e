#pragma once
#include <memory>
#include <string_view>

namespace Tessarn {

class Service;

// The saved-progress services are made through these factories, each defined beside its class
// under game/progress/.
std::unique_ptr<Service> MakeProgressValidationService();
std::unique_ptr<Service> MakeGameStatisticService();
std::unique_ptr<Service> MakeProgressSurfingService();
std::unique_ptr<Service> MakeProgressWritingService();
std::unique_ptr<Service> MakeProgressStorageService();
std::unique_ptr<Service> MakeCloudStorageService();

/// Selects the economy files' A/B group from the "EconomyAB" text (a member name or a number; any
/// other text selects GroupA with a warning). Defined beside the economy file loader.
void SelectEconomyGroup(std::string_view economyAbText);

}  // namespace Tessarn
