#include "tools/content/ShopRules.h"

#include <set>

#include "engine/core/Enum.h"
#include "game/economy/rewards/RewardEntities.h"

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
            const std::string& promotion = shop->IapsEconomy[i].PromotionText;
            if (!promotion.empty() && !hasText("Shop", promotion))
                engine::Log::Error("{}: the promotion text \"{}\" is missing from the sheet Shop", where, promotion);
        }
        CheckManagerOffers(path, *shop);
    }
}

// The shop's manager cards and the currency redirect find an offer by the entry that grants it:
// each of the nine is sold by one manager entry, and a manager entry grants exactly one offer.
void CheckManagerOffers(const std::string& path, const Tessarn::ShopEconomy& shop) {
    std::map<Tessarn::ManagerOfferType, int> sold;
    for (std::size_t i = 0; i < shop.IapsEconomy.size(); ++i) {
        const auto& entry = shop.IapsEconomy[i];
        if (entry.BundleType != Tessarn::BundleType::Manager) continue;
        const std::string where = "assets/" + path + ".json: IapsEconomy[" + std::to_string(i) + "]";
        const auto& managers = entry.Reward.ManagerRewards;
        if (managers.size() != 1 || !managers.front()) {
            engine::Log::Error("{}: the manager entry \"{}\" grants {} manager offers, not one", where, entry.StoreId,
                               managers.size());
            continue;
        }
        ++sold[managers.front()->Offer];
    }
    for (const auto& member : engine::EnumOf<Tessarn::ManagerOfferType>().Members) {
        const auto offer = static_cast<Tessarn::ManagerOfferType>(member.second);
        const int count = sold.contains(offer) ? sold[offer] : 0;
        if (count != 1)
            engine::Log::Error("assets/{}.json: the manager offer {} is sold by {} manager entries, not one", path,
                               member.first, count);
    }
}

}  // namespace content
