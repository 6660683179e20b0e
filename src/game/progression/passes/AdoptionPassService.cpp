/*
 * Counts adopted pets in the saved progress, starts the pass once the count reaches the economy's
 * start value, and pays its milestones. The saved model holds the finish time, the purchase and
 * the claimed ids, while the economy's record supplies goals and rewards; both are looked up
 * afresh and either may be absent. View events ask for a claim, the window or a purchase, and the
 * outcome goes out as published events. While a pass runs, a check on the real-time clock waits
 * for its end, pays what is due and withdraws the offer. Init fills the refs that all of this goes
 * through.
 */
#include "game/progression/passes/AdoptionPassService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/characters/pets/PetEvents.h"
#include "game/device/config/GameConfigService.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/passes/AdoptionPassEvents.h"
#include "game/progression/passes/AdoptionPassWindow.h"
#include "game/progression/passes/StoreItemPrice.h"
#include "game/shop/catalogue/IapEvents.h"

namespace Tessarn {

// The clock's handler is added with a pointer to this service, so it has to come off before the
// object dies.
AdoptionPassService::~AdoptionPassService() { DetachEndCheck(); }

void AdoptionPassService::Init() {
    Service::Init();
    _progressStorage = Get::Service<ProgressStorageService>();
    _gameTime = Get::Service<GameTimeService>();
    _wallet = Get::Service<CurrencySystem>();
    Subscribe<EventProgressLoaded>(engine::Bind<&AdoptionPassService::OnProgressLoaded>(this));
    Subscribe<EventPetAdopted>(engine::Bind<&AdoptionPassService::OnPetAdopted>(this));
    SubscribeOnView<EventPassAskClaimReward>(engine::Bind<&AdoptionPassService::OnAskClaim>(this));
    SubscribeOnView<EventPassRequestOpenPassWindow>(engine::Bind<&AdoptionPassService::OnOpenWindow>(this));
    SubscribeOnView<EventPassAskIapPurchase>(engine::Bind<&AdoptionPassService::OnAskPurchase>(this));
}

// No storage, no progress or no started pass all end in null. A finished pass is still returned,
// so a caller that cares about the end has to test IsFinished itself.
AdoptionPassModel* AdoptionPassService::ActivePass() const {
    const auto* storage = _progressStorage.TryGet();
    PlayerProgressData* progress = storage ? storage->ProgressData().TryGet() : nullptr;
    return progress ? progress->AdoptionPass.TryGet() : nullptr;
}

// Takes the first pass whose start condition is the adopted pet count; further passes of that type
// are ignored.
const AdoptionPassData* AdoptionPassService::PassRecord() {
    const engine::Shared<GlobalEconomy> economy = Get::GlobalEconomy();
    if (!economy) return nullptr;
    const auto passes = economy->AdoptionPassesByType(PassStartConditionType::AdoptedPetsCount);
    return passes.empty() ? nullptr : passes.front();
}

// With a start value of 10, 13 adoptions give 3 and 7 give -3, so callers must expect a negative
// number before the start. The count keeps rising after the pass has ended, and this value with
// it.
std::int32_t AdoptionPassService::AdoptionPassProgress() const {
    const auto* storage = _progressStorage.TryGet();
    const PlayerProgressData* progress = storage ? storage->ProgressData().TryGet() : nullptr;
    const AdoptionPassData* record = PassRecord();
    if (!progress || !record) return 0;
    return progress->AdoptedPetsCount - record->StartConditionValue;
}

// Looks at the first currency reward only. The result points into the milestone's own list and
// must not be kept longer than the milestone.
const engine::Shared<CurrencyRewardEntity>* AdoptionPassService::MilestoneGems(const PassMilestone& milestone) {
    const auto& currencies = milestone.Rewards.CurrencyRewards;
    if (currencies.empty() || !currencies.front() || currencies.front()->Type != CurrencyType::Hard) return nullptr;
    return &currencies.front();
}

std::int32_t AdoptionPassService::MilestoneRewardsSum() const {
    const AdoptionPassData* record = PassRecord();
    if (!record) return 0;
    // Summed in 64 bits and then clamped: two amounts of 2,000,000,000 would overflow 32 bits, but
    // come out as 2,147,483,647.
    std::int64_t sum = 0;
    for (const PassMilestone& milestone : record->Milestones)
        if (const auto& currencies = milestone.Rewards.CurrencyRewards; !currencies.empty() && currencies.front())
            sum += currencies.front()->Amount();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

std::int32_t AdoptionPassService::ReadyForClaimRewardsCount() const {
    const AdoptionPassModel* pass = ActivePass();
    const AdoptionPassData* record = PassRecord();
    if (!pass || !record) return 0;
    const std::int32_t progress = AdoptionPassProgress();
    std::int32_t ready = 0;
    // With progress 5, goals 3, 5 and 8, and the first already claimed, this counts 1. The
    // purchase is not tested, so rewards waiting behind an unbought pass count too.
    for (const PassMilestone& milestone : record->Milestones) {
        const auto& claimed = pass->ClaimedRewards;
        if (progress >= milestone.MilestoneGoal &&
            std::find(claimed.begin(), claimed.end(), milestone.MilestoneId) == claimed.end())
            ++ready;
    }
    return ready;
}

std::string AdoptionPassService::StoreId() {
    const auto* config = Get::Service<GameConfigService>();
    const StoreIdsConfigData* test = config ? config->GetStoreIdsConfig(kStoreId) : nullptr;
    // An entry with an empty NewStoreId counts as no entry, so the default id is used.
    return test && !test->NewStoreId.empty() ? test->NewStoreId : std::string(kStoreId);
}

void AdoptionPassService::OnPetAdopted(const EventPetAdopted& e) {
    (void)e;
    auto* storage = _progressStorage.TryGet();
    PlayerProgressData* progress = storage ? storage->ProgressData().TryGet() : nullptr;
    if (!progress) return;
    // Every adoption of the game counts, also after the pass ended.
    if (progress->AdoptedPetsCount < INT32_MAX) ++progress->AdoptedPetsCount;
    // Tested after the count went up, so the adoption that reaches the start value starts the pass
    // itself, with progress 0. A count already past it also starts one: with a start value of 10
    // and 14 saved adoptions, the next one starts the pass at progress 5.
    const AdoptionPassData* record = PassRecord();
    // A pass runs once per player: a saved one, running or ended, is never replaced.
    if (!progress->AdoptionPass && record && progress->AdoptedPetsCount >= record->StartConditionValue)
        StartPass(*progress, *record);
}

void AdoptionPassService::StartPass(PlayerProgressData& progress, const AdoptionPassData& record) {
    auto pass = engine::MakeShared<AdoptionPassModel>();
    pass->PassId = record.PassId;
    pass->PassDiscountValue = record.PassDiscountValue;
    // The duration is in minutes and the clock in seconds: 1440 adds 86,400. A negative duration
    // counts as 0, and the 64-bit sum is capped because FinishTime holds 32 bits.
    const std::int64_t finish = static_cast<std::int64_t>(DateTimeUtils::GetCurrentTime()) +
                                static_cast<std::int64_t>(std::max(record.PassDuration, 0)) * 60;
    pass->FinishTime = static_cast<std::int32_t>(std::min<std::int64_t>(finish, INT32_MAX));
    // Stored before the flag and the event go out, so that whoever reacts to them finds the pass
    // through ActivePass.
    progress.AdoptionPass = pass;
    AttachEndCheck();
    Get::ViewVars().IsAdoptionPassActive.SetValue(true);
    Publish(EventStartOfferingAdoptionPass{});
}

void AdoptionPassService::OnProgressLoaded(const EventProgressLoaded& e) {
    if (!e.Progress || !e.Progress->AdoptionPass) return;
    // A pass that ran out while the game was closed is only settled: the clock is not attached and
    // no offer is announced.
    if (e.Progress->AdoptionPass->IsFinished(DateTimeUtils::GetCurrentTime())) {
        ClaimAll();
        return;
    }
    AttachEndCheck();
    Get::ViewVars().IsAdoptionPassActive.SetValue(true);
    Publish(EventStartOfferingAdoptionPass{});
}

void AdoptionPassService::OnRealSecond(TimeSpan time) {
    (void)time;
    const AdoptionPassModel* pass = ActivePass();
    if (!pass || !pass->IsFinished(DateTimeUtils::GetCurrentTime())) return;
    // Reached milestones that the player never tapped are paid now, provided the pass was bought.
    ClaimAll();
    // Makes the end run once. The finished pass stays in the progress, so every later tick would
    // get past the test above and publish the stop again.
    DetachEndCheck();
    if (auto* popups = PopupSystem::PopupManager::Instance();
        popups && popups->IsPopupShowed(PopupSystem::PopupType::AdoptionPassWindow))
        popups->HidePopupByType(PopupSystem::PopupType::AdoptionPassWindow);
    Get::ViewVars().IsAdoptionPassActive.SetValue(false);
    Publish(EventStopOfferingAdoptionPass{});
}

void AdoptionPassService::AttachEndCheck() {
    auto* clock = _gameTime.TryGet();
    // The flag keeps a second call from adding the handler twice. Without a clock it stays false,
    // so a later call can still attach.
    if (_endCheckAttached || !clock) return;
    clock->OnRealTimeSecond.Add<&AdoptionPassService::OnRealSecond>(this);
    _endCheckAttached = true;
}

void AdoptionPassService::DetachEndCheck() {
    if (!_endCheckAttached) return;
    if (auto* clock = _gameTime.TryGet()) clock->OnRealTimeSecond.Remove<&AdoptionPassService::OnRealSecond>(this);
    _endCheckAttached = false;
}

// May be repeated without paying twice, because TryClaim skips ids that are already in the claimed
// list.
void AdoptionPassService::ClaimAll() {
    if (const AdoptionPassData* record = PassRecord())
        for (const PassMilestone& milestone : record->Milestones) TryClaim(milestone);
}

bool AdoptionPassService::TryClaim(const PassMilestone& milestone) {
    AdoptionPassModel* pass = ActivePass();
    // Only a bought pass pays, by a tap or at its end.
    if (!pass || !pass->IsPurchased || AdoptionPassProgress() < milestone.MilestoneGoal) return false;
    auto& claimed = pass->ClaimedRewards;
    if (std::find(claimed.begin(), claimed.end(), milestone.MilestoneId) != claimed.end()) return false;
    const auto* gems = MilestoneGems(milestone);
    auto* wallet = _wallet.TryGet();
    // Leaves before anything is recorded, so a milestone that could not be paid stays unclaimed.
    if (!gems || !wallet) return false;
    wallet->ModifyCurrency(CurrencyType::Hard, static_cast<float>((*gems)->Amount()), true);
    // Recorded before the event, because the window's items read this list when the event reaches
    // them.
    claimed.push_back(milestone.MilestoneId);
    Publish(EventPassRewardClaimed{.MilestoneId = milestone.MilestoneId});
    return true;
}

void AdoptionPassService::OnAskClaim(const EventPassAskClaimReward& e) {
    // The event carries just an id; the goal and the reward come from the economy's record. An
    // unknown id does nothing, and TryClaim checks the rest.
    const AdoptionPassData* record = PassRecord();
    if (!ActivePass() || !record) return;
    for (const PassMilestone& milestone : record->Milestones)
        if (milestone.MilestoneId == e.MilestoneId) {
            TryClaim(milestone);
            return;
        }
}

void AdoptionPassService::OnPassGranted() {
    AdoptionPassModel* pass = ActivePass();
    // A repeated grant stops here, so the purchase event goes out only when the pass turns from
    // unbought to bought.
    if (!pass || pass->IsPurchased) return;
    pass->IsPurchased = true;
    Publish(EventPassIapPurchased{});
}

void AdoptionPassService::MarkPurchased() {
    OnPassGranted();
    // Saves even if the pass was already marked as bought, since OnPassGranted changes the
    // progress without writing it.
    if (auto* storage = _progressStorage.TryGet(); storage && ActivePass()) storage->ForceSaveProgress();
}

void AdoptionPassService::OnOpenWindow(const EventPassRequestOpenPassWindow& e) {
    (void)e;
    auto* popups = PopupSystem::PopupManager::Instance();
    if (!popups) return;
    if (!popups->GetPopupByType<AdoptionPassWindow>(PopupSystem::PopupType::AdoptionPassWindow)) return;
    // The item is looked up under the same id that OnAskPurchase buys, so the price shown belongs
    // to the item requested.
    popups->ShowPopup(PopupSystem::PopupType::AdoptionPassWindow,
                      PopupSystem::PopupArgs{AdoptionPassWindowArgs{.IapInfo = FindOpenStoreItem(StoreId())}});
}

void AdoptionPassService::OnAskPurchase(const EventPassAskIapPurchase& e) {
    (void)e;
    EventRequestPurchaseIapItem request;
    request.ItemId = StoreId();
    // The grant has set the pass bought already; this only makes sure of it after the purchase.
    request.AdditionalAction = [self = engine::Ref<AdoptionPassService>(this)] {
        if (auto* service = self.TryGet()) service->MarkPurchased();
    };
    ViewEventBus::Publish(request);
}

}  // namespace Tessarn
