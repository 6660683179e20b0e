/*
 * Shows the time left of the running pass on a HUD button and publishes a request for the pass
 * window when tapped. While enabled, the widget listens to the button and to the real-time second
 * of the game clock. Each tick runs RefreshTime, which asks the service for the active pass anew.
 */
#include "game/progression/passes/AdoptionPassHudButtonWidget.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/localization/LocalizedTimeSpans.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/passes/AdoptionPassEvents.h"
#include "game/progression/passes/AdoptionPassService.h"

namespace Tessarn {

void AdoptionPassHudButtonWidget::Describe(engine::ClassBuilder<AdoptionPassHudButtonWidget>& c) {
    c.Field<&AdoptionPassHudButtonWidget::_openButton>("_openButton").Field<&AdoptionPassHudButtonWidget::_timeText>("_timeText");
}

void AdoptionPassHudButtonWidget::OnEnable() {
    if (auto* button = _openButton.TryGet()) button->OnClick.Add(engine::Bind<&AdoptionPassHudButtonWidget::OnClick>(this));
    if (auto* clock = Get::Service<GameTimeService>(); clock && !_clockAttached) {
        clock->OnRealTimeSecond.Add<&AdoptionPassHudButtonWidget::OnRealSecond>(this);
        // Set only when a clock was found, so a later OnEnable can still attach and OnDisable
        // removes only what was added.
        _clockAttached = true;
    }
    // Draws at once instead of waiting for the next tick.
    RefreshTime();
}

void AdoptionPassHudButtonWidget::OnDisable() {
    if (auto* button = _openButton.TryGet()) button->OnClick.Remove(engine::Bind<&AdoptionPassHudButtonWidget::OnClick>(this));
    if (_clockAttached)
        if (auto* clock = Get::Service<GameTimeService>())
            clock->OnRealTimeSecond.Remove<&AdoptionPassHudButtonWidget::OnRealSecond>(this);
    _clockAttached = false;
    UiCarouselObjectView::OnDisable();
}

void AdoptionPassHudButtonWidget::OnRealSecond(TimeSpan) { RefreshTime(); }

void AdoptionPassHudButtonWidget::RefreshTime() {
    const auto* service = Get::Service<AdoptionPassService>();
    const AdoptionPassModel* pass = service ? service->ActivePass() : nullptr;
    auto* text = _timeText.TryGet();
    // Without a running pass the last text stays as it is.
    if (!pass || !text) return;
    // A pass that is past its end but still active gives a negative number; -5 seconds is shown as
    // 0.
    const std::int64_t left = std::max<std::int64_t>(pass->TimeLeft(DateTimeUtils::GetCurrentTime()), 0);
    text->SetText(Utils::LocalizedTimeSpans::TimeSpanToHhMmLocalized(TimeSpan::FromSeconds(static_cast<double>(left))));
}

void AdoptionPassHudButtonWidget::OnClick() { ViewEventBus::Publish(EventPassRequestOpenPassWindow{}); }

}  // namespace Tessarn
