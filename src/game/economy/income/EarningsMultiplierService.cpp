/*
 * Recomputes the income factor on each real-time second and publishes an event when it has moved.
 * The bonuses are polled from their services, and a missing service simply adds nothing.
 */
#include "game/economy/income/EarningsMultiplierService.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/ads/offers/AdsOfferService_VipCampaign.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/shop/managers/PaidOfferService.h"

namespace Tessarn {

void EarningsMultiplierService::Init() {
    if (auto* clock = Get::Service<GameTimeService>())
        clock->OnRealTimeSecond.Add<&EarningsMultiplierService::OnRealTimeSecond>(this);
}

void EarningsMultiplierService::OnRealTimeSecond(TimeSpan) { Recompute(); }

bool EarningsMultiplierService::Approximately(float a, float b) {
    // The tiny floor matters when both values are 0: the relative part is then 0, and the strict
    // comparison would call them different.
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

void EarningsMultiplierService::Recompute() {
    const auto* vip = Get::Service<AdsOfferService_VipCampaign>();
    const auto* offers = Get::Service<PaidOfferService>();
    float value = (vip ? vip->CurrentExtraMultiplier() : 0.0f) + 1.0f;
    value += offers ? offers->GetManagerSumBonus(ManagerOfferBonusType::IncomeBooster) : 0.0f;
    // A broken bonus must not stop all income for good: the factor falls back to plain income.
    if (!std::isfinite(value)) value = 1.0f;
    // Stored before publishing, so a listener that reads the getter sees the new factor. An extra
    // of 1 and boosters of 0.5 give 2.5.
    _currentEarningsMultiplier = value;
    if (!Approximately(_previousEarningsMultiplier, value))
        Publish(EventEarningsMultiplierChanged{.OldValue = _previousEarningsMultiplier, .NewValue = value});
    _previousEarningsMultiplier = value;
}

}  // namespace Tessarn
