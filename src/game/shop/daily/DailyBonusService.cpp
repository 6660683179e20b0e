/*
 * Compares the saved claim time with the current time and publishes whether the daily bonus can be
 * offered. Init hooks Check to the game hour, the network clock and progress loads; Check reads
 * the progress, sets the offer flag through SetCanOffer and, the first time the offer is open
 * under an accepted clock, records that in the statistics.
 */
#include "game/shop/daily/DailyBonusService.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/presentation/badges/UINotificationService_old.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"

namespace Tessarn {

DailyBonusService::~DailyBonusService() {
    if (auto* clock = _gameTime.TryGet()) clock->OnGameTimeHour.Remove<&DailyBonusService::OnGameHour>(this);
    // Unlike the game clock, this event is reached statically, so the flag tells whether Init ever
    // added the handler.
    if (_listeningToClock) NetworkTimeHelper::OnNetworkTimeGet().Remove<&DailyBonusService::OnNetworkTime>(this);
}

void DailyBonusService::Init() {
    Service::Init();
    _gameTime = Get::Service<GameTimeService>();
    _statistics = Get::Service<GameStatisticService>();
    _progressStorage = Get::Service<ProgressStorageService>();
    if (auto* clock = _gameTime.TryGet()) clock->OnGameTimeHour.Add<&DailyBonusService::OnGameHour>(this);
    NetworkTimeHelper::OnNetworkTimeGet().Add<&DailyBonusService::OnNetworkTime>(this);
    _listeningToClock = true;
    Subscribe<EventProgressLoaded>(engine::Bind<&DailyBonusService::OnProgressLoaded>(this));
}

bool DailyBonusService::IsDayPassed(std::int64_t lastClaimUnixSeconds, DateTime now) {
    // Never claimed counts from the earliest moment there is.
    const DateTime last = lastClaimUnixSeconds == 0 ? DateTime{} : DateTime::FromUnixSeconds(lastClaimUnixSeconds).Date();
    // Only the claim is cut to its day start. Claimed on the 5th at 10:00: at 20:00 that day 20
    // hours have passed, so false; at 00:00 on the 6th exactly a day, so true.
    return (now - last).Ticks >= TimeSpan::TicksPerDay;
}

void DailyBonusService::Check() {
    const auto* storage = _progressStorage.TryGet();
    const PlayerProgressData* progress = storage ? storage->ProgressData().TryGet() : nullptr;
    // Without progress the last offer state stands.
    if (!progress) return;
    const auto found = progress->ActionEventUnixTime.find(std::string(kOfferKey));
    const std::int64_t lastClaim = found == progress->ActionEventUnixTime.end() ? 0 : found->second;
    const DateTime now = NetworkTimeHelper::GetTime(false);
    if (!IsDayPassed(lastClaim, now)) {
        SetCanOffer(false);
        return;
    }
    SetCanOffer(true);
    auto* statistics = _statistics.TryGet();
    if (!statistics) return;
    GeneralStatistic& statistic = statistics->GeneralStatistic();
    const std::string key(kOfferKey);
    // Gives the stored value, or false for a key just added.
    const bool announced = statistic.AvailableData.try_emplace(key, false).first->second;
    // Announced once, and only on a clock the player cannot have moved.
    if (announced || !NetworkTimeHelper::IsHaveNotCheatedTime()) return;
    statistic.AvailableData[key] = true;
    statistic.ActionTimeData[key] = now;
    statistics->Save();
}

void DailyBonusService::SetCanOffer(bool value) {
    // Set outside the try, so CanOffer is right even when showing it throws, and Check still goes
    // on to the statistics.
    _canOffer = value;
    try {
        Get::ViewVars().DailyBonusOfferAvailable.SetValue(value);
        UINotificationService_old::SetNotificationStatus(UINotificationType::NewDailyGems, value);
    } catch (const std::exception& error) {
        engine::Log::Error("[Shop] The daily bonus's offer could not be shown: {}", error.what());
    }
}

}  // namespace Tessarn
