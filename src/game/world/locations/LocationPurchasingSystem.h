#pragma once
#include <optional>
#include <string>

#include "game/framework/services/Service.h"

namespace Tessarn {

class ProgressSurfingService;

/// Buying locations: makes a location available for purchase and unlocks them for the developer menu.
class LocationPurchasingSystem : public Service {
public:
    void Init() override;

    /// Remembers `locationId`; when a saved record exists for it, its state becomes AvailableForPurchase.
    void SetNewLocationAvailableForPurchase(const std::string& locationId);
    void ForceUnlockAllLocations();

    const std::optional<std::string>& NewLocationAvailable() const { return _newLocationAvailable; }

private:
    ProgressSurfingService* _surfing = nullptr;
    std::optional<std::string> _newLocationAvailable;
};

}  // namespace Tessarn
