/*
 * Keeps the count of watched gem offers and the moment of the last one in the saved progress, and
 * hands the count and its cap to the base scheduler through the virtual methods.
 */
#include "game/ads/offers/CurrencyAdsServiceHc.h"

#include "game/ads/offers/AdOfferEvents.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"

namespace Tessarn {

namespace {
constexpr std::int64_t kDaySeconds = 86'400;
}  // namespace

void CurrencyAdsServiceHc::Init() {
    BaseCurrencyAdsService::Init();
    Subscribe<EventProgressLoaded>(engine::Bind<&CurrencyAdsServiceHc::OnProgressLoaded>(this));
}

void CurrencyAdsServiceHc::OnProgressLoaded(const EventProgressLoaded& e) {
    if (!e.Progress) return;
    const auto& moments = e.Progress->ActionEventUnixTime;
    const auto found = moments.find(kLastWatchKey);
    const std::int64_t lastWatch = found == moments.end() ? 0 : found->second;
    // The day is a rolling 86400 seconds, not a calendar date: a watch at 1000000 is cleared from
    // 1086401 on. Without a saved moment 0 is used, which clears the count as well.
    if (lastWatch + kDaySeconds < DateTimeUtils::GetCurrentTime()) e.Progress->AdsShownTodayHC = 0;
}

void CurrencyAdsServiceHc::OnAdsOfferUsed(const EventAdsOfferUsed& e) {
    BaseCurrencyAdsService::OnAdsOfferUsed(e);
    // The currency is tested again because the return inside the base method ends only that
    // method.
    if (e.CurrencyType != Tessarn::CurrencyType::Hard || !_progressStorageService) return;
    const engine::Shared<PlayerProgressData>& progress = _progressStorageService->ProgressData();
    if (!progress) return;
    progress->AdsShownTodayHC += 1;
    // Each watch moves the moment, so the day runs from the last watch, not the first.
    progress->ActionEventUnixTime[kLastWatchKey] = DateTimeUtils::GetCurrentTime();
}

std::int32_t CurrencyAdsServiceHc::AdsCountPerDay() const {
    return ConstantInteger(GlobalConstant::AdsPerDayHc, kDefaultAdsPerDay);
}

std::int32_t CurrencyAdsServiceHc::ProgressShownAds() const {
    if (!_progressStorageService) return 0;
    const engine::Shared<PlayerProgressData>& progress = _progressStorageService->ProgressData();
    return progress ? progress->AdsShownTodayHC : 0;
}

}  // namespace Tessarn
