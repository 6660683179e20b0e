/*
 * Keeps two clamped speed factors and writes their product to the engine clock whenever a setter
 * accepts a value.
 */
#include "game/framework/time/GameSpeedService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Tessarn {

namespace {
bool Accept(float value, float current) {
    if (!std::isfinite(value)) {
        engine::Log::Warning("[GameSpeed] ignored a speed factor that is not a number");
        return false;
    }
    // Compared before clamping: with a factor at 10, a value of 12 still passes, is clamped to 10
    // and writes the time scale again.
    return value != current;
}
}  // namespace

void GameSpeedService::SetTimeFactor(float value) {
    if (!Accept(value, _factor)) return;
    _factor = std::clamp(value, 0.0f, kMaxFactor);
    UpdateTimeScale();
}

void GameSpeedService::SetServiceSpeedFactor(float value) {
    if (!Accept(value, _serviceSpeedFactor)) return;
    _serviceSpeedFactor = std::clamp(value, 0.0f, kMaxFactor);
    UpdateTimeScale();
}

void GameSpeedService::UpdateTimeScale() const {
    engine::Application::Current().Clock().TimeScale = _factor * _serviceSpeedFactor;
}

}  // namespace Tessarn
