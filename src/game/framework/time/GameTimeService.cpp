/*
 * Advances the game time each frame and tells listeners when a minute, hour, day or real second
 * has changed. Time stands still while the set of blockers holds anything; Init adds the service
 * itself, and ApplyLoadedProgress releases it. Frame updates and SetTime jumps both end in
 * UpdateTime, so listeners hear of them in the same order.
 */
#include "game/framework/time/GameTimeService.h"

#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "game/framework/time/GameTimeEventsDispatcher.h"
#include "game/framework/time/TimeEvents.h"
#include "game/framework/utils/MiscExtensions.h"
#include "game/framework/utils/NumberConversion.h"

namespace Tessarn {

namespace {
std::int64_t WholeMinutes(TimeSpan t) { return Utils::SaturatingToInt32(t.TotalMinutes()); }
std::int64_t WholeHours(TimeSpan t) { return Utils::SaturatingToInt32(t.TotalHours()); }
std::int64_t WholeDays(TimeSpan t) { return Utils::SaturatingToInt32(t.TotalDays()); }
}  // namespace

GameTimeService::GameTimeService() = default;
GameTimeService::~GameTimeService() = default;

void GameTimeService::Init() {
    // Made first, so the economy tick comes before every other minute listener.
    _dispatcher = &CreateEventDispatcher<GameTimeEventsDispatcher>(*this);
    // Held still until a progress gives the time of day.
    BlockTime(this);
    Subscribe<EventGameDayLoaded>(engine::Bind<&GameTimeService::OnGameDayLoaded>(this));
}

void GameTimeService::OnGameDayLoaded(const EventGameDayLoaded& loaded) {
    ApplyLoadedProgress(loaded.GameDayHours, loaded.IncomeGenerationMinutes);
}

void GameTimeService::SetViewVariables(engine::Ref<EventVariable<TimeSpan>> dayTime,
                                       engine::Ref<EventVariable<std::int32_t>> incomeDelay) {
    _dayTimeView = dayTime;
    _incomeDelayView = incomeDelay;
}

void GameTimeService::ApplyLoadedProgress(std::int32_t gameDayHours, std::int32_t incomeGenerationMinutes) {
    const std::int32_t delay = incomeGenerationMinutes;
    if (_incomeDelayView) _incomeDelayView->SetValue(delay);
    _gameTime = TimeSpan{static_cast<std::int64_t>(gameDayHours) * TimeSpan::TicksPerHour};
    // Comes after the game time is set because the dispatcher anchors its next tick on it: a start
    // at hour 8 with a delay of 30 makes the first tick due at 08:30.
    if (_dispatcher) _dispatcher->SetIncomeDelay(delay);
    UnblockTime(this);
}

std::int32_t GameTimeService::PastSeconds() const { return Utils::SaturatingToInt32(_secconds); }

std::int32_t GameTimeService::IncomeGenerationDelay() const { return _dispatcher ? _dispatcher->IncomeDelay() : -1; }

void GameTimeService::SetGameTimeFactor(float factor) {
    // A non-finite factor would spoil the product that advances the game time. Zero and negative
    // factors are accepted.
    if (!std::isfinite(factor)) return;
    _gameTimeFactor = factor;
}

void GameTimeService::BlockTime(const void* blocker) {
    _timeBlockers.insert(blocker);
    _isTicking = false;
    // Told on each call, even when time is already blocked; UnblockTime tells only of a change.
    OnTickingActive.Invoke(false);
}

void GameTimeService::UnblockTime(const void* blocker) {
    _timeBlockers.erase(blocker);
    const bool ticking = _timeBlockers.empty();
    if (ticking == _isTicking) return;
    _isTicking = ticking;
    OnTickingActive.Invoke(_isTicking);
}

void GameTimeService::Update(float deltaTime, float) {
    if (!_isTicking) return;
    UpdateTime(deltaTime, true, _gameTime);
}

void GameTimeService::UpdateTime(float deltaTime, bool increment, TimeSpan previous) {
    if (increment) _gameTime += TimeSpan::FromSeconds(_gameTimeFactor * deltaTime);
    // Only a difference is tested, so a jump over several minutes invokes the listeners once, with
    // the final time.
    if (WholeMinutes(_gameTime) != WholeMinutes(previous)) {
        OnGameTimeMinute.Invoke(_gameTime);
        WriteDayTime();
    }
    if (WholeHours(_gameTime) != WholeHours(previous)) OnGameTimeHour.Invoke(_gameTime);
    if (WholeDays(_gameTime) != WholeDays(previous)) OnGameTimeDay.Invoke(_gameTime);
    const double before = _secconds;
    // Adds the plain deltaTime, without the game time factor. Going from 4.98 to 5.01 tells one
    // second.
    _secconds += deltaTime;
    if (std::trunc(before) != std::trunc(_secconds)) OnRealTimeSecond.Invoke(TimeSpan::FromSeconds(_secconds));
    OnGameTimeTick.Invoke(_gameTime, deltaTime);
}

void GameTimeService::WriteDayTime() {
    if (!_dayTimeView) return;
    try {
        // The view gets only the part within the day: 49 hours show as 01:00.
        _dayTimeView->SetValue(TimeSpan::FromTicks(_gameTime.Ticks % TimeSpan::TicksPerDay));
    } catch (const std::exception& e) {
        // A view that fails to follow the time of day costs it nothing: the hour, day, second
        // and tick are still told.
        engine::Log::Error("[GameTime] a listener of the time of day failed: {}", e.what());
    }
}

void GameTimeService::SetTime(GameDayTime dayTime) {
    constexpr std::int64_t kDay = 86'400;
    const std::int64_t now = MiscExtensions::GetCurrentDaySeconds(_gameTime);
    // The double modulo brings any hour into one day: hour -2 is -7200 seconds and becomes 79200,
    // or 22:00.
    std::int64_t target = ((static_cast<std::int64_t>(dayTime.Hour) * 3600 + dayTime.Minute * 60) % kDay + kDay) % kDay;
    // Time moves only forward, so an earlier time of day means tomorrow's: from 22:00 (79200) to
    // 06:00 (21600 + 86400) is 28800 seconds, 8 hours.
    if (target < now) target += kDay;
    const TimeSpan previous = _gameTime;
    _gameTime += TimeSpan::FromWholeSeconds(target - now);
    // The old time lets UpdateTime find the boundaries the jump crossed, and a delta of 0 leaves
    // the real seconds alone. This runs even while time is blocked.
    UpdateTime(0.0f, false, previous);
}

bool GameTimeService::SkipNight(const GameDayTimeInterval& nightSkipInterval, GameDayTime result) {
    if (!nightSkipInterval.IsInInterval(_gameTime)) return false;
    SetTime(result);
    return true;
}

}  // namespace Tessarn
