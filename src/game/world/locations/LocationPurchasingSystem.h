#pragma once
#include <optional>
#include <string>

#include "game/framework/services/Service.h"

namespace Tessarn {

class LocationsSystem;
class ProgressSurfingService;
struct EventProgressLoaded;
struct EventRequestLocationPurchase;

/// Unlocking locations: a request unlocks a location that is available for purchase, for free;
/// the start location gets its saved record when the progress loads.
class LocationPurchasingSystem : public Service {
public:
    void Init() override;

    /// Unlocks `locationId` when the list shows it as available for purchase; ignores any other.
    void OnRequestLocationPurchase(const EventRequestLocationPurchase& e);
    /// Publishes the unlock; no price and no state test.
    void PurchaseLocation(const std::string& locationId);
    /// Remembers `locationId` as announced; when a saved record exists, it becomes AvailableForPurchase.
    void SetNewLocationAvailableForPurchase(const std::string& locationId);
    /// Developer command: unlocks every location of the list, whatever its state.
    void ForceUnlockAllLocations();

    const std::optional<std::string>& NewLocationAvailable() const { return _newLocationAvailable; }

private:
    void OnProgressLoaded(const EventProgressLoaded& e);

    ProgressSurfingService* _surfing = nullptr;
    LocationsSystem* _locations = nullptr;
    std::optional<std::string> _newLocationAvailable;
};

}  // namespace Tessarn
