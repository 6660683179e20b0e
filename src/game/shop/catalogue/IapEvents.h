#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

struct IAPItemInfo;

/// A completed purchase's rewards are in the inventory (service bus).
struct EventShopItemPurchased : EventBase {
    engine::Shared<IAPItemInfo> Item;
    std::string LocalizedTitle;
};

}  // namespace Tessarn
