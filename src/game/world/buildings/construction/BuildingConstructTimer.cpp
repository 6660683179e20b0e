/*
 * Shows a building's remaining construction time as text and keeps that text over a fixed world
 * point. The view-model pushes new times through a listener, while the position is worked out
 * again in every late update. Initialize and SwitchOff both drop the current listener, so the
 * timer follows one building at most.
 */
#include "game/world/buildings/construction/BuildingConstructTimer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/time/TimeSpan.h"
#include "game/presentation/localization/LocalizedTimeSpans.h"
#include "game/presentation/widgets/WorldScreenPoint.h"
#include "game/world/buildings/BuildingViewOrigin.h"

namespace Tessarn {

void BuildingConstructTimer::Describe(engine::ClassBuilder<BuildingConstructTimer>& c) {
    c.Field<&BuildingConstructTimer::_timerText>("_timerText");
}

BuildingConstructTimer::BuildingConstructTimer() { WantsUpdates(engine::kLateUpdate); }

void BuildingConstructTimer::SetAnchor(const glm::vec3& worldPosition) {
    // Placed on screen by the frame's late update, before anything is drawn.
    _anchor = worldPosition;
}

void BuildingConstructTimer::LateUpdate(float) { Place(); }

void BuildingConstructTimer::Place() {
    engine::RectTransform* rect = RectTransform();
    const engine::RectTransform* area = rect ? rect->ParentRect() : nullptr;
    const auto point = area ? WorldScreenPoint::In(*area, _anchor) : std::nullopt;
    // Without a parent rectangle or a projected point the timer stays where it was last placed.
    if (!point) return;
    // Both anchors collapse onto the parent's zero corner, so the anchored position is measured
    // from there whatever anchors the template had.
    rect->AnchorMin = rect->AnchorMax = glm::vec2(0.0f);
    rect->AnchoredPosition = point->Position;
    // Behind the camera the point has no place on screen.
    if (auto* group = Owner().GetComponent<engine::CanvasGroup>()) group->Alpha = point->InView ? 1.0f : 0.0f;
}

void BuildingConstructTimer::Initialize(const std::any& data) {
    // The previous building is let go first, so a timer initialized again does not go on showing
    // the old building's time, and data of another type leaves no origin behind.
    StopListening();
    if (const auto* origin = std::any_cast<engine::Shared<BuildingViewOrigin>>(&data)) _origin = *origin;
    if (_origin) _origin->ConstructionTimer.AddListener(engine::Bind<&BuildingConstructTimer::OnTimerChanged>(this), true);
}

void BuildingConstructTimer::OnTimerChanged(std::int32_t secondsLeft) {
    // The time left can go below zero when a tick comes late; -3 is shown as zero.
    if (auto* text = _timerText.TryGet())
        text->SetText(Utils::LocalizedTimeSpans::TimeSpanToHhMmLocalized(
            TimeSpan::FromSeconds(static_cast<float>(std::max(secondsLeft, 0)))));
}

void BuildingConstructTimer::StopListening() {
    // The listener is removed while the origin is still held, since it can't be reached once the
    // reference is cleared.
    if (_origin) _origin->ConstructionTimer.RemoveListener(engine::Bind<&BuildingConstructTimer::OnTimerChanged>(this));
    _origin = {};
}

void BuildingConstructTimer::SwitchOff() {
    StopListening();
    AbstractBaseViewUI::SwitchOff();
}

}  // namespace Tessarn
