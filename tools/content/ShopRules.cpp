#include "tools/content/ShopRules.h"

#include <set>

#include "engine/core/Log.h"
#include "game/shop/catalogue/IapItemsService.h"

namespace content {

void CheckShopCatalogue(const ShopFiles& shops, const std::function<bool(const std::string&, const std::string&)>& hasText) {
    for (const auto& [path, shop] : shops) {
        std::set<std::string> seen;
        for (std::size_t i = 0; i < shop->IapsEconomy.size(); ++i) {
            const std::string& id = shop->IapsEconomy[i].StoreId;
            const std::string where = "assets/" + path + ".json: IapsEconomy[" + std::to_string(i) + "]";
            if (!Tessarn::IapItemsService::IsPlainStoreId(id)) {
                engine::Log::Error("{}: the store id \"{}\" is not plain (letters, digits, '.', '_', '-')", where, id);
                continue;
            }
            if (Tessarn::IapItemsService::IsReservedKey(id))
                engine::Log::Error("{}: the store id \"{}\" is a key the progress keeps for itself", where, id);
            if (!seen.insert(id).second) engine::Log::Error("{}: the store id \"{}\" repeats", where, id);
            if (!hasText("Shop", id + ".Title"))
                engine::Log::Error("{}: the title \"{}.Title\" is missing from the sheet Shop", where, id);
        }
    }
}

}  // namespace content
