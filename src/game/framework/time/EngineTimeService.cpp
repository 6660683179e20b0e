/*
 * Sets the time scale to 0 for each newly added source and to 1 when none remain; repeated pauses
 * by one source need one release.
 */
#include "game/framework/time/EngineTimeService.h"

#include "engine/core/Application.h"

namespace Tessarn {

void EngineTimeService::TogglePause(bool pause, const void* source) {
    auto& clock = engine::Application::Current().Clock();
    if (pause) {
        if (!_pauseSources.insert(source).second) return;
        clock.TimeScale = 0.0f;
        return;
    }
    _pauseSources.erase(source);
    if (_pauseSources.empty()) clock.TimeScale = 1.0f;
}

}  // namespace Tessarn
