/*
 * Keeps a badge number equal to how many registered buildings the purchase service reports as
 * ready to be built, counting from zero on each recount instead of adjusting the last result.
 */
#pragma once
#include <string>

#include "game/framework/services/Get.h"
#include "game/presentation/badges/BadgeNotifier.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingPurchaseService.h"
#include "game/world/buildings/BuildingsSystem.h"

namespace Tessarn {

/// Counts the location's buildings that can be bought now.
class BuildingsBadgeNotifier : public BadgeNotifier {
public:
    BuildingsBadgeNotifier(ISubscriber& hub, INotificationText& target) : BadgeNotifier(hub, target) {
        RecountOn<EventBuildingPurchased>();
    }
    void SetValue(const EventBase*) override {
        int ready = 0;
        auto* buildings = Get::Service<BuildingsSystem>();
        auto* purchase = Get::Service<BuildingPurchaseService>();
        // When either service is absent the count stays 0 and is still written, so no earlier
        // number lingers.
        if (buildings && purchase)
            buildings->ForeachBuilding([&](const std::string&, Building& building) {
                if (purchase->ReadyToBeBuild(building)) ++ready;
            });
        Target().SetValue(ready);
    }
};

}  // namespace Tessarn
