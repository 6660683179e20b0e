/*
 * Works out which bundle offers the views list and which are pushed at the player in the
 * new-bundles window. Both start from the open offers in the player's progress, joined by store id
 * to the catalogue entries loaded in PreInit; an offer without an entry is left out. Start times
 * wait in a session list, and a clock tick that finds one passed calls ShowBundles. That merges
 * the due offers into one lasting queue and refreshes the window or requests it. While
 * _isShowLocked is set nothing is pushed, but the listed offers are still kept up to date.
 */
#include "game/shop/bundles/BundleViewService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/assembly/SettingsLinker.h"
#include "game/device/config/GameConfigService.h"
#include "game/economy/files/EconomyUtils.h"
#include "game/economy/offline/EventOfflineIncome.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/shop/bundles/IapConditionUtils.h"
#include "game/shop/bundles/NewBundlesWindow.h"
#include "game/shop/catalogue/IapItemsService.h"
#include "game/shop/catalogue/ShopEconomy.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {
namespace {

constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
constexpr const char* kDefaultTemplate = "Bundles/Bundle_Default";
constexpr const char* kDoubleTemplate = "Bundles/Bundle_Double_Default";

bool HoldsStoreId(const ViewCommonVars::BundleOffers& offers, const NullableText& storeId) {
    return std::any_of(offers.begin(), offers.end(),
                       [&](const auto& pair) { return pair.second && pair.second->StoreId == storeId; });
}

// The pushed types differ from the listed ones: OneTime is pushed but not listed by
// GetBundlesArray, Regular and TimeLimitedNoForced are listed but not pushed, and TimeLimited is
// both.
bool Pushed(BundleType type) { return type == BundleType::TimeLimited || type == BundleType::OneTime; }

}  // namespace

// If `into` holds group G with offer A and `from` holds G with A and B, only B is added, after A
// and whatever its priority. The pair already stored for A stays as it is.
void MergeCollections(BundleCollections& into, const BundleCollections& from) {
    if (&into == &from) return;
    for (const auto& collection : from) {
        auto found = std::find_if(into.begin(), into.end(), [&](const auto& c) { return c.Key == collection.Key; });
        if (found == into.end()) {
            into.push_back(collection);
            continue;
        }
        for (const auto& pair : collection.Offers)
            if (pair.second && !HoldsStoreId(found->Offers, pair.second->StoreId)) found->Offers.push_back(pair);
    }
}

BundleViewService::~BundleViewService() {
    // The clock was given this object's pointer, so a handler left behind would be called on a
    // destroyed service. The flag records that PreInit found a clock and hooked on.
    if (_ticking)
        if (auto* clock = Get::Service<GameTimeService>())
            clock->OnGameTimeTick.Remove<&BundleViewService::OnGameTimeTick>(this);
}

void BundleViewService::PreInit(EventVariable<int>& lockInteger) {
    (void)lockInteger;
    // The catalogue comes before the subscriptions because the handlers resolve offers through it.
    // Without an economy the entries stay empty, and so do the offer lists.
    if (auto economy = EconomyUtils::GetEconomy<ShopEconomy>()) LoadEconomy(*economy);
    Subscribe<EventAddedNewBundles>(engine::Bind<&BundleViewService::OnBundleAdded>(this));
    Subscribe<EventExpiredBundles>(engine::Bind<&BundleViewService::OnBundleExpired>(this));
    Subscribe<EventProgressLoaded>(engine::Bind<&BundleViewService::RefreshByProgressLoaded>(this));
    Subscribe<EventLocationLoaded>(engine::Bind<&BundleViewService::OnLocationLoaded>(this));
    SubscribeOnView<EventUnlockBundleViewService>(engine::Bind<&BundleViewService::OnUnlock>(this));
    if (auto* clock = Get::Service<GameTimeService>()) {
        clock->OnGameTimeTick.Add<&BundleViewService::OnGameTimeTick>(this);
        _ticking = true;
    }
}

void BundleViewService::LoadEconomy(const ShopEconomy& economy) {
    _entries.clear();
    // Each entry becomes one shared object, and GetBundlesArray relies on that identity to
    // recognise a repeated offer.
    for (const auto& entry : economy.IapsEconomy)
        if (!IapItemsService::IsReservedKey(entry.StoreId)) _entries.push_back(engine::MakeShared<IapEconomyData>(entry));
}

void BundleViewService::Init() {
    if (PlayerProgressData* progress = Progress())
        for (const auto& model : progress->ActiveIapsModel)
            if (model) AddDelayPopupOpeningTime(*model);
    Get::ViewVars().Bundles.SetValue(GetBundlesArray());
}

PlayerProgressData* BundleViewService::Progress() const {
    // The progress from the load event wins; before that event the surfing service is asked. The
    // result is borrowed and may be null, so callers check it.
    if (_progress) return _progress.Get();
    if (auto* surfing = Get::Service<ProgressSurfingService>()) return surfing->Progress().Get();
    return nullptr;
}

std::int64_t BundleViewService::Now() const { return NetworkTimeHelper::GetTime(false).UnixSeconds(); }

engine::Shared<IapEconomyData> BundleViewService::Entry(const std::string& storeId) const {
    for (const auto& entry : _entries)
        if (entry->StoreId == storeId) return entry;
    return {};
}

const engine::Shared<BundleCollections>& BundleViewService::PushQueue() {
    // Made on first use and the same list afterwards, so offers from successive pushes gather in
    // it.
    if (!_pushQueue) _pushQueue = engine::MakeShared<BundleCollections>();
    return _pushQueue;
}

ViewCommonVars::BundleOffers BundleViewService::StartedOffers(const std::vector<BundleType>& types) const {
    ViewCommonVars::BundleOffers offers;
    PlayerProgressData* progress = Progress();
    if (!progress) return offers;
    const auto* config = Get::Service<GameConfigService>();
    const std::int64_t now = Now();
    for (const auto& model : progress->ActiveIapsModel) {
        // An offer whose start equals the current second counts as started: with a start of 1000
        // it is skipped at 999 and taken at 1000.
        if (!model || !model->StoreId || model->StartUnixTime > now) continue;
        auto entry = Entry(*model->StoreId);
        // Without a config service no offer is held back by a test.
        if (!entry || (config && config->IsStoreIdLockedByTest(entry->StoreId))) continue;
        if (std::find(types.begin(), types.end(), entry->BundleType) == types.end()) continue;
        offers.emplace_back(entry, model);
    }
    return offers;
}

engine::Shared<ViewCommonVars::BundleOffers> BundleViewService::GetBundlesArray() const {
    auto listed = engine::MakeShared<ViewCommonVars::BundleOffers>();
    for (const auto& [entry, model] : StartedOffers({BundleType::Regular, BundleType::TimeLimited, BundleType::TimeLimitedNoForced})) {
        // Two open models with the same store id resolve to the same entry object, so comparing
        // pointers is enough. The first model is kept.
        const bool known = std::any_of(listed->begin(), listed->end(), [&](const auto& pair) { return pair.first == entry; });
        if (known) {
            engine::Log::Warning("[Shop] Duplicate key {}", entry->StoreId);
            continue;
        }
        listed->emplace_back(entry, model);
    }
    return listed;
}

// Gives none when there is no progress or no offer of a pushed type, and an empty list when there
// are such offers but none is due. Callers treat both as nothing to show.
std::optional<BundleCollections> BundleViewService::GetCombinedArray() const {
    PlayerProgressData* progress = Progress();
    if (!progress) return std::nullopt;
    const auto* config = Get::Service<GameConfigService>();
    const std::int64_t now = Now();
    ViewCommonVars::BundleOffers candidates;
    for (const auto& model : progress->ActiveIapsModel) {
        if (!model || !model->StoreId) continue;
        auto entry = Entry(*model->StoreId);
        if (!entry || !Pushed(entry->BundleType) || (config && config->IsStoreIdLockedByTest(entry->StoreId)))
            continue;
        candidates.emplace_back(entry, model);
    }
    if (candidates.empty()) return std::nullopt;
    ViewCommonVars::BundleOffers staying;
    for (const auto& [entry, model] : candidates) {
        const auto pushed = progress->ActionEventUnixTime.find(entry->StoreId);
        const bool hasPushTime = pushed != progress->ActionEventUnixTime.end();
        // An offer pushed at 1000 is due again from 87401, one second past a full day. Without a
        // recorded push time this stays false.
        const bool dayAfterPush = hasPushTime && pushed->second + kDaySeconds < now;
        // An offer not shown yet is due as soon as its start comes. A shown one needs a day since
        // its push, and since ShowBundles records push times for TimeLimited only, a shown OneTime
        // offer without one is not pushed again.
        const bool stays = model->IsShowed ? dayAfterPush : (now >= model->StartUnixTime || dayAfterPush);
        if (!stays) continue;
        // When a test pairs this offer with an older store id, and that older offer is open and
        // was already shown, this one is held back so the player is not pushed both.
        if (const StoreIdsConfigData* test = config ? config->GetStoreIdsConfig(entry->StoreId) : nullptr) {
            const bool oldShown = std::any_of(
                progress->ActiveIapsModel.begin(), progress->ActiveIapsModel.end(),
                [&](const auto& open) { return open && open->StoreId == test->OldStoreId && open->IsShowed; });
            if (oldShown) continue;
        }
        staying.emplace_back(entry, model);
    }
    return Group(staying);
}

// Lone offers come first in their opening order, then the groups in the order their first member
// opened. Offers A, B in group G, and C give A, C, G.
BundleCollections BundleViewService::Group(const ViewCommonVars::BundleOffers& offers) {
    BundleCollections lone;
    BundleCollections groups;
    for (const auto& [entry, model] : offers) {
        if (const std::string* group = IapConditionUtils::Param(*entry, OpenСonditionType::BundleGroupViewId)) {
            auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& c) { return c.Key == *group; });
            // The iterator is taken from insert because growing the vector may invalidate the old
            // one.
            if (found == groups.end()) found = groups.insert(groups.end(), BundleCollection{.Key = *group});
            found->Offers.emplace_back(entry, model);
        } else {
            lone.push_back({.Key = entry->StoreId, .Offers = {{entry, model}}});
        }
    }
    for (auto& group : groups) {
        // Ascending and stable: equal priorities keep the order the offers opened in.
        std::stable_sort(group.Offers.begin(), group.Offers.end(), [](const auto& a, const auto& b) {
            // Lower numbers come first: priorities 2, 1, 1 end up as 1, 1, 2.
            return IapConditionUtils::Priority(*a.first) < IapConditionUtils::Priority(*b.first);
        });
        lone.push_back(std::move(group));
    }
    return lone;
}

BundleCollections BundleViewService::GetCollections(const std::vector<BundleType>& types) const {
    return Group(StartedOffers(types));
}

// True means a visible window took the new collections. False tells ShowBundles that it has to
// request the window instead.
bool BundleViewService::RefreshShownWindow(const BundleCollections& collections) {
    auto* manager = PopupSystem::PopupManager::Instance();
    if (!manager || !manager->IsPopupShowed(PopupSystem::PopupType::NewBundlesWindow)) return false;
    auto* window = dynamic_cast<NewBundlesWindow*>(manager->FindMade(PopupSystem::PopupType::NewBundlesWindow));
    if (!window) return false;
    window->Refresh(collections);
    return true;
}

void BundleViewService::ShowBundles() {
    // A push refused here is not lost: the due offers are worked out from the progress on each
    // call, and OnUnlock calls again.
    if (_isShowLocked) return;
    auto combined = GetCombinedArray();
    if (!combined || combined->empty()) return;
    const auto& queue = PushQueue();
    // Merged before the window is touched, so an open window gets the earlier offers of the queue
    // along with the new ones.
    MergeCollections(*queue, *combined);
    if (!RefreshShownWindow(*queue))
        if (auto* popups = Get::Service<PopupQueueService>())
            popups->RequestPopupShow(PopupSystem::PopupType::NewBundlesWindow, NewBundleArgs{.Data = queue}, {}, 4);
    if (PlayerProgressData* progress = Progress()) {
        const std::int64_t now = Now();
        // Starts the one-day wait that GetCombinedArray checks. It covers the whole queue, so a
        // time-limited offer from an earlier push gets a new time as well.
        for (const auto& collection : *queue)
            for (const auto& [entry, model] : collection.Offers)
                if (entry && entry->BundleType == BundleType::TimeLimited)
                    progress->ActionEventUnixTime[entry->StoreId] = now;
    }
    Publish(EventBundlesUpdated{});
}

void BundleViewService::AddDelayPopupOpeningTime(const ActiveIapModel& model) {
    auto* statistic = Get::Service<GameStatisticService>();
    if (!statistic || model.IsShowed || !model.StoreId) return;
    // try_emplace keeps a start time already noted for the store id, so adding the same offer
    // twice does not move its moment.
    statistic->SessionStatistic().BundleDelayArray.try_emplace(*model.StoreId, model.StartUnixTime);
}

void BundleViewService::UpdateDelayArray() {
    auto* statistic = Get::Service<GameStatisticService>();
    if (!statistic) return;
    auto& delays = statistic->SessionStatistic().BundleDelayArray;
    const std::int64_t now = Now();
    for (auto it = delays.begin(); it != delays.end(); ++it) {
        // The start must be strictly in the past: a time of 100 is taken at 101, not at 100.
        if (it->second >= now) continue;
        // The loop has to end after the erase, which may invalidate its iterator. One call handles
        // one passed entry, so three of them take three calls, though ShowBundles gathers the due
        // offers each time.
        delays.erase(it);
        ShowBundles();
        return;
    }
}

void BundleViewService::OnGameTimeTick(TimeSpan, float) { UpdateDelayArray(); }

std::string BundleViewService::CreateBundleContainer(const std::string& key, std::size_t dataAmount) const {
    if (key.empty()) return {};
    if (const SettingsLinker* settings = Get::Settings())
        if (auto found = settings->BundleSettings.IAPBundleTemplateDictionary.GetIAPBundleTemplate(key)) return *found;
    // Reached when the settings have no template for the key. One offer gets the single template;
    // any other amount, zero included, gets the double one.
    return dataAmount == 1 ? kDefaultTemplate : kDoubleTemplate;
}

void BundleViewService::OnBundleAdded(const EventAddedNewBundles& e) {
    if (e.BundleModels.empty()) return;
    for (const auto& [entry, model] : e.BundleModels)
        if (entry && model && Pushed(entry->BundleType)) AddDelayPopupOpeningTime(*model);
    Publish(EventBundlesUpdated{});
    // Runs after the start times are noted, so an offer whose start has already passed can be
    // pushed now instead of at the next tick.
    UpdateDelayArray();
    Get::ViewVars().Bundles.SetValue(GetBundlesArray());
    for (const auto& [entry, model] : e.BundleModels)
        if (entry) engine::Log::Info("[Shop] BundleAdded: {}", entry->StoreId);
}

void BundleViewService::OnBundleExpired(const EventExpiredBundles& e) {
    if (e.BundleModels.empty()) return;
    // The views hear which offers closed before the listed value is replaced.
    PublishOnView(e);
    Publish(EventBundlesUpdated{});
    Get::ViewVars().Bundles.SetValue(GetBundlesArray());
}

void BundleViewService::RefreshByProgressLoaded(const EventProgressLoaded& e) {
    // Stored first, because GetBundlesArray and GetCombinedArray read the offers through Progress.
    _progress = e.Progress;
    Get::ViewVars().Bundles.SetValue(GetBundlesArray());
    if (_isShowLocked) return;
    auto combined = GetCombinedArray();
    if (!combined || combined->empty()) return;
    // Updates a window that is already visible but does not request one; that is left to the tick
    // and the unlock. It passes the freshly computed offers, not the push queue.
    RefreshShownWindow(*combined);
    Publish(EventBundlesUpdated{});
}

// The list itself is not worked out again on a location change; only its event is forced.
void BundleViewService::OnLocationLoaded(const EventLocationLoaded&) { Get::ViewVars().Bundles.ForceEvent(); }

void BundleViewService::OnUnlock(const EventUnlockBundleViewService&) {
    // Cleared first, since ShowBundles returns at once while the lock is set.
    _isShowLocked = false;
    ShowBundles();
}

}  // namespace Tessarn
