#pragma once
#include "game/framework/events/EventBase.h"
#include "game/framework/services/Service.h"
#include "game/world/buildings/BuildingHintEvents.h"

namespace Tessarn {

class BuildingsSystem;
class LocationsSystem;

/// The player asks what to buy next (view bus).
struct EventRequestShowCheapUpgrade : EventBase {};

/// Points the tap hint at the cheapest coin-priced upgrade of the shelter, at the cheapest
/// building still to buy, or at the upgrade that lets in more pets. Nothing is cached.
class CheapUpgradeCalculationService : public Service {
public:
    /// Stars of a finished location; the advice there is to travel.
    static constexpr std::int32_t kFullStars = 5;

    void Init() override;

private:
    void OnShowCheapUpgradeRequested(const EventRequestShowCheapUpgrade&);
    void OnShowShelterExpandUpgradeRequested(const EventRequestShowShelterExpandUpgrade&);

    LocationsSystem* _locations = nullptr;
    BuildingsSystem* _buildings = nullptr;
};

}  // namespace Tessarn
