#include "game/world/locations/LocationStarsWidget.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/buildings/upgrades/CheapUpgradeCalculationService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationInfo.h"

namespace Tessarn {

void LocationStarsWidget::Describe(engine::ClassBuilder<LocationStarsWidget>& c) {
    c.Field<&LocationStarsWidget::_root>("_root")
        .Field<&LocationStarsWidget::_progressImage>("_progressImage")
        .Field<&LocationStarsWidget::_stars>("_stars")
        .Field<&LocationStarsWidget::_button>("_button")
        .Field<&LocationStarsWidget::_debugText>("_debugText");
}

void LocationStarsWidget::Awake() {
    // For the widget's whole life, also while it is hidden: a load decides whether it shows.
    _loadedToken = EventBuses::Current().Service.Subscribe<EventLocationLoaded>(
        engine::Bind<&LocationStarsWidget::OnLocationLoaded>(this));
    _starsToken = ViewEventBus::Subscribe<EventUpdateViewStars>(engine::Bind<&LocationStarsWidget::OnUpdateStars>(this));
}

void LocationStarsWidget::OnDestroy() {
    if (!engine::Application::Exists()) return;
    EventBuses::Current().Service.Unsubscribe(_loadedToken);
    ViewEventBus::Unsubscribe(_starsToken);
}

void LocationStarsWidget::OnEnable() {
    auto& vars = Get::ViewVars();
    ShowRootFor(vars.CurrentLocationType.Value() == LocationType::Regular);
    vars.CurrentLocationProgress.AddListener(engine::Bind<&LocationStarsWidget::OnProgress>(this), false);
    Draw();
    if (auto* button = _button.TryGet()) button->OnClick.Add(engine::Bind<&LocationStarsWidget::OnClick>(this));
    if (auto* debug = _debugText.TryGet()) debug->Owner().SetActive(false);
}

void LocationStarsWidget::OnDisable() {
    if (!engine::Application::Exists()) return;
    Get::ViewVars().CurrentLocationProgress.RemoveListener(engine::Bind<&LocationStarsWidget::OnProgress>(this));
    if (auto* button = _button.TryGet()) button->OnClick.Remove(engine::Bind<&LocationStarsWidget::OnClick>(this));
}

void LocationStarsWidget::OnLocationLoaded(const EventLocationLoaded& e) {
    const LocationType type = e.Info ? e.Info->LocationType : Get::ViewVars().CurrentLocationType.Value();
    ShowRootFor(type == LocationType::Regular);
    Draw();
}

void LocationStarsWidget::OnProgress(float) { Draw(); }

void LocationStarsWidget::Draw() {
    // The strip stays full and unlit: the location's progress is read from the quests, not stars.
    if (auto* image = _progressImage.TryGet()) image->FillAmount = 1.0f;
    _litStars = 0;
    const float progress = Get::ViewVars().CurrentLocationProgress.Value();
    if (auto* debug = _debugText.TryGet()) debug->SetText(fmt::format("Progress: {:.2f}", progress));
    DrawStars();
}

void LocationStarsWidget::DrawStars() {
    for (std::size_t i = 0; i < _stars.size(); ++i)
        if (auto* star = _stars[i].TryGet()) star->SetActive(static_cast<std::int32_t>(i) < _litStars);
}

void LocationStarsWidget::ShowRootFor(bool regular) {
    if (auto* root = _root.TryGet()) root->SetActive(regular);
}

void LocationStarsWidget::OnClick() { ViewEventBus::Publish(EventRequestShowCheapUpgrade{}); }

}  // namespace Tessarn
