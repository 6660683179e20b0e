#include "game/presentation/hud/GameTimeWidget.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"

namespace Tessarn {

void GameTimeWidget::Describe(engine::ClassBuilder<GameTimeWidget>& c) {
    c.Field<&GameTimeWidget::_root>("_root").Field<&GameTimeWidget::_timeText>("_timeText");
}

std::string GameTimeWidget::FormatTimeOfDay(TimeSpan gameTime) {
    constexpr std::int64_t kMinutesPerDay = 24 * 60;
    std::int64_t minutes = (gameTime.Ticks / TimeSpan::TicksPerMinute) % kMinutesPerDay;
    if (minutes < 0) minutes += kMinutesPerDay;
    const std::int64_t hour = minutes / 60;
    const std::int64_t hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{:02}:{:02} {}", hour12, minutes % 60, hour < 12 ? "AM" : "PM");
}

void GameTimeWidget::Awake() {
    if (auto* root = _root.TryGet()) root->SetActive(false);
    _gameTimeService = Get::Service<GameTimeService>();
    auto* clock = _gameTimeService.TryGet();
    if (!clock) return;
    clock->OnTickingActive.Add(engine::Bind<&GameTimeWidget::OnTickingActive>(this));
    if (clock->IsTicking()) ShowRoot();
}

void GameTimeWidget::OnTickingActive(bool ticking) {
    // Once the game time has started the clock stays, also while the time is held.
    if (ticking) ShowRoot();
}

void GameTimeWidget::ShowRoot() {
    // The time starts when a progress gives it, which is after the HUD was made: the label shows
    // that time at once rather than the unset one until the next game minute.
    if (auto* clock = _gameTimeService.TryGet()) OnGameMinute(clock->GameTime());
    if (auto* root = _root.TryGet()) root->SetActive(true);
}

void GameTimeWidget::OnEnable() {
    auto* clock = _gameTimeService.TryGet();
    if (!clock) return;
    clock->OnGameTimeMinute.Add(engine::Bind<&GameTimeWidget::OnGameMinute>(this));
    OnGameMinute(clock->GameTime());
}

void GameTimeWidget::OnDisable() {
    if (auto* clock = _gameTimeService.TryGet())
        clock->OnGameTimeMinute.Remove(engine::Bind<&GameTimeWidget::OnGameMinute>(this));
}

void GameTimeWidget::OnDestroy() {
    if (auto* clock = _gameTimeService.TryGet())
        clock->OnTickingActive.Remove(engine::Bind<&GameTimeWidget::OnTickingActive>(this));
    AbstractBaseViewUI::OnDestroy();
}

void GameTimeWidget::OnGameMinute(TimeSpan gameTime) {
    if (auto* label = _timeText.TryGet()) label->SetText(FormatTimeOfDay(gameTime));
}

}  // namespace Tessarn
