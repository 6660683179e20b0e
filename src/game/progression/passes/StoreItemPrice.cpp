/*
 * Looks up store items by store id in the open items, the catalogue service and the shop economy.
 * The three functions keep no state and treat a missing source as having no match.
 */
#include "game/progression/passes/StoreItemPrice.h"

#include "game/economy/files/EconomyUtils.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/shop/catalogue/IAPItemInfo.h"
#include "game/shop/catalogue/IapItemsService.h"
#include "game/shop/catalogue/ShopEconomy.h"

namespace Tessarn {

std::string StoreItemPriceText(const engine::Shared<IAPItemInfo>& openItem, const std::string& storeId) {
    // An open item settles the price, even when its text is empty.
    if (openItem) return openItem->LocalizePrice;
    if (const auto* catalogue = Get::Service<IapItemsService>())
        if (const auto item = catalogue->Item(storeId)) return item->LocalizePrice;
    // Reached when the catalogue service is absent or lacks the id; the first entry with the id
    // wins.
    const engine::Shared<ShopEconomy> shop = EconomyUtils::GetEconomy<ShopEconomy>();
    if (!shop) return {};
    for (const IapEconomyData& entry : shop->IapsEconomy)
        if (entry.StoreId == storeId) return IAPItemInfo::InitialPriceText(entry.Price);
    return {};
}

bool IsInCatalogue(const std::string& storeId) {
    const auto* catalogue = Get::Service<IapItemsService>();
    return catalogue && catalogue->Item(storeId);
}

engine::Shared<IAPItemInfo> FindOpenStoreItem(const std::string& storeId) {
    const auto& items = Get::ViewVars().IapItems.Value();
    if (!items) return {};
    // Null items and items without an entry are skipped before their store id is read.
    for (const auto& item : *items)
        if (item && item->Entry && item->StoreId() == storeId) return item;
    return {};
}

}  // namespace Tessarn
