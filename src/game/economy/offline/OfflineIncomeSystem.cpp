/*
 * Works out the coins earned over an absence, pays the part that fits under the vault cap and
 * forecasts when the vault will be full. ProduceOfflineIncome picks the VIP time,
 * OfflinePayout::Of turns rate, boosters, balance and cap into an earned and a paid amount, and
 * the result passes through the doubling state, the window, the wallet, the progress stamp, the
 * report and the event, in that order. The window calls back later, on closing or after a
 * purchase. Init must run first: it looks up the services, and a missing one mostly counts as 0.
 */
#include "game/economy/offline/OfflineIncomeSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/ads/offers/AdsOfferService_VipCampaign.h"
#include "game/analytics/events/AnalyticsEvents.h"
#include "game/analytics/events/AnalyticsService.h"
#include "game/economy/average/AverageEconomicsService.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/economy/offline/EventOfflineIncome.h"
#include "game/economy/offline/OfflineIncomeWindow.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/economy/rewards/RewardEvents.h"
#include "game/economy/wallet/CurrencyCapacityService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/config/GameplaySettings.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/time/TimeSpanUtils.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/shop/managers/PaidOfferService.h"

namespace Tessarn {

void OfflineIncomeSystem::Init() {
    _averageEconomics = Get::Service<AverageEconomicsService>();
    _currency = Get::Service<CurrencySystem>();
    _capacity = Get::Service<CurrencyCapacityService>();
    _paidOffers = Get::Service<PaidOfferService>();
    _vipCampaign = Get::Service<AdsOfferService_VipCampaign>();
    _progress = Get::Service<ProgressSurfingService>();
    const auto progress = _progress ? _progress->Progress() : engine::Shared<PlayerProgressData>();
    // Missing progress or a negative saved time counts as no VIP time.
    _vipTimeToConsume = progress ? std::max(progress->VipCampaignLeftTime, 0.0f) : 0.0f;
    _vipTimeReadAtInit = true;
}

void OfflineIncomeSystem::ProduceOfflineIncome(std::int64_t elapsedSeconds) {
    // The first call uses the value read in Init and later calls read the saved time again. If the
    // progress is missing then, the previous value stays.
    if (!_vipTimeReadAtInit) {
        const auto progress = _progress ? _progress->Progress() : engine::Shared<PlayerProgressData>();
        if (progress) _vipTimeToConsume = std::max(progress->VipCampaignLeftTime, 0.0f);
    }
    // Cleared before the location check, so the first call uses up the Init value even when it
    // pays nothing.
    _vipTimeReadAtInit = false;
    // At other location types there is no payment, window, stamp or event.
    if (Get::ViewVars().CurrentLocationType.Value() == LocationType::Regular) ProduceOfflineIncomeRegular(elapsedSeconds);
}

// Although const, this makes the averaging service recalculate first, so that the rate is fresh. A
// non-finite rate counts as 0 and cannot spread into the payout.
float OfflineIncomeSystem::BaseIncomePerGameHour() const {
    if (!_averageEconomics) return 0;
    _averageEconomics->TryRecalculate();
    const float income = _averageEconomics->GetOfflineIncomePerGameHour(1);
    return std::isfinite(income) ? income : 0.0f;
}

float OfflineIncomeSystem::GameTimeFactor() const {
    const auto* gameplay = Get::Gameplay();
    // The fallback of 90 matches the default in OfflinePayoutInput.
    return gameplay ? gameplay->GameTimeFactor : 90.0f;
}

float OfflineIncomeSystem::IncomeBoosterBonus() const {
    return _paidOffers ? _paidOffers->GetManagerSumBonus(ManagerOfferBonusType::IncomeBooster) : 0.0f;
}

float OfflineIncomeSystem::Balance() const { return _currency ? _currency->GetCurrency(CurrencyType::Soft) : 0.0f; }

// Without the service the cap is 0, and then OfflinePayout::Of pays nothing and TryGetSafeFullTime
// returns false.
float OfflineIncomeSystem::Capacity() const {
    return _capacity ? static_cast<float>(_capacity->CurrencyTotalCapacity()) : 0.0f;
}

// Example: 7200 seconds, factor 90, rate 100, booster 0.5, 3600 VIP seconds and VIP multiplier 1.
// The base is 2 * 90 * 100 = 18000, the booster adds 9000 and the VIP hour 9000, so the income is
// 36000. With a balance of 10000 and a cap of 40000, 30000 of it is paid.
OfflinePayout OfflinePayout::Of(const OfflinePayoutInput& in) {
    const float rate = in.IncomePerGameHour;
    const float factor = in.GameTimeFactor;
    // A negative absence, as after a clock set back, counts as zero.
    const float hours = static_cast<float>(std::max<std::int64_t>(in.ElapsedSeconds, 0)) / 3600.0f;
    // VIP time beyond the absence earns nothing extra.
    const float vipHours = std::min(std::max(in.VipSeconds, 0.0f) / 3600.0f, hours);
    const float base = hours * factor * rate;
    OfflinePayout payout;
    // Booster and VIP shares each apply to the plain income and are added up; they do not multiply
    // each other.
    payout.Income = base * in.IncomeBooster + (base + in.VipMultiplier * (rate * (vipHours * factor)));
    if (!std::isfinite(payout.Income)) payout.Income = 0;
    if (in.Balance > in.Capacity)
        payout.Paid = 0;
    else if (in.Balance + payout.Income <= in.Capacity)
        payout.Paid = payout.Income;
    else
        payout.Paid = in.Capacity - in.Balance;
    // A negative income would pass the cap test above, so this keeps a payout from taking coins.
    payout.Paid = std::max(payout.Paid, 0.0f);
    return payout;
}

std::optional<std::int32_t> SafeFullSeconds(float balance, float capacity, float ratePerSecond, float booster,
                                            float vipSeconds, float vipMultiplier) {
    const float boosted = ratePerSecond * (booster + 1);
    // Written as negated comparisons so that a NaN is turned away as well.
    if (!(capacity > 0) || !(boosted > 0) || !std::isfinite(boosted)) return std::nullopt;
    const float remaining = std::max(capacity - balance, 0.0f);
    const float vipLeft = std::max(vipSeconds, 0.0f);
    // Example: 600 coins missing, rate 2, booster 0.5, VIP multiplier 1 for 60 seconds. The
    // boosted rate is 3 and the fast one 5, so 300 coins come in the first 60 seconds and the
    // other 300 take 100 more: 160 in all.
    const float fast = boosted + ratePerSecond * std::max(vipMultiplier, 0.0f);
    // The VIP time fills at the fast rate first; what is left after it, at the boosted rate.
    const float seconds =
        remaining <= fast * vipLeft ? remaining / fast : vipLeft + (remaining - fast * vipLeft) / boosted;
    // Waits too long for 32 bits saturate instead of overflowing.
    return std::max(Utils::SaturatingToInt32(seconds), 0);
}

void OfflineIncomeSystem::ProduceOfflineIncomeRegular(std::int64_t elapsedSeconds) {
    // Balance and cap are read once, before the payment, and the doubling check and the window
    // both work from these figures.
    const float balance = Balance();
    const float capacity = Capacity();
    const OfflinePayout payout = OfflinePayout::Of({
        .ElapsedSeconds = elapsedSeconds,
        .IncomePerGameHour = BaseIncomePerGameHour(),
        .GameTimeFactor = GameTimeFactor(),
        .VipSeconds = _vipTimeToConsume,
        .VipMultiplier = _vipCampaign ? _vipCampaign->VipCampaignEarningsBonusMult() : 0.0f,
        .IncomeBooster = IncomeBoosterBonus(),
        .Balance = balance,
        .Capacity = capacity,
    });
    const float paid = payout.Paid;
    const float income = payout.Income;

    // Must come before ShowWindow, which passes on the doubling flag set here.
    KeepPayoutResult(paid, balance, capacity);
    ShowWindow(paid, income, balance, capacity);
    if (_currency) _currency->ModifyCurrency(CurrencyType::Soft, paid, true);
    StampProgress();
    AnalyticsService::Report("the offline income report failed", [&](AnalyticsEvents& e) {
        e.CollectOfflineIncome(CurrencyRewardEntity(CurrencyType::Soft, Utils::SaturatingToInt32(paid)), "Normal_Income");
    });
    // Reports the coins paid, not all that was earned; the other two amounts stay 0.
    Publish(EventOfflineIncome{.IncomeAmount = paid});
}

void OfflineIncomeSystem::KeepPayoutResult(float paid, float balance, float capacity) {
    // The balance is the one before the payment, hence twice the payout. With 100 coins and a cap
    // of 500, a payout of 200 can be doubled and one of 201 cannot.
    _isBonusMultiplierAvailable = paid > 0 && balance + 2 * paid <= capacity;
    Get::ViewVars().LastOfflineResult = paid;
    _currentReceivedIncome = paid;
}

void OfflineIncomeSystem::ShowWindow(float paid, float income, float balance, float capacity) {
    auto* manager = PopupSystem::PopupManager::Instance();
    // Without a popup manager just the window is skipped; the caller still pays.
    if (!manager) return;
    // `IncomeOverSafeCap` is what did not fit: an income of 800 onto 400 coins with a cap of 1000
    // gives 200. It is negative when everything fits.
    const PopupSystem::OfflineIncomeWindowArgs args{
        .Income = Utils::SaturatingToInt32(paid),
        .CurrencyCurrent = Utils::SaturatingToInt32(balance),
        .CurrencyCapacity = Utils::SaturatingToInt32(capacity),
        .CanDoubleIncome = _isBonusMultiplierAvailable,
        .IncomeOverSafeCap = Utils::SaturatingToInt32(income + balance - capacity),
    };
    manager->ShowPopup(PopupSystem::PopupType::OfflineIncomeWindow, args);
    auto* window = manager->GetPopupByType<PopupSystem::OfflineIncomeWindow>(PopupSystem::PopupType::OfflineIncomeWindow);
    // A second payout while the window is still open shows new figures in the same showing; its
    // purchase must still pay back only once.
    if (window && !_listenedWindow.TryGet()) {
        window->OnClosePopup().Add(engine::Bind<&OfflineIncomeSystem::OnPopupClosed>(this));
        window->CompensateAfterIap.Add(engine::Bind<&OfflineIncomeSystem::OnCompensateAfterIap>(this));
        _listenedWindow = engine::Ref<PopupSystem::OfflineIncomeWindow>(*window);
    }
    // OnPopupClosed shows the HUD again.
    manager->HidePopupByType(PopupSystem::PopupType::IngameHud);
}

void OfflineIncomeSystem::StampProgress() {
    const auto progress = _progress ? _progress->Progress() : engine::Shared<PlayerProgressData>();
    if (!progress) return;
    // A clock set back must not move the stamp back, or the same hours would be paid again.
    progress->UnixTime = std::max(progress->UnixTime, DateTimeUtils::GetCurrentTime());
}

void OfflineIncomeSystem::OnPopupClosed(PopupSystem::PopupType) {
    if (auto* window = _listenedWindow.TryGet()) {
        window->OnClosePopup().Remove(engine::Bind<&OfflineIncomeSystem::OnPopupClosed>(this));
        window->CompensateAfterIap.Remove(engine::Bind<&OfflineIncomeSystem::OnCompensateAfterIap>(this));
    }
    // Emptied so that the next showing is listened to again, even when the manager hands out the
    // same window object.
    _listenedWindow = {};
    if (auto* manager = PopupSystem::PopupManager::Instance()) manager->ShowPopup(PopupSystem::PopupType::IngameHud);
}

void OfflineIncomeSystem::OnCompensateAfterIap(std::int32_t compensation, ManagerOfferType managerType) {
    if (compensation < 0) return;
    float bonus = 0;
    if (const auto economy = Get::GlobalEconomy()) {
        const auto& bonuses = economy->ManagerBonuses;
        const auto found = std::find_if(bonuses.begin(), bonuses.end(),
                                        [&](const ManagerOfferBonusData& b) { return b.ManagerOfferType == managerType; });
        // A manager type without an entry leaves the bonus at 0, so nothing is paid back.
        if (found != bonuses.end()) bonus = found->BonusValue;
    }
    const float baseCapacity = _capacity ? _capacity->GetBaseVaultCapacity() : 0.0f;
    // With a base cap of 1000 and a bonus of 0.5, a compensation of 800 pays 500, while one of 300
    // is paid in full.
    const float amount = std::max(0.0f, std::min(baseCapacity * bonus, static_cast<float>(compensation)));
    if (!std::isfinite(amount)) return;
    if (_currency) _currency->ModifyCurrency(CurrencyType::Soft, amount, true);
    PublishOnView(EventViewRewardClaimEffect{.RewardDataEntity = engine::MakeShared<CurrencyRewardEntity>(
                                                 CurrencyType::Soft, Utils::SaturatingToInt32(amount))});
}

bool OfflineIncomeSystem::TryGetSafeFullTime(std::int32_t& secondsLeft, bool validateForPush) const {
    // Set first so that each return of false leaves 0 behind.
    secondsLeft = 0;
    const float balance = Balance();
    const float capacity = Capacity();
    // No cap: the vault counts as full and never fills any further.
    if (capacity <= 0) return false;
    // With a cap of 1000, a balance of 650 already stops a notification, while a plain query goes
    // on to the estimate.
    if (validateForPush && balance / capacity >= MaxSafeFillForPush) return false;
    // Turns coins per game hour into coins per real second: 400 / 3600 * 90 = 10.
    const float rate = BaseIncomePerGameHour() / 3600.0f * GameTimeFactor();
    const auto seconds =
        SafeFullSeconds(balance, capacity, rate, IncomeBoosterBonus(),
                        _vipCampaign ? _vipCampaign->VipCampaignLeftTime() : 0.0f,
                        _vipCampaign ? _vipCampaign->CurrentExtraMultiplier() : 0.0f);
    // No value means the vault never fills, which differs from 0 seconds for a full vault; that
    // one returns true.
    if (!seconds) return false;
    secondsLeft = *seconds;
    const float remaining = std::max(capacity - balance, 0.0f);
    engine::Log::Info("[Economy] PUSH. TryGetSafeFullTime {} coins will be filled in {}", remaining,
                      Utils::TimeSpanUtils::TimeSpanToHhMm(TimeSpan::FromWholeSeconds(secondsLeft)));
    return true;
}

}  // namespace Tessarn
