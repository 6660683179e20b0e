#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/GameDayTime.h"
#include "game/framework/time/TimeSpan.h"
#include "game/framework/values/EventVariable.h"

namespace Tessarn {

class GameTimeEventsDispatcher;
struct EventGameDayLoaded;

/// The game clock: runs much faster than real time while no blocker holds it, and tells its
/// listeners of game minutes, hours and days, of whole seconds of ticking frame time and of every
/// advance. Each notification fires at most once per advance, with the new game time.
class GameTimeService : public Service {
public:
    static constexpr float kDefaultGameTimeFactor = 90.0f;

    GameTimeService();
    ~GameTimeService() override;

    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    /// Starts the clock from a loaded progress: the saved hour of day on day 0 and the game minutes
    /// between economy ticks (0 or less ticks on every game minute).
    void ApplyLoadedProgress(std::int32_t gameDayHours, std::int32_t incomeGenerationMinutes);
    /// The screens' variables the clock keeps: the time of day, written on every advance that
    /// crosses a game minute after the minute's listeners, and the economy tick period, written
    /// when a progress loads. Either may be empty.
    void SetViewVariables(engine::Ref<EventVariable<TimeSpan>> dayTime, engine::Ref<EventVariable<std::int32_t>> incomeDelay);

    TimeSpan GameTime() const { return _gameTime; }
    bool IsTicking() const { return _isTicking; }
    /// Ticking frame seconds so far, whole.
    std::int32_t PastSeconds() const;
    /// The economy tick period in game minutes, -1 until a progress is loaded.
    std::int32_t IncomeGenerationDelay() const;

    /// Blockers are a set compared by identity: blocking twice with one object and unblocking once
    /// releases it.
    void BlockTime(const void* blocker);
    void UnblockTime(const void* blocker);
    bool IsBlockedBy(const void* blocker) const { return _timeBlockers.contains(blocker); }

    /// Jumps forward to a time of day (taken modulo one day; never backwards) and raises the
    /// crossed minute, hour and day notifications, also while the clock is blocked.
    void SetTime(GameDayTime dayTime);
    /// Jumps to a location's night-skip result when the clock is inside its night-skip interval;
    /// true when it jumped.
    bool SkipNight(const GameDayTimeInterval& nightSkipInterval, GameDayTime result);

    /// Game seconds per second of scaled frame time (the gameplay settings' factor).
    void SetGameTimeFactor(float factor);
    float GameTimeFactor() const { return _gameTimeFactor; }

    engine::Multicast<bool> OnTickingActive;
    engine::Multicast<TimeSpan> OnRealTimeSecond;
    engine::Multicast<TimeSpan> OnGameTimeMinute;
    engine::Multicast<TimeSpan> OnGameTimeHour;
    engine::Multicast<TimeSpan> OnGameTimeDay;
    engine::Multicast<TimeSpan, float> OnGameTimeTick;

private:
    void OnGameDayLoaded(const EventGameDayLoaded& loaded);
    void UpdateTime(float deltaTime, bool increment, TimeSpan previous);
    void WriteDayTime();

    TimeSpan _gameTime;
    bool _isTicking = true;
    std::unordered_set<const void*> _timeBlockers;
    // A double: a float stops counting single seconds after some days of play.
    double _secconds = 0;
    float _gameTimeFactor = kDefaultGameTimeFactor;
    GameTimeEventsDispatcher* _dispatcher = nullptr;
    engine::Ref<EventVariable<TimeSpan>> _dayTimeView;
    engine::Ref<EventVariable<std::int32_t>> _incomeDelayView;
};

}  // namespace Tessarn
