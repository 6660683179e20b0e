/*
 * Turns a share of the soft coins spent in a location into the bank's content, and offers, reports
 * and pays out that content. The live amounts sit in the shared PiggyBankViewOrigin, which the HUD
 * button and the window read, while the saved PiggyBankModel keeps them between location loads.
 * Loads, spending and payouts change the amounts and then call CheckAvailability, which brings the
 * pig, the badge and the statistics in line. Buying takes two steps: a claim merely publishes a
 * purchase request, and the bank is emptied when EventPiggyBankRewarded arrives.
 */
#include "game/progression/passes/PiggyBankService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/analytics/events/AnalyticsEvents.h"
#include "game/analytics/events/AnalyticsService.h"
#include "game/device/config/GameConfigService.h"
#include "game/economy/files/EconomyUtils.h"
#include "game/economy/rewards/RewardArrayApplierService.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/presentation/badges/UINotificationService_old.h"
#include "game/presentation/hud/IngameHud.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/passes/PiggyBankButtonWidget.h"
#include "game/progression/passes/PiggyBankSceneView.h"
#include "game/progression/passes/PiggyBankViewOrigin.h"
#include "game/progression/passes/PiggyBankWindow.h"
#include "game/progression/passes/StoreItemPrice.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/shop/catalogue/IapEvents.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

using PopupSystem::PopupManager;
using PopupSystem::PopupType;

namespace {

constexpr std::int64_t kDaySeconds = 86400;
// The window drains its bar over this long while the pig breaks.
constexpr float kSuccessAnimationSeconds = 1.0f;

// The daily showing follows the trusted clock, so moving the device's clock does not bring it back.
std::int64_t TrustedNow() { return DateTimeUtils::DateTimeToUnixTime(NetworkTimeHelper::GetTime(false)); }

// Null when the storage, the progress data or the bank's record is absent; callers then work with
// an empty bank, progress 0 and no purchases. The pointer is not owned, so it is fetched anew for
// each use instead of being kept in a field.
PiggyBankModel* SavedBank(ProgressStorageService* storage) {
    PlayerProgressData* progress = storage ? storage->ProgressData().TryGet() : nullptr;
    return progress ? progress->PiggyBankModel.TryGet() : nullptr;
}

/// The number of the purchase now offered: the purchases so far and this one.
std::int32_t NextPurchaseNumber(const PiggyBankModel* saved) {
    const std::int32_t count = saved ? std::max(saved->PurchasesCount, 0) : 0;
    return count < INT32_MAX ? count + 1 : count;
}

}  // namespace

// Expects the steps in rising order of LocationProgress, since the loop stops at the first one
// above the progress. With steps (0, 100) and (0.5, 200), progress 0.3 gives 100 and 0.5 gives
// 200. Progress below the first step still gets the first cap, and a location whose step list is
// empty gets 0.
float PiggyBankEconomyData::GetPiggyBankCap(const std::string& locationId, float locProgress) const {
    if (LocationData.empty()) return 0;
    auto location = std::find_if(LocationData.begin(), LocationData.end(),
                                 [&](const PiggyBankLocationData& l) { return l.LocationId == locationId; });
    if (location == LocationData.end()) {
        engine::Log::Error("[PiggyBank] PiggyBankEconomyData.json: Piggy bank capacity list for {} was not found. "
                           "using last one",
                           locationId);
        location = std::prev(LocationData.end());
    }
    if (location->CapDataList.empty()) return 0;
    float cap = location->CapDataList.front().PiggyBankCap;
    for (const PiggyBankCapData& row : location->CapDataList) {
        if (row.LocationProgress > locProgress) break;
        cap = row.PiggyBankCap;
    }
    return cap;
}

float PiggyBankEconomyData::CashBackFor(const std::string& locationId) const {
    for (const PiggyBankLocationData& location : LocationData)
        if (location.LocationId == locationId) return location.CashBackPercent;
    float smallest = 0;
    // Without this flag the starting 0 would win every comparison, and an unknown location would
    // earn nothing. A file without locations does return 0.
    bool any = false;
    for (const PiggyBankLocationData& location : LocationData) {
        smallest = any ? std::min(smallest, location.CashBackPercent) : location.CashBackPercent;
        any = true;
    }
    return smallest;
}

PiggyBankService::PiggyBankService() : _origin(engine::MakeShared<PiggyBankViewOrigin>()) {}

PiggyBankService::~PiggyBankService() {
    // The listener is bound to this object, while the list it hangs on belongs to ViewVars, so it
    // has to be taken off before the service is gone.
    Get::ViewVars().IapItems.RemoveListener(engine::Bind<&PiggyBankService::OnIapItemsChanged>(this));
}

void PiggyBankService::Init() {
    Service::Init();
    _progressStorage = Get::Service<ProgressStorageService>();
    _popupQueue = Get::Service<PopupQueueService>();
    _rewards = Get::Service<RewardArrayApplierService>();
    _tutorial = Get::Service<TutorialSystem>();
    _statistics = Get::Service<GameStatisticService>();
    Subscribe<EventLocationLoaded>(engine::Bind<&PiggyBankService::OnLocationLoaded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&PiggyBankService::OnLocationUnloaded>(this));
    Subscribe<EventCurrencyChanged>(engine::Bind<&PiggyBankService::OnCurrencyChanged>(this));
    Subscribe<EventPiggyBankRewarded>(engine::Bind<&PiggyBankService::OnRewarded>(this));
    SubscribeOnView<EventShowPiggyBank>(engine::Bind<&PiggyBankService::OnShow>(this));
    SubscribeOnView<EventRequestClaimPiggyBankReward>(engine::Bind<&PiggyBankService::OnRequestClaim>(this));
    SubscribeOnView<EventRegisterPiggyBankScene>(engine::Bind<&PiggyBankService::OnRegisterScene>(this));
    Get::ViewVars().IapItems.AddListener(engine::Bind<&PiggyBankService::OnIapItemsChanged>(this), true);
    _origin->EconomyData = EconomyUtils::GetEconomy<PiggyBankEconomyData>();
    if (!_origin->EconomyData) engine::Log::Error("[PiggyBank] PiggyBankEconomyData.json: missing; the bank never fills");
    // The callback captures this, so views may call it only while the service lives. It builds the
    // text on each call and so follows the current availability.
    _origin->PurchaseMessage = [this] { return PurchaseMessage(); };
}

bool PiggyBankService::IsPurchaseAvailable() const { return _origin->IsPurchaseAvailable.Value(); }

// Also true for an empty bank with a cap of 0, because IsMaxed compares with >=; CheckAvailability
// therefore tests the cap separately.
bool PiggyBankService::IsFilledToMax() const { return _origin->IsMaxed(); }

// Read from the config at each call, so the catalogue lookup and the purchase request go through
// the same rule. An override with an empty NewStoreId counts as no override.
std::string PiggyBankService::StoreId() {
    const auto* config = Get::Service<GameConfigService>();
    const StoreIdsConfigData* test = config ? config->GetStoreIdsConfig(kStoreId) : nullptr;
    return test && !test->NewStoreId.empty() ? test->NewStoreId : std::string(kStoreId);
}

// The list passed in is not used: the item is looked up again under the current store id, and the
// result replaces the old one even when nothing is found.
void PiggyBankService::OnIapItemsChanged(const engine::Shared<std::vector<engine::Shared<IAPItemInfo>>>& items) {
    (void)items;
    _origin->IapInfo = FindOpenStoreItem(StoreId());
}

// Uses the progress stored in the bank's record, not the player's live progress. This service
// updates that value at a payout, so advancing in the location does not raise the cap in the
// middle of a filling.
float PiggyBankService::CapNow() const {
    const PiggyBankModel* saved = SavedBank(_progressStorage.TryGet());
    const auto& economy = _origin->EconomyData;
    return economy ? economy->GetPiggyBankCap(_locationId, saved ? saved->LocationProgress : 0.0f) : 0.0f;
}

void PiggyBankService::OnLocationLoaded(const EventLocationLoaded& e) {
    _locationId = e.Id;
    _locationLoaded = true;
    const auto& economy = _origin->EconomyData;
    // Negative values from the file or the save are raised to 0, so spending cannot drain the bank
    // and the window does not start below empty.
    _cashBack = economy ? std::max(economy->CashBackFor(_locationId), 0.0f) : 0.0f;
    const PiggyBankModel* saved = SavedBank(_progressStorage.TryGet());
    _origin->CurrentAmount.SetValue(saved ? std::max(saved->BankValue, 0.0f) : 0.0f);
    _origin->MaxAmount.SetValue(CapNow());
    // Tried at each location load until the HUD and its button exist, then not again: the button
    // keeps the same origin, whose values change in place.
    if (!_handedToHud)
        if (auto* popups = PopupManager::Instance())
            if (auto* hud = popups->GetPopupByType<PopupSystem::IngameHud>(PopupType::IngameHud))
                if (auto* button = hud->PiggyBankButton()) {
                    button->SetOrigin(_origin);
                    _handedToHud = true;
                }
    // Both checks work from the fill share, so the amount and the cap have to be set before them.
    CheckAvailability();
    CheckDailyShow();
}

void PiggyBankService::OnLocationUnloaded(const EventLocationUnloaded& e) {
    (void)e;
    _locationLoaded = false;
}

// Takes soft coins that leave the wallet while a location is loaded; gains are ignored, so the
// bank's own payout does not flow back into it. With a cash-back of 0.1, a drop from 1000 to 900
// adds 10 coins, cut off at the cap.
void PiggyBankService::OnCurrencyChanged(const EventCurrencyChanged& e) {
    if (!_locationLoaded || e.Type != CurrencyType::Soft || !(e.Delta() < 0)) return;
    const float max = _origin->MaxAmount.Value();
    // A full bank stops here, so the window for a full bank is queued once, by the spending that
    // reaches the cap. A cap of 0 stops here too.
    if (_origin->CurrentAmount.Value() >= max) return;
    const float spent = e.PreviousValue - e.Value;
    _origin->CurrentAmount.SetValue(std::min(max, _origin->CurrentAmount.Value() + spent * _cashBack));
    const bool full = _origin->IsMaxed();
    const auto* tutorial = _tutorial.TryGet();
    // While a tutorial module runs, the fill event is held back, but the coins still count and a
    // full bank still queues its window.
    if (!tutorial || tutorial->CurrentModuleId().empty())
        ViewEventBus::Publish(EventPiggyBankFillIn{.IsFilledToMax = full});
    if (full) QueueWindow(PiggyBankOpenSource::onMaxFill);
    CheckAvailability();
    if (PiggyBankModel* saved = SavedBank(_progressStorage.TryGet())) saved->BankValue = _origin->CurrentAmount.Value();
}

// Safe to repeat, since the badge and the statistics are touched only when something differs. The
// availability must be set before InitSceneView, which reads it back. FillPercentAllowPurchase is
// a share, not a percentage: at 0.5 and a cap of 200 the bank is for sale from 100 coins.
void PiggyBankService::CheckAvailability() {
    const float fill = _origin->FillAmount();
    // A cap of 0 (a bank the file gives no room) is never for sale.
    const bool available = _origin->MaxAmount.Value() > 0 && _origin->EconomyData &&
                           _origin->EconomyData->FillPercentAllowPurchase <= fill;
    _origin->IsPurchaseAvailable.SetValue(available);
    // The pig in the shelter shows its coins as soon as the bank can be bought, not only at the
    // next location load.
    InitSceneView();
    ViewEventBus::Publish(EventPiggyBankFullnessChanged{});
    // Gives one badge per filling. The flag is raised with the badge and lowered by OnRewarded, so
    // a badge that ShowWindow has cleared does not return at the next coin. If the bank stops
    // being available while the flag is up, the badge is switched off and the flag stays.
    if (available != _isUserAlreadyNotified) {
        UINotificationService_old::SetNotificationStatus(UINotificationType::PiggyBankReadyForPurchase, available);
        if (available) _isUserAlreadyNotified = true;
    }
    if (auto* statistics = _statistics.TryGet()) {
        auto& flags = statistics->GeneralStatistic().AvailableData;
        const auto stored = flags.find(kAvailableKey);
        const bool was = stored != flags.end() && stored->second;
        // The last state is kept in the statistics, so the report goes out on the change to
        // available and not again at each load. A missing entry counts as not available.
        if (was != available) {
            if (available)
                AnalyticsService::Report("the piggy bank availability report failed", [this](AnalyticsEvents& e) {
                    e.PiggyBankAvailable(NextPurchaseNumber(SavedBank(_progressStorage.TryGet())));
                });
            flags[kAvailableKey] = available;
            statistics->Save();
        }
    }
}

void PiggyBankService::CheckDailyShow() {
    const auto& economy = _origin->EconomyData;
    if (!economy || _origin->FillAmount() < economy->FillPercentForceShowToUser) return;
    auto* storage = _progressStorage.TryGet();
    PlayerProgressData* progress = storage ? storage->ProgressData().TryGet() : nullptr;
    if (!progress) return;
    const auto shown = progress->ActionEventUnixTime.find(kShowUserKey);
    const std::int64_t last = shown == progress->ActionEventUnixTime.end() ? 0 : shown->second;
    const std::int64_t now = TrustedNow();
    // The window waits for the next Unix day, not for 24 hours. Shown at 100000, it is held back
    // up to and including (100000 / 86400 + 1) * 86400 = 172800 and may come from 172801 on. A
    // stored 0 means it has not been shown yet.
    if (last != 0 && now <= (last / kDaySeconds + 1) * kDaySeconds) return;
    QueueWindow(PiggyBankOpenSource::onAppStart);
}

void PiggyBankService::QueueWindow(PiggyBankOpenSource source) {
    auto* queue = _popupQueue.TryGet();
    if (!queue) return;
    queue->RequestPopupShow(PopupType::PiggyBankWindow, PopupSystem::PopupArgs{},
                            engine::Delegate<void()>::Bound(engine::Ref<PiggyBankService>(this), [this, source] {
                                // The day is marked when the queue runs this callback, not when
                                // the request is made, so a request that does not get its turn
                                // does not use up the day. A window opened for a full bank leaves
                                // the mark alone.
                                if (source == PiggyBankOpenSource::onAppStart)
                                    if (auto* storage = _progressStorage.TryGet())
                                        if (PlayerProgressData* progress = storage->ProgressData().TryGet())
                                            progress->ActionEventUnixTime[kShowUserKey] = TrustedNow();
                                ShowWindow(source, false);
                            }),
                            0);
}

void PiggyBankService::OnShow(const EventShowPiggyBank& e) { ShowWindow(e.OpenSource, e.IsNotificationClicked); }

void PiggyBankService::ShowWindow(PiggyBankOpenSource source, bool fromNotification) {
    // Kept for the purchase report, which is sent later from OnRewarded and names the way the
    // window was last opened.
    _openSource = source;
    if (_isUserAlreadyNotified)
        UINotificationService_old::SetNotificationStatus(UINotificationType::PiggyBankReadyForPurchase, false);
    auto* popups = PopupManager::Instance();
    if (!popups) return;
    if (fromNotification) popups->CloseAllEscapables();
    popups->ShowPopup(PopupType::PiggyBankWindow, PopupSystem::PopupArgs{_origin});
}

void PiggyBankService::OnRequestClaim(const EventRequestClaimPiggyBankReward& e) {
    (void)e;
    // Bought only when filled enough and while the catalogue has the id.
    if (!IsPurchaseAvailable() || !IsInCatalogue(StoreId())) return;
    EventRequestPurchaseIapItem request;
    request.ItemId = StoreId();
    ViewEventBus::Publish(request);
}

// The order matters: the paid amount and the old cap are copied before the reset, since the
// window's drain needs them, and the report goes out before PurchasesCount rises. With 2 earlier
// purchases it reports number 3, and the count then becomes 3. An empty bank is still reported and
// counted but applies no reward.
void PiggyBankService::OnRewarded(const EventPiggyBankRewarded& e) {
    (void)e;
    const float paid = _origin->CurrentAmount.Value();
    const float oldMax = _origin->MaxAmount.Value();
    const std::int32_t coins = std::max(Utils::SaturatingToInt32(paid), 0);
    auto payout = engine::MakeShared<CurrencyRewardEntity>(CurrencyType::Soft, coins);
    AnalyticsService::Report("the piggy bank purchase report failed", [&](AnalyticsEvents& e) {
        e.PiggyBankPurchased(*payout, std::string(engine::EnumName(_openSource)),
                             NextPurchaseNumber(SavedBank(_progressStorage.TryGet())));
    });
    if (auto* rewards = _rewards.TryGet(); rewards && coins > 0) rewards->ApplyReward({payout});
    // The bank is empty from this moment: coins spent while the pig breaks go into the next filling,
    // and the window drains a copy of what was paid.
    PiggyBankModel* saved = SavedBank(_progressStorage.TryGet());
    if (saved) {
        // Has to be stored before CapNow below, which picks the next filling's cap from it.
        saved->LocationProgress = Get::ViewVars().CurrentLocationProgress.Value();
        saved->BankValue = 0;
        if (saved->PurchasesCount < INT32_MAX) ++saved->PurchasesCount;
    }
    // Cleared ahead of the amounts, so a view that reacts to their change does not find an emptied
    // bank still for sale.
    _origin->IsPurchaseAvailable.SetValue(false);
    _origin->CurrentAmount.SetValue(0);
    _origin->MaxAmount.SetValue(CapNow());
    // Lowered before CheckAvailability, so that the next filling can raise the badge again.
    _isUserAlreadyNotified = false;
    if (auto* scene = _sceneView.TryGet()) {
        scene->PlayBreak();
        scene->ShowGoldPile();
    }
    if (auto* popups = PopupManager::Instance())
        if (auto* window = popups->GetPopupByType<PiggyBankWindow>(PopupType::PiggyBankWindow);
            window && popups->IsPopupShowed(PopupType::PiggyBankWindow))
            window->PlaySuccess(paid, oldMax, kSuccessAnimationSeconds);
    CheckAvailability();
    // Saved last, so that the emptied bank, the new progress and the purchase count are written
    // together.
    if (auto* storage = _progressStorage.TryGet()) storage->SaveProgress(false);
}

// The pig may register before or after the location's load is handled. Both paths end in
// InitSceneView, so whichever comes second shows it the right coins.
void PiggyBankService::OnRegisterScene(const EventRegisterPiggyBankScene& e) {
    _sceneView = e.IsRegistering ? e.SceneView : engine::Ref<PiggyBankSceneView>();
    InitSceneView();
}

void PiggyBankService::InitSceneView() {
    if (auto* scene = _sceneView.TryGet())
        scene->Initialise(IsPurchaseAvailable(), std::abs(_origin->FillAmount() - 1.0f) < 1e-4f);
}

std::string PiggyBankService::PurchaseMessage() const {
    if (IsPurchaseAvailable())
        return LocalizationUtils::ApplyText(
            {TextKey(ESheet::Interface, "PiggyBankWindow.PurchaseAvailableMsg"), "{0}", ESheet::Interface, std::nullopt});
    const float share = _origin->EconomyData ? _origin->EconomyData->FillPercentAllowPurchase * 100.0f : 0.0f;
    // Rounds to a whole percent, with halves going to the even number in the default rounding
    // mode: a share of 0.35 shows 35, and 0.125 shows 12.
    const std::int32_t percent = Utils::SaturatingToInt32(std::nearbyint(share));
    return LocalizationUtils::ApplyText({TextKey(ESheet::Interface, "PiggyBankWindow.PurchaseUnavailableMsg"), "{0}",
                                         ESheet::Interface, std::vector<Utils::FormatArg>{std::int64_t{percent}}});
}

}  // namespace Tessarn
