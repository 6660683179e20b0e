/*
 * Keeps the bought manager offers in step between the saved progress, which is the source, and two
 * observable lists of the view state, which are copies made from it. Progress loads, view requests
 * and new purchases all end in the same rebuild, UpdateManagers. IsManagerBought and the carousel
 * list read the progress directly, while GetManagerSumBonus reads the view copy, so a sum is as
 * fresh as the last rebuild. The static helpers tie an offer to its catalogue store id and to the
 * offers now open.
 */
#include "game/shop/managers/PaidOfferService.h"

#include <algorithm>

#include "game/economy/files/GlobalEconomy.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/device/config/GameConfigService.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/shop/catalogue/IAPItemInfo.h"
#include "game/shop/catalogue/IapItemsService.h"
#include "game/shop/managers/PaidOfferEvents.h"

namespace Tessarn {

namespace {

// Sets the order of the carousel list. A bonus type left out of this array would never be
// advertised.
constexpr ManagerOfferBonusType kBonusTypes[] = {ManagerOfferBonusType::AdsOff, ManagerOfferBonusType::SafeExpander,
                                                 ManagerOfferBonusType::IncomeBooster,
                                                 ManagerOfferBonusType::ExtraConstruction,
                                                 ManagerOfferBonusType::ExtraResearch};

bool Holds(const std::vector<ManagerOfferType>& list, ManagerOfferType offer) {
    return std::find(list.begin(), list.end(), offer) != list.end();
}

// Clears the list, refills it and tells its listeners even when nothing changed.
void Refill(ObservableList<ManagerOfferType>& list, const std::vector<ManagerOfferType>& items) {
    if (!list.Value()) list.SetValue(engine::MakeShared<std::vector<ManagerOfferType>>());
    *list.Value() = items;
    // The vector is rewritten behind an unchanged pointer, so the event has to be raised by hand.
    list.ForceEvent();
}

}  // namespace

void PaidOfferService::Init() {
    Service::Init();
    _progressStorage = Get::Service<ProgressStorageService>();
    Subscribe<EventPaidOfferPurchased>(engine::Bind<&PaidOfferService::OnPurchased>(this));
    Subscribe<EventProgressLoaded>(engine::Bind<&PaidOfferService::OnProgressLoaded>(this));
    SubscribeOnView<EventUpdatePaidManagers>(engine::Bind<&PaidOfferService::OnUpdateRequested>(this));
    // Fills both lists without waiting for an event. If no progress is there yet, the owned list
    // is empty and the carousel gets the first offer of each bonus type, until EventProgressLoaded
    // brings the rebuild.
    UpdateManagers();
}

// Null means there is no storage or no progress, which the callers treat as nothing owned. The
// pointer leads into the progress data itself, so use it at once and don't keep it.
const std::vector<ManagerOfferType>* PaidOfferService::Owned() const {
    const auto* storage = _progressStorage.TryGet();
    const PlayerProgressData* progress = storage ? storage->ProgressData().TryGet() : nullptr;
    return progress ? &progress->Managers : nullptr;
}

bool PaidOfferService::IsManagerBought(ManagerOfferType offer) const {
    const auto* owned = Owned();
    return owned && Holds(*owned, offer);
}

// Adds the matching rows and does not compound them: owned offers with rows of 0.25 and 0.5 for
// the type give 0.75. Also 0 when the economy or the owned list is not there.
float PaidOfferService::GetManagerSumBonus(ManagerOfferBonusType type) const {
    const engine::Shared<GlobalEconomy> economy = Get::GlobalEconomy();
    const auto& active = Get::ViewVars().ActiveManagerOffers.Value();
    if (!economy || !active) return 0;
    float sum = 0;
    for (const ManagerOfferBonusData& row : economy->ManagerBonuses)
        if (row.ManagerOfferBonusType == type && Holds(*active, row.ManagerOfferType)) sum += row.BonusValue;
    return sum;
}

// The order inside each list matters, because the carousel advertises the first entry the player
// does not own.
std::vector<ManagerOfferType> PaidOfferService::GetManagersListForBonus(ManagerOfferBonusType type) {
    using enum ManagerOfferType;
    switch (type) {
        case ManagerOfferBonusType::AdsOff: return {AdsOff};
        case ManagerOfferBonusType::SafeExpander: return {SafeExpander_1, SafeExpander_2, SafeExpander_3};
        case ManagerOfferBonusType::IncomeBooster: return {IncomeBooster_1, IncomeBooster_2, IncomeBooster_3};
        case ManagerOfferBonusType::ExtraConstruction: return {ExtraConstruction};
        case ManagerOfferBonusType::ExtraResearch: return {ExtraResearch};
    }
    return {};
}

// The break leaves only the inner loop, so each bonus type gives at most one offer. With
// SafeExpander_1 owned it gives SafeExpander_2; with all three owned it gives none.
std::vector<ManagerOfferType> PaidOfferService::GetManagersListForCarousel() const {
    std::vector<ManagerOfferType> result;
    for (ManagerOfferBonusType type : kBonusTypes)
        for (ManagerOfferType offer : GetManagersListForBonus(type))
            if (!IsManagerBought(offer)) {
                result.push_back(offer);
                break;
            }
    return result;
}

// The owned list is refilled first. MarketingButtonGroup reads both lists when the carousel list
// raises its event, so by then the owned one must be up to date.
void PaidOfferService::UpdateManagers() {
    auto& vars = Get::ViewVars();
    const auto* owned = Owned();
    Refill(vars.ActiveManagerOffers, owned ? *owned : std::vector<ManagerOfferType>{});
    Refill(vars.CarouselManagerOffers, GetManagersListForCarousel());
}

void PaidOfferService::OnPurchased(const EventPaidOfferPurchased& e) {
    auto* storage = _progressStorage.TryGet();
    PlayerProgressData* progress = storage ? storage->ProgressData().TryGet() : nullptr;
    // A repeated event for an owned offer stops here, so the saved list holds no duplicate and
    // nothing is saved twice.
    if (!progress || Holds(progress->Managers, e.Offer)) return;
    progress->Managers.push_back(e.Offer);
    storage->SaveProgress(true);
    auto& active = Get::ViewVars().ActiveManagerOffers;
    if (!active.Value()) active.SetValue(engine::MakeShared<std::vector<ManagerOfferType>>());
    active.Value()->push_back(e.Offer);
    active.ForceEvent();
    // Copies the owned list from the progress again, so its listeners hear of one purchase twice
    // and must bear repeats. This call is also what moves the carousel on, for example from
    // IncomeBooster_1 to IncomeBooster_2.
    UpdateManagers();
}

// Finds the item by what it grants: the cast yields null for a reward of another kind, and the
// search goes on.
std::string PaidOfferService::StoreIdOf(ManagerOfferType offer) {
    const auto* items = Get::Service<IapItemsService>();
    if (!items) return {};
    for (const auto& [storeId, item] : items->Catalogue()) {
        if (!item || !item->Entry) continue;
        for (const auto& reward : item->RewardArray().GetArray())
            if (const auto* manager = dynamic_cast<const ManagerRewardEntity*>(reward.Get()); manager && manager->Offer == offer)
                return storeId;
    }
    return {};
}

bool PaidOfferService::IsStoreIdOpen(const std::string& storeId) {
    // StoreIdOf gives an empty id for an offer nothing sells; such an offer must not count as
    // open.
    if (storeId.empty()) return false;
    const auto* storage = Get::Service<ProgressStorageService>();
    const PlayerProgressData* progress = storage ? storage->ProgressData().TryGet() : nullptr;
    if (!progress) return false;
    return std::any_of(progress->ActiveIapsModel.begin(), progress->ActiveIapsModel.end(),
                       [&](const auto& open) { return open && open->StoreId && *open->StoreId == storeId; });
}

// The same rule as the shop's card: an owned offer always shows; one not owned shows while open.
bool PaidOfferService::IsManagerOnSale(ManagerOfferType offer) const {
    if (IsManagerBought(offer)) return true;
    std::string storeId = StoreIdOf(offer);
    // The card in ShopManagerView passes its id through the same validation before the same open
    // check, so both must keep doing so to give the same answer.
    if (const auto* config = Get::Service<GameConfigService>(); config && !storeId.empty())
        storeId = config->ValidateStoreId(storeId);
    return IsStoreIdOpen(storeId);
}

}  // namespace Tessarn
