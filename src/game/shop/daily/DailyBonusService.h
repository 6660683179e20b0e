#pragma once
#include <string_view>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/DateTime.h"
#include "game/framework/time/TimeSpan.h"

namespace Tessarn {

struct EventProgressLoaded;
class GameTimeService;
class GameStatisticService;
class ProgressStorageService;

/// Decides once per game hour whether the daily free gems can be offered, and raises their badge.
/// State only: nothing here claims the bonus.
class DailyBonusService : public Service {
public:
    static constexpr std::string_view kOfferKey = "DailyBonusOfferKey";

    ~DailyBonusService() override;

    void Init() override;

    bool CanOffer() const { return _canOffer; }

    /// Whether a day start lies a whole day or more behind now's: a claim at 23:59 yesterday counts
    /// as a day ago at 00:00 today. A last claim of 0 means never.
    static bool IsDayPassed(std::int64_t lastClaimUnixSeconds, DateTime now);

    /// Runs the check now (also what the hour, the progress load and each trusted-clock attempt do).
    void Check();

private:
    void OnGameHour(TimeSpan time) { (void)time, Check(); }
    void OnProgressLoaded(const EventProgressLoaded& e) { (void)e, Check(); }
    void OnNetworkTime(bool trusted) { (void)trusted, Check(); }
    void SetCanOffer(bool value);

    engine::Ref<GameTimeService> _gameTime;
    engine::Ref<GameStatisticService> _statistics;
    engine::Ref<ProgressStorageService> _progressStorage;
    bool _canOffer = false;
    bool _listeningToClock = false;
};

}  // namespace Tessarn
