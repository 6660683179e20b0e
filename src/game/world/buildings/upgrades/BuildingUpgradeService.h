#pragma once
#include <string>

#include "game/framework/services/Service.h"
#include "game/world/buildings/BuildingHintEvents.h"
#include "game/world/buildings/BuildingViewOrigin.h"

namespace Tessarn {

class BuildingResearchService;
class BuildingsSystem;
struct EventRequestTryingBuildingUpgrade;

/// Checks an upgrade request from a screen (a further level, the balance of its currency) before
/// it goes to the buildings, and leads a requirement's link to the building it names.
class BuildingUpgradeService : public Service {
public:
    void Init() override;

private:
    void OnTryingPurchaseRequest(const EventRequestTryingBuildingUpgrade& request);
    void OnShowBuildingItem(const EventChooseBuildingAsRequirement& request);

    BuildingsSystem* _buildings = nullptr;
    BuildingResearchService* _research = nullptr;
};

}  // namespace Tessarn
