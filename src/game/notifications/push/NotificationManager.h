#pragma once
#include "game/framework/services/Service.h"
#include "game/framework/time/DateTime.h"

namespace Tessarn {

/// A game service of a feature still to be built; the locator already makes and ticks it.
class NotificationManager : public Service {
public:
    /// Plans the device notification of a construction that ends at `end`.
    void PushConstructionFinish(DateTime end) { (void)end; }  // UNBUILT: device notifications
    /// Plans the device notification of a research that ends at `end`.
    void PushResearchFinish(DateTime end) { (void)end; }  // UNBUILT: device notifications
    /// Asks the device for permission to notify and switches local notifications on.
    void InitIOSNotification() {}  // UNBUILT: device notifications
};

}  // namespace Tessarn
