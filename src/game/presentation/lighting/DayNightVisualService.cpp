/*
 * Turns the game clock into one night value for the scene renderer. Init hooks the clock; on each
 * tick the day and night times are chosen, DayFactor maps the time of day to 0..1, and NightValue
 * turns that round into the range from the settings. The view kept from the last location event
 * decides whether custom times replace the defaults. ApplyNight is the one way out to the
 * renderer.
 */
#include "game/presentation/lighting/DayNightVisualService.h"

#include <algorithm>
#include <cmath>

#include "engine/scene3d/SceneRenderer.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

namespace {
constexpr float kSecondsPerDay = 86400.0f;
// One over the fade's share of a day.
constexpr float kFadeRate = 50.0f;

bool Approximately(float a, float b) {
    // The tolerance is relative, with a tiny absolute floor: the test is a strict less-than, so
    // without the floor two zeros would not count as equal.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-37f * 8.0f);
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void DayNightVisualService::Init() {
    _gameTime = Get::Service<GameTimeService>();
    if (_gameTime) _gameTime->OnGameTimeTick.Add<&DayNightVisualService::OnGameTimeTick>(this);
    Subscribe<EventLocationLoaded>(engine::Bind<&DayNightVisualService::OnLocationLoaded>(this));
}

void DayNightVisualService::OnLocationLoaded(const EventLocationLoaded& loaded) { _locationView = loaded.View; }

float DayNightVisualService::DayFactor(TimeSpan gameTime, GameDayTime day, GameDayTime night) {
    std::int64_t ofDay = gameTime.Ticks % TimeSpan::TicksPerDay;
    // The remainder keeps the sign of a negative time, so a day is added: minus one hour becomes
    // 23:00.
    if (ofDay < 0) ofDay += TimeSpan::TicksPerDay;
    const float d = static_cast<float>(static_cast<double>(ofDay) / TimeSpan::TicksPerSecond) / kSecondsPerDay;
    const float e = static_cast<float>(day.TotalSeconds()) / kSecondsPerDay;
    const float f = static_cast<float>(night.TotalSeconds()) / kSecondsPerDay;
    if (d <= e) return 0.0f;
    if (d >= f + kFadeShareOfDay) return 0.0f;
    // kFadeRate times kFadeShareOfDay is 1, so the ramp reaches 1 just as dawn ends, and the two
    // must change together. With day at 7:00, 7:14:24 is 0.01 of a day later and gives 0.5.
    if (d <= e + kFadeShareOfDay) return Clamp01((d - e) * kFadeRate);
    if (d >= f) return Clamp01(1.0f - (d - f) * kFadeRate);
    return 1.0f;
}

void DayNightVisualService::OnGameTimeTick(TimeSpan gameTime, float) {
    GameDayTime day = _defaultDay, night = _defaultNight;
    if (LocationView* view = _locationView.TryGet(); view && view->IsDayNightOverride) {
        day = view->CustomDay;
        night = view->CustomNight;
    }
    const float a = DayFactor(gameTime, day, night);
    // Through full day and full night the factor stands still and the tick ends here. The starting
    // -1 lies outside 0..1, so the first tick gets through.
    if (Approximately(a, _previousIntensity)) return;
    _previousIntensity = a;
    ApplyNight(NightValue(a));
}

float DayNightVisualService::NightValue(float dayFactor) const {
    const SettingsLinker* settings = Get::Settings();
    const glm::vec2 range = settings ? settings->VisualSettings.NightIntensityRange : glm::vec2(0.0f, 1.0f);
    // Full day gives range.x and full night range.y; with a range of 0 to 1, a factor of 0.25
    // gives 0.75.
    return range.x + (range.y - range.x) * (1.0f - dayFactor);
}

// Puts the full-day value back on the renderer, whatever the last tick wrote.
void DayNightVisualService::OnApplicationQuit() {
    const SettingsLinker* settings = Get::Settings();
    ApplyNight(settings ? settings->VisualSettings.NightIntensityRange.x : 0.0f);
}

void DayNightVisualService::ApplyNight(float value) {
    if (engine::SceneRenderer* renderer = engine::SceneRenderer::Find()) renderer->SetNight(value);
}

}  // namespace Tessarn
