/*
 * Listens to the service's game minutes and publishes an economy tick once the next due time is
 * reached. SetIncomeDelay must set a period first; until then the delay of -1 keeps it silent.
 */
#include "game/framework/time/GameTimeEventsDispatcher.h"

#include "engine/core/Application.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/time/TimeEvents.h"

namespace Tessarn {

namespace {
std::int64_t CurrentFrame() {
    return engine::Application::Exists() ? engine::Application::Current().Clock().FrameCount : -1;
}
}  // namespace

GameTimeEventsDispatcher::GameTimeEventsDispatcher(GameTimeService& service, ServiceEventBus bus)
    : ServiceGenericEventDispatcher(service, bus) {
    service.OnGameTimeMinute.Add<&GameTimeEventsDispatcher::OnGameTimeMinute>(this);
}

void GameTimeEventsDispatcher::SetIncomeDelay(std::int32_t minutes) {
    _incomeDelay = minutes;
    _nextEcoTime = TimeSpan::FromMinutes(Service().GameTime().TotalMinutes() + _incomeDelay);
}

void GameTimeEventsDispatcher::OnGameTimeMinute(TimeSpan gameTime) {
    if (_incomeDelay == -1) return;
    if (gameTime < _nextEcoTime) return;
    // A jump and an advance in the same frame still give one tick.
    const std::int64_t frame = CurrentFrame();
    // Without an application the frame is -1 and this limit does not apply.
    if (frame >= 0 && frame == _lastTickFrame) return;
    _lastTickFrame = frame;
    // Counted from the time that arrived, not the time that was due: with a period of 10, a tick
    // due at minute 20 but reached at 47 sets the next to 57.
    _nextEcoTime = TimeSpan::FromMinutes(gameTime.TotalMinutes() + _incomeDelay);
    EventEcoCalculationTime tick;
    tick.GameTime = gameTime;
    Publish(tick);
}

}  // namespace Tessarn
