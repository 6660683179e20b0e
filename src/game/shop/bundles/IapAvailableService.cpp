/*
 * Decides which offers are open for the player, keeping them as models in the progress's
 * ActiveIapsModel and matching them to the economy entries by store id. Game events call
 * CheckAllBundles with a trigger, which adds and publishes the offers whose conditions now hold; a
 * check on each real-time second takes out one that has to close. Ids noted as expired go to the
 * general statistic and bar those offers from opening again, and Expire also uses each of them as
 * a trigger for other offers. The entries must be loaded before the checks run, and without a
 * progress the checks do nothing.
 */
#include "game/analytics/outlets/AdjustEventService.h"
#include "game/shop/bundles/IapAvailableService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/economy/files/EconomyUtils.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/progression/cards/CardChestEvents.h"
#include "game/shop/bundles/BundleEvents.h"
#include "game/shop/catalogue/IapEvents.h"
#include "game/shop/catalogue/IapItemsService.h"
#include "game/shop/catalogue/ShopEconomy.h"
#include "game/shop/managers/PaidOfferEvents.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/ServiceBuildingsSystem.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {
namespace {

using OpenType = OpenСonditionType;
using CloseType = CloseСonditionType;

}  // namespace

// The clock is given a bare pointer to this service. The flag tells whether Init found a clock and
// added the handler at all.
IapAvailableService::~IapAvailableService() {
    if (_ticking)
        if (auto* clock = Get::Service<GameTimeService>())
            clock->OnRealTimeSecond.Remove<&IapAvailableService::OnRealSecondTick>(this);
}

void IapAvailableService::PreInit(EventVariable<int>& lockInteger) {
    (void)lockInteger;
    // The entries come before the subscription and before Init: a close check that finds no entry
    // for an open offer drops it from the progress.
    if (auto economy = EconomyUtils::GetEconomy<ShopEconomy>()) LoadEconomy(*economy);
    // Subscribed already here, so a progress loaded before Init is not missed.
    Subscribe<EventProgressLoaded>(engine::Bind<&IapAvailableService::OnProgressLoaded>(this));
}

// Replaces all entries with copies of its own. Open offers refer to them by store id only, so they
// carry over to the new entries; one whose id is gone is dropped by a later close check.
void IapAvailableService::LoadEconomy(const ShopEconomy& economy) {
    _entries.clear();
    for (const auto& entry : economy.IapsEconomy) _entries.push_back(engine::MakeShared<IapEconomyData>(entry));
}

void IapAvailableService::Init() {
    if (auto* clock = Get::Service<GameTimeService>()) {
        clock->OnRealTimeSecond.Add<&IapAvailableService::OnRealSecondTick>(this);
        _ticking = true;
    }
    // Closing goes before the opening check at the end, so offers waiting for another's expiry get
    // their turn. At most one offer closes per call: if three ran out while the game was off, the
    // other two follow on the next ticks.
    Expire(CheckCloseCondition());
    Subscribe<EventLocationProgressChanged>(engine::Bind<&IapAvailableService::OnLocationProgressTrigger>(this));
    Subscribe<EventIapItemPurchased>(engine::Bind<&IapAvailableService::OnEventIapItemPurchased>(this));
    Subscribe<EventPaidOfferPurchased>(engine::Bind<&IapAvailableService::OnOfferChanged>(this));
    Subscribe<EventCardChestBought>(engine::Bind<&IapAvailableService::OnEventPetChestOpened>(this));
    Subscribe<EventLocationTravel>(engine::Bind<&IapAvailableService::OnEventLocationTravel>(this));
    Subscribe<EventBuildingPurchased>(engine::Bind<&IapAvailableService::OnBuildingPurchased>(this));
    SubscribeOnView<EventBundleSkiped>(engine::Bind<&IapAvailableService::ExpiredOnetimeBundle>(this));
    SubscribeOnView<EventBundleShowed>(engine::Bind<&IapAvailableService::OnBundleShowed>(this));
    CheckAllBundles(OpenType::MoreTime);
}

// The progress from the load event wins over the surfing service's. Null while neither has one,
// which the methods working on the open list check for.
PlayerProgressData* IapAvailableService::Progress() const {
    if (_progress) return _progress.Get();
    if (auto* surfing = Get::Service<ProgressSurfingService>()) return surfing->Progress().Get();
    return nullptr;
}

// A snapshot for one round of checks: Now is read once, so all entries are judged at the same
// moment. It holds pointers to the entries and the statistic and should not be kept beyond the
// call. Progress and Statistic may be null.
IapConditionContext IapAvailableService::Context() const {
    IapConditionContext context;
    context.Progress = Progress();
    if (auto* statistic = Get::Service<GameStatisticService>()) context.Statistic = &statistic->GeneralStatistic();
    context.Buildings = Get::Service<ServiceBuildingsSystem>();
    context.Entries = &_entries;
    // The trusted clock: a device clock set forward must not run offers out or open timed ones.
    context.Now = NetworkTimeHelper::GetTime(false).UnixSeconds();
    auto& vars = Get::ViewVars();
    context.LocationProgress = vars.CurrentLocationProgress.Value();
    if (const auto& owned = vars.ActiveManagerOffers.Value()) context.OwnedManagers = *owned;
    return context;
}

// Exact match, the first one if an id occurs twice. An empty result means the file does not sell
// the offer.
engine::Shared<IapEconomyData> IapAvailableService::Entry(const std::string& storeId) const {
    for (const auto& entry : _entries)
        if (entry->StoreId == storeId) return entry;
    return {};
}

// Opens every entry that is active, not open yet, not expired, and whose conditions hold for this
// trigger. args carries the id the trigger is about, such as the product bought or the location
// entered, and may be left out.
void IapAvailableService::CheckAllBundles(OpenСonditionType trigger, const std::string& args) {
    PlayerProgressData* progress = Progress();
    if (!progress) return;
    const IapConditionContext context = Context();
    // The conditional yields a copy, kept alive by the reference, so the list does not change
    // during the loop. Without a statistic nothing counts as expired.
    const auto& expired = context.Statistic ? context.Statistic->BundleExpiredData : std::vector<std::string>();
    ViewCommonVars::BundleOffers opened;
    for (const auto& entry : _entries) {
        // Looks at the live list, which also holds what this same loop has just added, so an id
        // listed twice in the file opens only once.
        const bool isOpen = std::any_of(progress->ActiveIapsModel.begin(), progress->ActiveIapsModel.end(),
                                        [&](const auto& open) { return open && open->StoreId == entry->StoreId; });
        if (isOpen || !entry->IsActive) continue;
        if (std::find(expired.begin(), expired.end(), entry->StoreId) != expired.end()) continue;
        if (!IapConditionUtils::TryActivateBundle(context, *entry, trigger, args)) continue;
        // An offer whose close condition already holds would be announced and then taken away
        // again by a following check.
        if (IapConditionUtils::TryCloseBundle(context, *entry)) continue;
        // Delay conditions move the start, in minutes, and several add up: "30" starts the offer
        // 1800 seconds from now. The model joins the open list at once all the same. A parameter
        // that is no number adds nothing, and each delay is clamped before the cast, as converting
        // a double too large for the integer is undefined.
        std::int64_t start = context.Now;
        for (const auto& condition : entry->OpenСonditions)
            if (condition.OpenСonditionType == OpenType::Delay)
                if (auto minutes = IapConditionUtils::ParseNumber(condition.СonditionParam))
                    start += static_cast<std::int64_t>(std::clamp(*minutes * 60.0, -1e9, 1e9));
        auto model = engine::MakeShared<ActiveIapModel>();
        model->StoreId = entry->StoreId;
        // The start is stored in 32 bits. With Now at 1700000000 and a delay clamped to 1000000000
        // the sum of 2700000000 becomes 2147483647 instead of wrapping to a negative time.
        model->StartUnixTime = static_cast<std::int32_t>(std::clamp<std::int64_t>(start, 0, INT32_MAX));
        progress->ActiveIapsModel.push_back(model);
        opened.emplace_back(entry, model);
    }
    // One event for all, sent after the loop, so that listeners find the progress complete and
    // cannot disturb the walk over the entries.
    if (!opened.empty()) Publish(EventAddedNewBundles{.BundleModels = std::move(opened)});
}

// Takes at most one offer off the open list and returns it; the result is empty when none had to
// close. It does not note the offer as expired, since that depends on why it closed: the caller
// decides.
std::vector<engine::Shared<ActiveIapModel>> IapAvailableService::CheckCloseCondition() {
    std::vector<engine::Shared<ActiveIapModel>> closed;
    PlayerProgressData* progress = Progress();
    if (!progress) return closed;
    const IapConditionContext context = Context();
    auto& open = progress->ActiveIapsModel;
    for (auto it = open.begin(); it != open.end(); ++it) {
        // A copy of the reference, not an alias into the list: it has to outlive the erase below.
        const engine::Shared<ActiveIapModel> model = *it;
        auto entry = model && model->StoreId ? Entry(*model->StoreId) : engine::Shared<IapEconomyData>();
        if (!entry) {
            // The file no longer sells it: dropped without a word to the screens.
            open.erase(it);
            return closed;
        }
        if (!IapConditionUtils::TryCloseBundle(context, *entry)) continue;
        closed.push_back(model);
        open.erase(it);
        // The erase has invalidated the iterator, so the loop must not go on. The next offer due
        // waits for the next call.
        break;
    }
    // Listeners get their own copy of the list: one that keeps it sees it unchanged later.
    if (!closed.empty()) Publish(EventExpiredBundles{.BundleModels = closed});
    return closed;
}

// Keeps each id once. CheckAllBundles skips the ids in this list, so noting one here is what keeps
// the offer from opening again.
void IapAvailableService::AddExpired(const std::string& storeId) {
    auto* statistic = Get::Service<GameStatisticService>();
    if (!statistic) return;
    auto& expired = statistic->GeneralStatistic().BundleExpiredData;
    if (std::find(expired.begin(), expired.end(), storeId) == expired.end()) expired.push_back(storeId);
}

void IapAvailableService::Expire(const std::vector<engine::Shared<ActiveIapModel>>& closed) {
    // All are noted first: a check run between two of them would open the second again.
    for (const auto& model : closed)
        if (model && model->StoreId) AddExpired(*model->StoreId);
    // The closed id goes along as the argument, so an offer can have the end of this particular
    // one as its open condition.
    for (const auto& model : closed)
        if (model && model->StoreId) CheckAllBundles(OpenType::ExpiredBundleID, *model->StoreId);
}

void IapAvailableService::OnRealSecondTick(TimeSpan time) {
    (void)time;
    // One offer per second at most, so several that run out together close over as many ticks.
    Expire(CheckCloseCondition());
}

void IapAvailableService::RequestSave() const {
    if (auto* storage = Get::Service<ProgressStorageService>()) storage->SaveProgress(true);
}

void IapAvailableService::OnProgressLoaded(const EventProgressLoaded& e) {
    // Set first, as both calls below reach the progress through Progress().
    _progress = e.Progress;
    ExpiredShowedOneTimeBundles();
    CheckAllBundles(OpenType::MoreTime);
}

// After a load, announces as expired the one-time offers already marked as shown. The mark is set
// by OnBundleShowed and saved at once, so it is still there after a restart.
void IapAvailableService::ExpiredShowedOneTimeBundles() {
    PlayerProgressData* progress = Progress();
    if (!progress) return;
    bool any = false;
    // Walks a copy, because the listeners called inside the loop may change the open list.
    for (const auto& model : std::vector(progress->ActiveIapsModel)) {
        auto entry = model && model->StoreId ? Entry(*model->StoreId) : engine::Shared<IapEconomyData>();
        if (!entry || entry->BundleType != BundleType::OneTime || !entry->IsActive || !model->IsShowed) continue;
        Publish(EventExpiredBundles{.BundleModels = {model}});
        any = true;
    }
    // One save for the whole round, and none when nothing was announced.
    if (any) RequestSave();
}

void IapAvailableService::OnLocationProgressTrigger(const EventLocationProgressChanged&) {
    CheckAllBundles(OpenType::Progress);
}

void IapAvailableService::OnEventIapItemPurchased(const EventIapItemPurchased& e) {
    // Counted only for a delivery the store made: a record from anywhere else pays nothing, so it
    // must not open or close offers either.
    if (auto* catalogue = Get::Service<IapItemsService>(); catalogue && !catalogue->IsDelivered(e.TransactionId)) return;
    auto* statistic = Get::Service<GameStatisticService>();
    if (!statistic) return;
    auto& data = statistic->GeneralStatistic();
    // Must be asked before the count below is raised: an empty map is what tells the player's
    // first purchase.
    if (data.IapPurchaseData.empty())
        if (auto* attribution = Get::Service<AdjustEventService>()) attribution->FirstTimePurchase(e.ProductId);
    // A product not bought before starts at 0, so its first purchase gives 1. The counts are
    // raised and saved before the checks below, whose conditions see them through the context's
    // statistic.
    ++data.IapPurchaseData[e.ProductId];
    data.EventsPurchases.push_back(e.ProductId);
    statistic->Save();

    CheckAllBundles(OpenType::PurchasedIap, e.ProductId);
    CheckAllBundles(OpenType::Payer, e.ProductId);
    if (auto entry = Entry(e.ProductId); entry && entry->BundleType == BundleType::Gem)
        CheckAllBundles(OpenType::GemBoughtCount, e.ProductId);

    // An offer bought out is closed without expiring, so it may open again once its close
    // conditions let go; one whose time had run out stays expired all the same.
    const IapConditionContext context = Context();
    // Collected before the close check, which takes the offer off the list. Offers are compared by
    // model afterwards, so the same object has to be found in both lists.
    std::vector<engine::Shared<ActiveIapModel>> timedOut;
    PlayerProgressData* progress = Progress();
    if (progress)
        for (const auto& model : progress->ActiveIapsModel)
            if (auto entry = model && model->StoreId ? Entry(*model->StoreId) : engine::Shared<IapEconomyData>())
                if (IapConditionUtils::ClosingCondition(context, *entry) == CloseType::Time) timedOut.push_back(model);
    // The id is read without a test because a returned model was matched to an entry by that id.
    for (const auto& model : CheckCloseCondition())
        if (std::find(timedOut.begin(), timedOut.end(), model) != timedOut.end()) AddExpired(*model->StoreId);
}

void IapAvailableService::OnOfferChanged(const EventPaidOfferPurchased&) { CheckAllBundles(OpenType::ManagerBought); }

// Counts a bought chest under "Chest" plus the name of its rarity. The count goes up before the
// check, so the conditions already include this chest.
void IapAvailableService::OnEventPetChestOpened(const EventCardChestBought& e) {
    if (auto* statistic = Get::Service<GameStatisticService>())
        ++statistic->GeneralStatistic().ChestPurchaseData["Chest" + engine::EnumName(e.ChestRarity)];
    CheckAllBundles(OpenType::TriggerChest);
}

// One journey is two triggers, both carrying the destination, since an offer may wait for either.
void IapAvailableService::OnEventLocationTravel(const EventLocationTravel& e) {
    CheckAllBundles(OpenType::OpenNewLocation, e.ToLocationId);
    CheckAllBundles(OpenType::FirstEventLocationEnter, e.ToLocationId);
}

void IapAvailableService::OnBuildingPurchased(const EventBuildingPurchased&) {
    CheckAllBundles(OpenType::PurchasedService);
}

// The model in the event is only tested for being there: all open one-time offers that are active
// in the file are closed, not just the skipped one. Offers without an entry or of another type
// stay.
void IapAvailableService::ExpiredOnetimeBundle(const EventBundleSkiped& e) {
    PlayerProgressData* progress = Progress();
    if (!progress || !e.BundleModel) return;
    std::vector<engine::Shared<ActiveIapModel>> oneTime;
    auto& open = progress->ActiveIapsModel;
    for (auto it = open.begin(); it != open.end();) {
        auto entry = *it && (*it)->StoreId ? Entry(*(*it)->StoreId) : engine::Shared<IapEconomyData>();
        if (entry && entry->BundleType == BundleType::OneTime && entry->IsActive) {
            oneTime.push_back(*it);
            // erase returns the next element, so the iterator advances by itself only when nothing
            // was removed.
            it = open.erase(it);
        } else {
            ++it;
        }
    }
    if (oneTime.empty()) return;
    // Sent when the offers are already off the list. Expire then notes them and may open others,
    // and the save comes last so that it includes those.
    Publish(EventExpiredBundles{.BundleModels = oneTime});
    Expire(oneTime);
    RequestSave();
}

// The flag is what ExpiredShowedOneTimeBundles looks for after the next load. Without the
// immediate save, a game closed now would treat the offer as not yet shown.
void IapAvailableService::OnBundleShowed(const EventBundleShowed& e) {
    if (!e.BundleModel) return;
    e.BundleModel->IsShowed = true;
    RequestSave();
}

}  // namespace Tessarn
