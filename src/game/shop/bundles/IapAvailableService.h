#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/TimeSpan.h"
#include "game/shop/bundles/IapConditionUtils.h"

namespace Tessarn {

struct ActiveIapModel;
struct EventBuildingPurchased;
struct EventBundleShowed;
struct EventBundleSkiped;
struct EventCardChestBought;
struct EventIapItemPurchased;
struct EventLocationProgressChanged;
struct EventLocationTravel;
struct EventPaidOfferPurchased;
struct EventProgressLoaded;
struct PlayerProgressData;
struct ShopEconomy;

/// Opens the catalogue's offers when a game event meets their conditions, closes them when a close
/// condition holds, remembers the expired ones and counts the purchases the conditions read. The
/// open offers live in the progress, in opening order.
class IapAvailableService : public Service {
public:
    ~IapAvailableService() override;
    void PreInit(EventVariable<int>& lockInteger) override;
    void Init() override;

    /// Takes the given file rather than the group's (tests).
    void LoadEconomy(const ShopEconomy& economy);
    /// The opening check for one trigger; `args` is its store or location id.
    void CheckAllBundles(OpenСonditionType trigger, const std::string& args = {});
    /// Removes at most one closed offer and returns what it removed (a copy).
    std::vector<engine::Shared<ActiveIapModel>> CheckCloseCondition();
    /// The per-second close check: what it closes expires for good.
    void OnRealSecondTick(TimeSpan time);

    /// The first entry of the file with that store id.
    engine::Shared<IapEconomyData> Entry(const std::string& storeId) const;
    const std::vector<engine::Shared<IapEconomyData>>& Entries() const { return _entries; }
    /// What the conditions read now.
    IapConditionContext Context() const;

private:
    void OnProgressLoaded(const EventProgressLoaded& e);
    void OnLocationProgressTrigger(const EventLocationProgressChanged& e);
    void OnEventIapItemPurchased(const EventIapItemPurchased& e);
    void OnOfferChanged(const EventPaidOfferPurchased& e);
    void OnEventPetChestOpened(const EventCardChestBought& e);
    void OnEventLocationTravel(const EventLocationTravel& e);
    void OnBuildingPurchased(const EventBuildingPurchased& e);
    void ExpiredOnetimeBundle(const EventBundleSkiped& e);
    void OnBundleShowed(const EventBundleShowed& e);
    void ExpiredShowedOneTimeBundles();
    /// Notes the offers as expired and lets the offers that follow them open.
    void Expire(const std::vector<engine::Shared<ActiveIapModel>>& closed);
    void AddExpired(const std::string& storeId);
    void RequestSave() const;
    PlayerProgressData* Progress() const;

    std::vector<engine::Shared<IapEconomyData>> _entries;
    engine::Shared<PlayerProgressData> _progress;
    bool _ticking = false;
};

}  // namespace Tessarn
