#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/TimeSpan.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/shop/bundles/BundleEvents.h"
#include "game/shop/catalogue/IapEconomyData.h"

namespace Tessarn {

struct ActiveIapModel;
struct EventLocationLoaded;
struct EventProgressLoaded;
struct EventUnlockBundleViewService;
struct IapEconomyData;
struct PlayerProgressData;
struct ShopEconomy;

/// The new-bundles window's argument: the collections to show. Opened by the push, this is the
/// push queue itself, so what the window shows leaves the queue.
struct NewBundleArgs {
    engine::Shared<BundleCollections> Data;
};

/// Turns the open offers into what the screens show: the offers listed on the HUD, and the push of
/// newly opened time-limited and one-time offers through the new-bundles window. Nothing is pushed
/// before the start of the game lets it go.
class BundleViewService : public Service {
public:
    ~BundleViewService() override;
    void PreInit(EventVariable<int>& lockInteger) override;
    void Init() override;

    /// Takes the given file rather than the group's (tests).
    void LoadEconomy(const ShopEconomy& economy);

    bool IsShowLocked() const { return _isShowLocked; }
    void SetShowLocked(bool locked) { _isShowLocked = locked; }

    /// The listed offers: started, sold, not hidden by a store-id test, of a listed kind.
    engine::Shared<ViewCommonVars::BundleOffers> GetBundlesArray() const;
    /// The offers due to be pushed, grouped; none when no offer is a candidate.
    std::optional<BundleCollections> GetCombinedArray() const;
    void ShowBundles();
    /// Lets the first awaited start that has passed go; at most one per call.
    void UpdateDelayArray();
    void AddDelayPopupOpeningTime(const ActiveIapModel& model);
    /// The started offers of the given kinds, grouped as the push groups them (the shop's bars).
    BundleCollections GetCollections(const std::vector<BundleType>& types) const;
    /// The view template of a collection; empty for an empty key.
    std::string CreateBundleContainer(const std::string& key, std::size_t dataAmount) const;

    /// The push queue, kept for the whole run.
    const engine::Shared<BundleCollections>& PushQueue();
    engine::Shared<IapEconomyData> Entry(const std::string& storeId) const;

private:
    void OnBundleAdded(const EventAddedNewBundles& e);
    void OnBundleExpired(const EventExpiredBundles& e);
    void RefreshByProgressLoaded(const EventProgressLoaded& e);
    void OnLocationLoaded(const EventLocationLoaded& e);
    void OnUnlock(const EventUnlockBundleViewService& e);
    void OnGameTimeTick(TimeSpan time, float deltaTime);
    /// Hands the collections to the new-bundles window when it is showing.
    bool RefreshShownWindow(const BundleCollections& collections);
    PlayerProgressData* Progress() const;
    /// The open offers of those kinds whose start has come, sold by the file and not hidden by a
    /// store-id test, in opening order.
    ViewCommonVars::BundleOffers StartedOffers(const std::vector<BundleType>& types) const;
    /// Puts each offer in its group's collection, or in its own; groups follow the lone offers.
    static BundleCollections Group(const ViewCommonVars::BundleOffers& offers);
    std::int64_t Now() const;

    std::vector<engine::Shared<IapEconomyData>> _entries;
    engine::Shared<PlayerProgressData> _progress;
    engine::Shared<BundleCollections> _pushQueue;
    bool _isShowLocked = true;
    bool _ticking = false;
};

}  // namespace Tessarn
