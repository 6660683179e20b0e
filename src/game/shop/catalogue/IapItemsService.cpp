/*
 * Turns the shop economy's entries into a catalogue keyed by store id, passes purchase requests to
 * the platform store and grants what the store delivers. Two paths meet here: the answer to a
 * request drives reports and bookkeeping, while a delivery drives the grant, and LastBuyID in the
 * saved statistics links the two. A delivery waits until both the progress and a location are
 * loaded, then travels as EventIapItemPurchased back to this same service, which pays the rewards.
 * Catalogue items are shared objects, so a price text that arrives later also reaches the view
 * list holding them.
 */
#include "game/shop/catalogue/IapItemsService.h"

#include <algorithm>
#include <array>
#include <exception>

#include "engine/core/Guarded.h"
#include "game/analytics/events/AnalyticsEvents.h"
#include "game/analytics/events/AnalyticsService.h"
#include "game/analytics/outlets/AdjustEventService.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/economy/files/EconomyUtils.h"
#include "game/device/rating/AppRatingService.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progress/ProgressStore.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/shop/bundles/BundleEvents.h"
#include "game/shop/catalogue/IAPItemInfo.h"
#include "game/shop/catalogue/IapEvents.h"
#include "game/shop/catalogue/ShopEconomy.h"
#include "game/world/locations/LocationEvents.h"
#include "platform/Platform.h"

namespace Tessarn {
namespace {

constexpr const char* kFileName = "ShopEconomy.json";

/// The named moments of ActionEventUnixTime, where time-limited offers are also kept under their
/// store ids; a store id equal to one would overwrite it.
constexpr std::array<std::string_view, 6> kReservedKeys = {"LandmarkFreeChest",  "PiggyBankShowUser",
                                                           "LastPurchaseDay",    "DailyBonusOfferKey",
                                                           "DailyIncomeGroupId", "LastHcAdWatchKey"};

}  // namespace

// The ranges are spelled out, so the result does not vary with the locale and the bytes of
// non-Latin letters are refused. For example, "gems_pack.1" passes, while "gems pack", an empty id
// and one of 129 characters do not.
bool IapItemsService::IsPlainStoreId(std::string_view id) {
    if (id.empty() || id.size() > 128) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

// The match is exact and case-sensitive: "LastPurchaseDay" is reserved, "lastpurchaseday" is not.
bool IapItemsService::IsReservedKey(std::string_view storeId) {
    return std::find(kReservedKeys.begin(), kReservedKeys.end(), storeId) != kReservedKeys.end();
}

// The key is the id plus a suffix: "gems_1" looks up "gems_1.Title".
std::string IapItemsService::LocalizedTitle(const std::string& storeId) {
    return LocalizationUtils::ApplyText({.Key = storeId + ".Title", .ESheet = ESheet::Shop});
}

// Requests arrive on the view bus, the rest through the service's own subscription. The service
// also listens to EventIapItemPurchased, which it publishes itself: that handler is where a
// delivery is paid out.
void IapItemsService::Init() {
    Subscribe<EventIapItemPurchased>(engine::Bind<&IapItemsService::OnIapItemPurchased>(this));
    SubscribeOnView<EventRequestPurchaseIapItem>(engine::Bind<&IapItemsService::OnRequestPurchaseItem>(this));
    Subscribe<EventProgressLoaded>(engine::Bind<&IapItemsService::OnEventProgressLoaded>(this));
    Subscribe<EventLocationLoaded>(engine::Bind<&IapItemsService::OnLocationLoaded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&IapItemsService::OnLocationUnloaded>(this));
    Subscribe<EventAddedNewBundles>(engine::Bind<&IapItemsService::OnBundlesAdded>(this));
    Subscribe<EventExpiredBundles>(engine::Bind<&IapItemsService::OnBundlesExpired>(this));
}

// A store set by SetStore wins over the device's. The result is null when no application exists,
// so callers check it before use.
platform::Store* IapItemsService::DeviceStore() const {
    if (_store) return _store;
    if (!engine::Application::Exists()) return nullptr;
    return engine::Application::Current().Device().Purchases.get();
}

void IapItemsService::LoadItems() {
    auto economy = EconomyUtils::GetEconomy<ShopEconomy>();
    if (!economy) {
        engine::Log::Error("[Shop] {}: not found; nothing is on sale", kFileName);
        // An empty economy still takes the full route, so an earlier catalogue is cleared, the
        // view list is refilled and its listeners are told.
        LoadItems(ShopEconomy{});
        return;
    }
    LoadItems(*economy);
}

void IapItemsService::LoadItems(const ShopEconomy& economy) {
    _catalogue.clear();
    std::vector<platform::StoreProduct> products;
    const IconSettings* icons = IconSettings::Current();
    for (std::size_t index = 0; index < economy.IapsEconomy.size(); ++index) {
        const IapEconomyData& entry = economy.IapsEconomy[index];
        // The first failing test names the reason, and null means the entry is accepted. The
        // repeat test looks at what this loop has stored so far, so the earliest valid entry keeps
        // the id: with "gems_1" at indexes 0 and 3, index 3 is refused.
        const char* refusal = !IsPlainStoreId(entry.StoreId) ? "is not a plain store id"
                              : IsReservedKey(entry.StoreId)  ? "is a reserved key of the progress"
                              : _catalogue.contains(entry.StoreId) ? "repeats an earlier entry's"
                                                                   : nullptr;
        if (refusal) {
            engine::Log::Error("[Shop] {}: IapsEconomy[{}] store id \"{}\" {}; the entry is not sold", kFileName, index,
                               entry.StoreId, refusal);
            continue;
        }
        // The entry is copied into a shared object of its own, so the item does not depend on the
        // lifetime of the economy passed in.
        auto item = IAPItemInfo::Make(engine::MakeShared<IapEconomyData>(entry),
                                      icons ? icons->GetShopIcon(entry.StoreId) : std::nullopt);
        _catalogue.emplace(entry.StoreId, item);
        products.push_back({entry.StoreId, entry.IsConsumable, entry.Price});
    }
    // Runs after the loop because it looks the open offers up in the finished catalogue.
    UpdateViewVars();
    if (platform::Store* store = DeviceStore()) {
        // The callbacks hold a bare this, so they first lock this weak pointer; it expires
        // together with the service, and a late answer then touches no member.
        std::weak_ptr<bool> alive = _alive;
        store->Start(std::move(products), [this, alive](const platform::StoreDelivery& delivery) {
            if (alive.lock()) OnStoreDelivery(delivery);
        });
        store->QueryProducts([this, alive](const std::map<std::string, std::string>& prices) {
            if (alive.lock()) OnPrices(prices);
        });
    }
    // Listeners get the items now with their initial price texts, without waiting for the store;
    // OnPrices tells them again.
    ForceUpdate();
}

// Ids outside the catalogue are ignored, and an empty text leaves the price text the item already
// has.
void IapItemsService::OnPrices(const std::map<std::string, std::string>& prices) {
    for (const auto& [id, text] : prices)
        if (auto found = _catalogue.find(id); found != _catalogue.end() && !text.empty()) found->second->LocalizePrice = text;
    // Iterates over a copy, so a listener may add another one without invalidating the loop; the
    // added one first runs at the next price answer.
    for (const auto& listener : std::vector(_initialized)) listener();
    ForceUpdate();
}

engine::Shared<IAPItemInfo> IapItemsService::Item(const std::string& storeId) const {
    auto found = _catalogue.find(storeId);
    return found == _catalogue.end() ? engine::Shared<IAPItemInfo>() : found->second;
}

// The list follows the order of ActiveIapsModel and leaves out offers without a store id or
// without a catalogue item. Before the progress is loaded it is left empty.
void IapItemsService::UpdateViewVars() {
    auto list = Get::ViewVars().IapItems.Value();
    if (!list) return;
    list->clear();
    if (!_progress) return;
    for (const auto& open : _progress->ActiveIapsModel)
        if (open && open->StoreId)
            if (auto item = Item(*open->StoreId)) list->push_back(item);
}

// A standard exception from a listener is logged and stops here, so loading the catalogue or
// taking the prices still completes.
void IapItemsService::ForceUpdate() {
    try {
        Get::ViewVars().IapItems.ForceEvent();
    } catch (const std::exception& error) {
        engine::Log::Error("[Shop] a listener of the open offers' items failed: {}", error.what());
    }
}

void IapItemsService::OnRequestPurchaseItem(const EventRequestPurchaseIapItem& e) {
    if (!_catalogue.contains(e.ItemId)) return;
    if (_inFlight) {
        // A second tap while the store is busy would leave the first answer with no request.
        engine::Log::Warning("[Shop] a purchase is already with the store; \"{}\" is not asked for", e.ItemId);
        return;
    }
    platform::Store* store = DeviceStore();
    if (!store) {
        // With no store the request ends as an ordinary failure. Neither LastBuyID nor the
        // in-flight flag has been touched yet, so the next request is free to go.
        OnPurchaseFailed(e.ItemId, platform::PurchaseFailureName(platform::PurchaseFailure::ProductUnavailable));
        return;
    }
    Publish(EventIapItemPurchaseInitiated{.ProductId = e.ItemId});
    // Written before the store is called: OnIapItemPurchased compares it to tell a requested
    // delivery from an unrequested one, and OnPurchaseSuccess to match the answer.
    if (auto* statistic = Get::Service<GameStatisticService>()) {
        statistic->GeneralStatistic().LastBuyID = e.ItemId;
        statistic->Save();
    }
    // Set before the call, because a store that answers inside Purchase would clear the flag first
    // and a later assignment would then block further requests.
    _inFlight = true;
    std::weak_ptr<bool> alive = _alive;
    store->Purchase(e.ItemId, [this, alive, action = e.AdditionalAction](const platform::PurchaseOutcome& outcome) {
        if (!alive.lock()) return;
        // Cleared before the handlers run, so a listener or the action may ask for another
        // purchase.
        _inFlight = false;
        if (!outcome.Success) {
            OnPurchaseFailed(outcome.ProductId, platform::PurchaseFailureName(outcome.Reason));
            return;
        }
        // Does the bookkeeping only; the rewards come through the delivery. The caller's action
        // runs after it.
        OnPurchaseSuccess(outcome.ProductId, outcome.TransactionId);
        if (action) action();
    });
}

void IapItemsService::OnStoreDelivery(const platform::StoreDelivery& delivery) {
    // Without the progress there is no list to check the transaction against or to record the
    // grant in, so the delivery is queued for FlushWaiting.
    if (!_progress || !_locationLoaded) {
        _waiting.push_back(delivery);
        return;
    }
    platform::Store* store = DeviceStore();
    if (AlreadyGranted(delivery.TransactionId)) {
        // Granted before the store heard of it: the player holds it already.
        if (store) store->Acknowledge(delivery.TransactionId);
        return;
    }
    // Must precede the publish, since the handler grants only ids it can erase from this set.
    // Traced for "t1": the first delivery is inserted, published, erased and granted; a repeat
    // finds "t1" in GrantedPurchases and is only acknowledged.
    _delivered.insert(delivery.TransactionId);
    Publish(EventIapItemPurchased{.ProductId = delivery.ProductId,
                                  .LocalizedTitle = LocalizedTitle(delivery.ProductId),
                                  .TransactionId = delivery.TransactionId});
}

// Needs a loaded progress; OnStoreDelivery checks that first.
bool IapItemsService::AlreadyGranted(const std::string& transactionId) const {
    const auto& granted = _progress->GrantedPurchases;
    return std::find(granted.begin(), granted.end(), transactionId) != granted.end();
}

void IapItemsService::OnIapItemPurchased(const EventIapItemPurchased& e) {
    // Only a delivery of the store's, once: a record published by anything else grants nothing.
    if (_delivered.erase(e.TransactionId) == 0) return;
    const engine::Shared<IAPItemInfo> item = Item(e.ProductId);
    if (!item) return;

    auto* statistic = Get::Service<GameStatisticService>();
    const bool requested = statistic && statistic->GeneralStatistic().LastBuyID == e.ProductId;
    // Stays false when there is no statistics service, and an uncounted item is granted in full. A
    // non-consumable holding a chest and a manager, already counted and not requested, gives only
    // the manager.
    bool counted = false;
    if (statistic) {
        const auto& counts = statistic->GeneralStatistic().IapPurchaseData;
        counted = counts.find(e.ProductId) != counts.end();
    }
    // A non-consumable delivered without a request (bought before) grants its managers only.
    const bool everything = requested || item->IsConsumable() || !counted;
    if (auto* inventory = Get::Service<InventoryService>())
        for (const auto& entry : item->RewardArray().GetArray())
            if (entry && (everything || entry->RewardType() == RewardType::Manager)) inventory->AddItem(*entry, true);

    // The id joins the same progress that is saved below, so the record of the grant is written
    // with it. Trimming drops the oldest ids: at 257 entries the first one goes.
    auto& granted = _progress->GrantedPurchases;
    granted.push_back(e.TransactionId);
    if (granted.size() > kMaxGrantedKept) granted.erase(granted.begin(), granted.end() - kMaxGrantedKept);
    // The store forgets the delivery only once the progress holding the grant is on the disk: a
    // crash before that redelivers it, and a failed write leaves it to be delivered at the next start.
    auto acknowledge = [this, alive = std::weak_ptr<bool>(_alive), transaction = e.TransactionId](bool ok) {
        if (!ok || !alive.lock()) return;
        if (platform::Store* store = DeviceStore()) store->Acknowledge(transaction);
    };
    if (auto* storage = Get::Service<ProgressStorageService>())
        storage->Store().ForceSaveProgress(std::move(acknowledge));
    Publish(EventShopItemPurchased{.Item = item, .LocalizedTitle = e.LocalizedTitle});
}

// Offers are refilled first, then queued deliveries are tried. They go out only if a location is
// loaded too, so this event and the location's may come in either order.
void IapItemsService::OnEventProgressLoaded(const EventProgressLoaded& e) {
    _progress = e.Progress;
    UpdateViewVars();
    FlushWaiting();
}

void IapItemsService::OnLocationLoaded(const EventLocationLoaded&) {
    _locationLoaded = true;
    FlushWaiting();
}

// Deliveries arriving from now on queue until the next location is loaded.
void IapItemsService::OnLocationUnloaded(const EventLocationUnloaded&) { _locationLoaded = false; }

void IapItemsService::FlushWaiting() {
    if (!_progress || !_locationLoaded) return;
    // The queue is moved to a local because OnStoreDelivery may append to _waiting again while the
    // loop runs.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (const auto& delivery : waiting) OnStoreDelivery(delivery);
}

PurchasedProduct IapItemsService::ProductRecord(const std::string& product, const std::string& transactionId) const {
    // The local store sells in US dollars at the economy file's price.
    const auto item = Item(product);
    return {.StoreId = product,
            .Price = item ? static_cast<double>(item->Price()) : 0.0,
            .IsoCurrencyCode = "USD",
            .TransactionId = transactionId};
}

void IapItemsService::OnPurchaseSuccess(const std::string& product, const std::string& purchaseToken) {
    auto* statistic = Get::Service<GameStatisticService>();
    // Besides matching the answer to the request, this makes the dereference of Item(product)
    // below valid. As LastBuyID is emptied afterwards, a second success for the same id stops
    // here.
    if (!_catalogue.contains(product) || !statistic || statistic->GeneralStatistic().LastBuyID != product) return;
    ReportPurchase(*Item(product), purchaseToken);
    if (_progress) {
        // Stored in seconds, from a clock in milliseconds. Offers keep their times in this map
        // under store ids, which is why IsReservedKey refuses this key as a store id.
        _progress->ActionEventUnixTime[kLastPurchaseDayKey] = DateTimeUtils::GetCurrentTimeInMs() / 1000;
        if (auto* storage = Get::Service<ProgressStorageService>()) storage->SaveProgress(true);
    }
    // Saved at once, or a restart would take the next delivery of this id for the one asked for.
    statistic->GeneralStatistic().LastBuyID = std::string();
    statistic->Save();
    if (auto* rating = Get::Service<AppRatingService>()) rating->PurchaseSuccess(product);
}

void IapItemsService::ReportPurchase(const IAPItemInfo& item, const std::string& purchaseToken) {
    // One record feeds both attribution and analytics, so they report the same price, currency and
    // transaction.
    const PurchasedProduct record = ProductRecord(item.StoreId(), purchaseToken);
    engine::Guarded("Shop", "the attribution purchase report failed", [&] {
        if (auto* attribution = Get::Service<AdjustEventService>())
            attribution->TrackPurchase(record, purchaseToken, item.AdjustId());
    });
    AnalyticsService::Report("the purchase report failed",
                             [&](AnalyticsEvents& e) { e.PurchaseSuccess(item, purchaseToken, record); });
    engine::Guarded("Shop", "the user-property update failed", [] {
        if (auto* analytics = Get::Service<FirebaseService>()) analytics->UpdateUserProperty();
    });
}

// Serves both a missing store and a failure the store reports. The analytics record carries an
// empty transaction id, and its price is 0 if the product is not in the catalogue.
void IapItemsService::OnPurchaseFailed(const std::string& product, const std::string& reason) {
    if (product.empty()) return;
    AnalyticsService::Report("the failed purchase report failed",
                             [&](AnalyticsEvents& e) { e.PurchaseFailed(ProductRecord(product, {})); });
    Publish(EventIapItemPurchaseFailed{.ProductId = product, .LocalizedTitle = LocalizedTitle(product), .Reason = reason});
}

}  // namespace Tessarn
