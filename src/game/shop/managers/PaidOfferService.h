#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/progress/ProgressEnums.h"
#include "game/shop/managers/ManagerOfferBonusData.h"

namespace Tessarn {

struct EventPaidOfferPurchased;
struct EventProgressLoaded;
struct EventUpdatePaidManagers;
class ProgressStorageService;

/// The paid manager offers the player owns, the bonuses they give, and the offers the HUD
/// advertises. Owned offers are kept in the saved progress in the order they were bought.
class PaidOfferService : public Service {
public:
    void Init() override;

    /// The summed bonus of the owned offers' rows of that bonus type; 0 while none is owned.
    float GetManagerSumBonus(ManagerOfferBonusType type) const;
    bool IsManagerBought(ManagerOfferType offer) const;
    /// The offers of one bonus type, cheapest first; empty for an unknown type.
    static std::vector<ManagerOfferType> GetManagersListForBonus(ManagerOfferBonusType type);
    /// The first offer not yet owned of each bonus type, in bonus-type order.
    std::vector<ManagerOfferType> GetManagersListForCarousel() const;
    /// Rebuilds the owned and advertised lists of the view state.
    void UpdateManagers();

    /// Whether the offer's card shows: owned, or an open offer of the shop sells it.
    bool IsManagerOnSale(ManagerOfferType offer) const;
    /// The store id of the first catalogue entry whose reward grants the offer; empty for none.
    static std::string StoreIdOf(ManagerOfferType offer);
    /// Whether an open offer of the saved progress has this store id.
    static bool IsStoreIdOpen(const std::string& storeId);

private:
    void OnPurchased(const EventPaidOfferPurchased& e);
    void OnProgressLoaded(const EventProgressLoaded& e) { (void)e, UpdateManagers(); }
    void OnUpdateRequested(const EventUpdatePaidManagers& e) { (void)e, UpdateManagers(); }
    const std::vector<ManagerOfferType>* Owned() const;

    engine::Ref<ProgressStorageService> _progressStorage;
};

}  // namespace Tessarn
