#pragma once
#include <optional>
#include <string>

#include "game/framework/services/Service.h"
#include "game/presentation/windows/PopupType.h"

namespace Tessarn {

class LocationsSystem;
class ProgressSurfingService;
struct EventProgressLoaded;
struct EventLocationLoaded;
struct EventRequestLocationPurchase;
class NewLocationWindow;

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

    /// After a load: queues the new-location window for the announced location, if any.
    void CheckNotifyUserAboutNewLocation();
    /// The announcement's unlock button: unlocks, closes the announcement and opens the map.
    void OnUnlockClicked();
    /// The announcement closed: nothing is announced any more.
    void OnPopupClose(PopupSystem::PopupType type);

    const std::optional<std::string>& NewLocationAvailable() const { return _newLocationAvailable; }

private:
    void OnProgressLoaded(const EventProgressLoaded& e);
    void OnLocationLoaded(const EventLocationLoaded&) { CheckNotifyUserAboutNewLocation(); }
    static NewLocationWindow* Announcement();
    void StopListening(NewLocationWindow& window);

    ProgressSurfingService* _surfing = nullptr;
    LocationsSystem* _locations = nullptr;
    std::optional<std::string> _newLocationAvailable;
};

}  // namespace Tessarn
