#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

struct IAPItemInfo;

/// A screen asks to buy a real-money item (view bus).
struct EventRequestPurchaseIapItem : EventBase {
    std::string ItemId;
    /// Runs after a successful purchase; never after a failure.
    std::function<void()> AdditionalAction;
};

/// A purchase is handed to the store (service bus).
struct EventIapItemPurchaseInitiated : EventBase {
    std::string ProductId;
};

/// The store completed a purchase (service bus). Only the catalogue's store adapter grants it, and
/// only for the transaction it delivered: publishing this record grants nothing.
struct EventIapItemPurchased : EventBase {
    std::string ProductId;
    std::string LocalizedTitle;
    std::string TransactionId;
};

/// The store reported a failed purchase (service bus).
struct EventIapItemPurchaseFailed : EventBase {
    std::string ProductId;
    std::string LocalizedTitle;
    /// The store's name of the reason ("UserCancelled").
    std::string Reason;
    std::string TransactionId;
};

/// A completed purchase's rewards are in the inventory (service bus).
struct EventShopItemPurchased : EventBase {
    engine::Shared<IAPItemInfo> Item;
    std::string LocalizedTitle;
};

}  // namespace Tessarn
