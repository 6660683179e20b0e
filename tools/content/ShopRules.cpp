/*
 * Checks the shop economy files in two independent passes and logs each fault with its file.
 * CheckShopCatalogue covers store ids and sheet texts and then calls CheckManagerOffers for the
 * same file, which counts how often each manager offer is sold. CheckBundleOffers covers ids,
 * condition parameters and time-limited offers, and counts the offers of each view group while it
 * walks the entries. Only after the last entry can it compare those counts with the slots in the
 * view templates, which it reads from disk. Uniqueness and counts are kept per file, so two shops
 * may sell the same thing.
 */
#include "tools/content/ShopRules.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/shop/bundles/IapConditionUtils.h"
#include "game/shop/catalogue/IapItemsService.h"

namespace content {

void CheckShopCatalogue(const ShopFiles& shops, const std::function<bool(const std::string&, const std::string&)>& hasText) {
    for (const auto& [path, shop] : shops) {
        // Declared inside the loop so that a store id repeats only within one file; the same id in
        // two shop files is no fault.
        std::set<std::string> seen;
        for (std::size_t i = 0; i < shop->IapsEconomy.size(); ++i) {
            const std::string& id = shop->IapsEconomy[i].StoreId;
            const std::string where = "assets/" + path + ".json: IapsEconomy[" + std::to_string(i) + "]";
            if (!Tessarn::IapItemsService::IsPlainStoreId(id)) {
                engine::Log::Error("{}: the store id \"{}\" is not plain (letters, digits, '.', '_', '-')", where, id);
                // The later checks build on the id, the title key among them, so an entry with a
                // malformed id gets this one fault and its promotion text isn't looked up either.
                continue;
            }
            if (Tessarn::IapItemsService::IsReservedKey(id))
                engine::Log::Error("{}: the store id \"{}\" is a key the progress keeps for itself", where, id);
            // The insert fails when the id is already there, so the first use passes and every
            // later one is reported.
            if (!seen.insert(id).second) engine::Log::Error("{}: the store id \"{}\" repeats", where, id);
            if (!hasText("Shop", id + ".Title"))
                engine::Log::Error("{}: the title \"{}.Title\" is missing from the sheet Shop", where, id);
            // The promotion text is itself the key in the sheet, unlike the title, whose key is
            // built from the store id. Empty means the entry has none.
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
    // Counts well-formed manager entries per offer; an offer that was never seen has no key.
    std::map<Tessarn::ManagerOfferType, int> sold;
    for (std::size_t i = 0; i < shop.IapsEconomy.size(); ++i) {
        const auto& entry = shop.IapsEconomy[i];
        if (entry.BundleType != Tessarn::BundleType::Manager) continue;
        const std::string where = "assets/" + path + ".json: IapsEconomy[" + std::to_string(i) + "]";
        const auto& managers = entry.Reward.ManagerRewards;
        if (managers.size() != 1 || !managers.front()) {
            engine::Log::Error("{}: the manager entry \"{}\" grants {} manager offers, not one", where, entry.StoreId,
                               managers.size());
            // A malformed entry isn't counted, so the offer it was meant to sell may also be
            // reported below as sold 0 times.
            continue;
        }
        ++sold[managers.front()->Offer];
    }
    // Walks the enum and not the counts, because an offer that no entry sells is absent from the
    // map and would go unnoticed. A new enum member therefore needs a manager entry in every shop
    // file.
    for (const auto& member : engine::EnumOf<Tessarn::ManagerOfferType>().Members) {
        const auto offer = static_cast<Tessarn::ManagerOfferType>(member.second);
        const int count = sold.contains(offer) ? sold[offer] : 0;
        if (count != 1)
            engine::Log::Error("assets/{}.json: the manager offer {} is sold by {} manager entries, not one", path,
                               member.first, count);
    }
}

namespace {

using Tessarn::CloseСonditionType;
using Tessarn::IapConditionUtils;
using Tessarn::OpenСonditionType;

// Open conditions whose parameter must parse as a number. No kind is in both this list and the
// next one, and kinds in neither have their parameter left unchecked.
bool NeedsNumber(OpenСonditionType kind) {
    return kind == OpenСonditionType::MoreTime || kind == OpenСonditionType::LessTime ||
           kind == OpenСonditionType::Delay;
}

// Open conditions whose parameter must parse as a whole number, so a kind added here gets the
// stricter parser and the matching wording in the fault.
bool NeedsWhole(OpenСonditionType kind) {
    return kind == OpenСonditionType::Payer || kind == OpenСonditionType::GemBoughtCount ||
           kind == OpenСonditionType::BundleGroupPriority;
}

/// The slots of a bundle view template; none when it cannot be read.
std::optional<std::size_t> TemplateSlots(const std::string& assetsRoot, const std::string& path) {
    std::ifstream in(assetsRoot + "/" + path + ".json");
    if (!in) return std::nullopt;
    // With exceptions turned off, malformed JSON yields a discarded value, which is not an object
    // and so ends in the same empty result as a missing file.
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object() || !doc.contains("components")) return std::nullopt;
    // The first component with a BundleParams array decides; its length is the number of slots. An
    // empty array gives 0, which differs from no result: the caller then reports too few slots,
    // not a view without any.
    for (const auto& [name, component] : doc["components"].items())
        if (component.is_object() && component.contains("BundleParams") && component["BundleParams"].is_array())
            return component["BundleParams"].size();
    return std::nullopt;
}

}  // namespace

// Settings may be null: the HUD icon check is then skipped and each group falls back to a default
// view. Views are looked up under assetsRoot.
void CheckBundleOffers(const ShopFiles& shops, const Tessarn::BundleSettings* settings, const std::string& assetsRoot) {
    for (const auto& [path, shop] : shops) {
        std::set<std::int32_t> ids;
        // Number of offers per group view id, filled by the open conditions below and read after
        // the entry loop.
        std::map<std::string, std::size_t> groups;
        for (std::size_t i = 0; i < shop->IapsEconomy.size(); ++i) {
            const Tessarn::IapEconomyData& entry = shop->IapsEconomy[i];
            const std::string where = "assets/" + path + ".json: IapsEconomy[" + std::to_string(i) + "] \"" +
                                      entry.StoreId + "\"";
            if (!ids.insert(entry.Id).second) engine::Log::Error("{}: the Id {} repeats", where, entry.Id);
            for (std::size_t c = 0; c < entry.OpenСonditions.size(); ++c) {
                const auto& condition = entry.OpenСonditions[c];
                const auto kind = condition.OpenСonditionType;
                const std::string& param = condition.СonditionParam;
                // Each parser is tried only for the kinds that need it, so a kind such as
                // BundleGroupViewId may carry free text.
                if ((NeedsNumber(kind) && !IapConditionUtils::ParseNumber(param)) ||
                    (NeedsWhole(kind) && !IapConditionUtils::ParseWhole(param)))
                    engine::Log::Error("{}: OpenСonditions[{}] {}: the parameter \"{}\" is not a {}", where, c,
                                       engine::EnumName(kind), param, NeedsWhole(kind) ? "whole number" : "number");
                // Counts conditions, so an entry adds one for each BundleGroupViewId condition it
                // holds.
                if (kind == OpenСonditionType::BundleGroupViewId) ++groups[param];
            }
            // Close conditions follow the same scheme with one kind each: Time takes a number,
            // BundlePurchaseCount a whole number.
            for (std::size_t c = 0; c < entry.CloseСonditions.size(); ++c) {
                const auto& condition = entry.CloseСonditions[c];
                const bool number = condition.CloseСonditionType == CloseСonditionType::Time;
                const bool whole = condition.CloseСonditionType == CloseСonditionType::BundlePurchaseCount;
                if ((number && !IapConditionUtils::ParseNumber(condition.СonditionParam)) ||
                    (whole && !IapConditionUtils::ParseWhole(condition.СonditionParam)))
                    engine::Log::Error("{}: CloseСonditions[{}] {}: the parameter \"{}\" is not a {}", where, c,
                                       engine::EnumName(condition.CloseСonditionType), condition.СonditionParam,
                                       whole ? "whole number" : "number");
            }
            // Both time-limited kinds are held to the same two rules: a duration that can be read
            // from the entry and a HUD icon.
            const bool timed = entry.BundleType == Tessarn::BundleType::TimeLimited ||
                               entry.BundleType == Tessarn::BundleType::TimeLimitedNoForced;
            if (timed && !IapConditionUtils::DurationSeconds(entry))
                engine::Log::Error("{}: a time-limited offer needs a Time close condition", where);
            if (timed && settings) {
                // Icons are matched by store id, and a pair with an empty icon counts as missing.
                const bool hasIcon = std::any_of(
                    settings->BundleHudButtonIconsList.Pairs.begin(), settings->BundleHudButtonIconsList.Pairs.end(),
                    [&](const auto& pair) { return pair.Type == entry.StoreId && !pair.Icon.empty(); });
                if (!hasIcon) engine::Log::Error("{}: a time-limited offer needs a HUD icon in BundleSettings", where);
            }
        }
        for (const auto& [group, members] : groups) {
            const auto templ = settings ? settings->IAPBundleTemplateDictionary.GetIAPBundleTemplate(group) : std::nullopt;
            // A template set for the group wins. Without one, a single offer uses the default view
            // and two or more use the double view, so a group of 3 passes only if that view has at
            // least 3 slots.
            const std::string view = templ ? *templ : members == 1 ? "Bundles/Bundle_Default" : "Bundles/Bundle_Double_Default";
            // Fewer offers than slots is fine: 2 offers in a view of 3 slots pass, 4 offers fault.
            const auto slots = TemplateSlots(assetsRoot, view);
            if (!slots)
                engine::Log::Error("assets/{}.json: the group \"{}\" is shown in {}, which has no bundle slots", path,
                                   group, view);
            else if (*slots < members)
                engine::Log::Error("assets/{}.json: the group \"{}\" has {} offers but its view {} has {} slots", path,
                                   group, members, view, *slots);
        }
    }
}

}  // namespace content
