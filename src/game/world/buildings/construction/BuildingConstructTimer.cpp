#include "game/world/buildings/construction/BuildingConstructTimer.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "game/framework/time/TimeSpan.h"
#include "game/presentation/localization/LocalizedTimeSpans.h"
#include "game/world/buildings/BuildingViewOrigin.h"

namespace Tessarn {

void BuildingConstructTimer::Describe(engine::ClassBuilder<BuildingConstructTimer>& c) {
    c.Field<&BuildingConstructTimer::_timerText>("_timerText");
}

void BuildingConstructTimer::Initialize(const std::any& data) {
    StopListening();
    if (const auto* origin = std::any_cast<engine::Shared<BuildingViewOrigin>>(&data)) _origin = *origin;
    if (_origin) _origin->ConstructionTimer.AddListener(engine::Bind<&BuildingConstructTimer::OnTimerChanged>(this), true);
}

void BuildingConstructTimer::OnTimerChanged(std::int32_t secondsLeft) {
    if (auto* text = _timerText.TryGet())
        text->SetText(Utils::LocalizedTimeSpans::TimeSpanToHhMmLocalized(
            TimeSpan::FromSeconds(static_cast<float>(std::max(secondsLeft, 0)))));
}

void BuildingConstructTimer::StopListening() {
    if (_origin) _origin->ConstructionTimer.RemoveListener(engine::Bind<&BuildingConstructTimer::OnTimerChanged>(this));
    _origin = {};
}

void BuildingConstructTimer::SwitchOff() {
    StopListening();
    AbstractBaseViewUI::SwitchOff();
}

}  // namespace Tessarn
