#pragma once
#include <cstdint>

#include "game/framework/services/Service.h"

namespace Tessarn {

class Building;
class BuildingsSystem;
class CurrencySystem;
struct EventBuildingConstructionFinished;
struct EventRequestPurchaseBuilding;

/// Buying the location's buildings: the purchase request of a closed building, and the
/// completion of its first construction.
class BuildingPurchaseService : public Service {
public:
    /// The level whose construction is the purchase.
    static constexpr std::int32_t BuildingLevelToBeOpened = 1;

    void Init() override;

    /// Whether `building` can be bought now: not open yet, and its price within the coins.
    bool ReadyToBeBuild(const Building& building) const;
    void TryPurchase(Building& building);

private:
    void OnRequestPurchase(const EventRequestPurchaseBuilding& request);
    void OnConstructionFinished(const EventBuildingConstructionFinished& finished);

    BuildingsSystem* _buildings = nullptr;
    CurrencySystem* _currency = nullptr;
};

}  // namespace Tessarn
