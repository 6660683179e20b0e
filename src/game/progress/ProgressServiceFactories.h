#pragma once
#include <memory>

namespace Tessarn {

class Service;

// The saved-progress services are made through these factories, each defined beside its class.
std::unique_ptr<Service> MakeProgressValidationService();
std::unique_ptr<Service> MakeGameStatisticService();
std::unique_ptr<Service> MakeProgressSurfingService();
std::unique_ptr<Service> MakeProgressWritingService();
std::unique_ptr<Service> MakeProgressStorageService();
std::unique_ptr<Service> MakeCloudStorageService();

}  // namespace Tessarn
