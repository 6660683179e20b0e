/*
 * Enters the shop's services into the game's service table, each by its type, a name and a number
 * that rises down the list.
 */
#include "game/shop/ShopServices.h"

#include "game/framework/services/ServiceRegistration.h"
#include "game/shop/bundles/BundleViewService.h"
#include "game/shop/bundles/IapAvailableService.h"
#include "game/shop/catalogue/IapItemsService.h"
#include "game/shop/catalogue/UIIapItemPurchaseHandler.h"
#include "game/shop/daily/DailyBonusService.h"
#include "game/shop/daily/DailyIncomeBoostService.h"
#include "game/shop/daily/ShopFreeItemsService.h"
#include "game/shop/managers/PaidOfferService.h"
#include "game/shop/redirect/RedirectionService.h"
#include "game/shop/window/ShopService.h"

namespace Tessarn {

// The names are written by hand, so renaming a class leaves its string as it was, and both halves
// of the line have to be looked at.
void RegisterShopServices(ServiceTable& table) {
    table.Add<DailyIncomeBoostService>("DailyIncomeBoostService", 280);
    table.Add<ShopService>("ShopService", 290);
    table.Add<PaidOfferService>("PaidOfferService", 800);
    table.Add<RedirectionService>("RedirectionService", 970);
    table.Add<DailyBonusService>("DailyBonusService", 1060);
    table.Add<BundleViewService>("BundleViewService", 1070);
    table.Add<IapAvailableService>("IapAvailableService", 1080);
    table.Add<IapItemsService>("IapItemsService", 1090);
    table.Add<UIIapItemPurchaseHandler>("UIIapItemPurchaseHandler", 1110);
    // This entry alone passes options; the others leave Priority at the table's default.
    table.Add<ShopFreeItemsService>("ShopFreeItemsService", 1220, {.Priority = -200});
}

}  // namespace Tessarn
