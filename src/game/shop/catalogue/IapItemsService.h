#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "platform/Store.h"

namespace Tessarn {

struct IAPItemInfo;
struct PlayerProgressData;
struct ShopEconomy;
struct EventIapItemPurchased;
struct EventRequestPurchaseIapItem;
struct EventProgressLoaded;
struct PurchasedProduct;
struct EventLocationLoaded;
struct EventLocationUnloaded;
struct EventAddedNewBundles;
struct EventExpiredBundles;

/// The shop catalogue: every item sold for real money, the purchase requests of the screens, and
/// the grant of completed purchases. A purchase is granted only for a transaction the store
/// delivered, once: its id joins the progress's list of granted transactions, the progress is
/// written, and only then is the store told to forget it, so a delivery repeated after a crash is
/// acknowledged without paying again.
class IapItemsService : public Service {
public:
    /// Granted transactions kept in the progress; the store redelivers only recent ones.
    static constexpr std::size_t kMaxGrantedKept = 256;
    static constexpr const char* kLastPurchaseDayKey = "LastPurchaseDay";

    void Init() override;
    /// Builds the catalogue and starts the store.
    void OnStart() override { LoadItems(); }

    void LoadItems();
    /// Builds from the given file rather than the group's (tests).
    void LoadItems(const ShopEconomy& economy);
    /// Refills the view list of open offers' items in place, without telling its listeners.
    void UpdateViewVars();
    /// Tells the view list's listeners its current value.
    void ForceUpdate();

    /// The store it sells through; the device's unless set.
    void SetStore(platform::Store* store) { _store = store; }

    engine::Shared<IAPItemInfo> Item(const std::string& storeId) const;
    const std::map<std::string, engine::Shared<IAPItemInfo>>& Catalogue() const { return _catalogue; }
    /// A purchase is with the store and has not been answered.
    bool PurchaseInFlight() const { return _inFlight; }
    /// The store delivered this transaction and it is not granted yet.
    bool IsDelivered(const std::string& transactionId) const { return _delivered.contains(transactionId); }
    /// Deliveries waiting for the progress or a loaded location.
    std::size_t WaitingPurchases() const { return _waiting.size(); }
    /// Runs once the store's price texts are in the catalogue.
    void AddInitializedListener(std::function<void()> listener) { _initialized.push_back(std::move(listener)); }

    /// Letters, digits, '.', '_' and '-', at most 128: what stores take and every file holds safely.
    static bool IsPlainStoreId(std::string_view id);
    /// True for ids the progress uses as its own keys where store ids also go.
    static bool IsReservedKey(std::string_view storeId);
    /// The store id's title in the sheet Shop.
    static std::string LocalizedTitle(const std::string& storeId);

private:
    void OnStoreDelivery(const platform::StoreDelivery& delivery);
    void OnIapItemPurchased(const EventIapItemPurchased& e);
    void OnRequestPurchaseItem(const EventRequestPurchaseIapItem& e);
    void OnEventProgressLoaded(const EventProgressLoaded& e);
    void OnLocationLoaded(const EventLocationLoaded& e);
    void OnLocationUnloaded(const EventLocationUnloaded& e);
    /// The open offers changed: their items follow, without a word to the listeners.
    void OnBundlesAdded(const EventAddedNewBundles&) { UpdateViewVars(); }
    void OnBundlesExpired(const EventExpiredBundles&) { UpdateViewVars(); }
    void OnPurchaseSuccess(const std::string& product, const std::string& purchaseToken);
    void OnPurchaseFailed(const std::string& product, const std::string& reason);
    /// The success bookkeeping's reports: attribution, analytics, the rating prompt, user properties.
    void ReportPurchase(const IAPItemInfo& item, const std::string& purchaseToken);
    PurchasedProduct ProductRecord(const std::string& product, const std::string& transactionId) const;
    void OnPrices(const std::map<std::string, std::string>& prices);
    void FlushWaiting();
    bool AlreadyGranted(const std::string& transactionId) const;
    platform::Store* DeviceStore() const;

    std::map<std::string, engine::Shared<IAPItemInfo>> _catalogue;
    engine::Shared<PlayerProgressData> _progress;
    bool _locationLoaded = false;
    bool _inFlight = false;
    std::vector<platform::StoreDelivery> _waiting;
    /// Transactions delivered by the store and not yet granted: only these grant.
    std::set<std::string> _delivered;
    std::vector<std::function<void()>> _initialized;
    platform::Store* _store = nullptr;
    bool _storeSet = false;
    /// Store answers may come after this service is gone (tests end mid-purchase).
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Tessarn
