/*
 * Shows a line for each resignation event and takes it back after kLineSeconds. Awake builds the
 * pool, OnEnable subscribes to the event and OnDisable unsubscribes. Each event takes a line from
 * the pool, fills it, shows it and starts its own timer, which ends in ReleaseLine. Lines
 * therefore overlap and expire independently, and disabling the group does not cancel timers
 * already running.
 */
#include "game/presentation/hud/MajorNotificationsGroupWidget.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/world/buildings/BuildingEvents.h"

namespace Tessarn {

namespace {
// Runs seconds after the line was shown, when the group or the line may have been destroyed; the
// references are tested before either is touched.
void ReturnLine(engine::Ref<MajorNotificationsGroupWidget> group, engine::Ref<InfoLineWidget> line) {
    if (!group || !line) return;
    group->ReleaseLine(*line);
}
}  // namespace

void MajorNotificationsGroupWidget::Describe(engine::ClassBuilder<MajorNotificationsGroupWidget>& c) {
    c.Field<&MajorNotificationsGroupWidget::_root>("_root");
}

void MajorNotificationsGroupWidget::Awake() {
    _pool = std::make_unique<ViewPool<InfoLineWidget>>(_root, TemplatePath::UI_EmployeeResignNotification);
}

void MajorNotificationsGroupWidget::OnEnable() {
    _sub = Subscribe<EventEmployeesResigned>(engine::Bind<&MajorNotificationsGroupWidget::OnEmployeesResigned>(this), true);
}

void MajorNotificationsGroupWidget::OnDisable() {
    // At shutdown the event buses may no longer be available, so the token is left as it is.
    if (!_sub.IsValid() || !engine::Application::Exists()) return;
    EventBuses::Current().Service.Unsubscribe(_sub);
    _sub = {};
}

void MajorNotificationsGroupWidget::OnEmployeesResigned(const EventEmployeesResigned& resigned) {
    // The line is taken from the pool still hidden, and is shown once its icon and text are set.
    InfoLineWidget* line = _pool ? _pool->GetView(false) : nullptr;
    if (!line) return;
    // Always set: a pooled line must not keep the icon of its template or of its last use.
    const auto* icons = IconSettings::Current();
    line->SetIcon(0, icons ? icons->GetServiceTypeIcon(resigned.ServiceType).value_or(Sprite{}) : Sprite{}, false);
    // A count of 3 reads "x3".
    line->SetText("x" + std::to_string(resigned.Count));
    line->SetViewActive(true);
    // References instead of raw pointers, because the delayed callback can outlive both objects.
    engine::Ref<MajorNotificationsGroupWidget> self(this);
    engine::Ref<InfoLineWidget> shown(line);
    RoutineHelper::After(kLineSeconds, engine::Delegate<void()>::Bound(self, [self, shown] { ReturnLine(self, shown); }));
}

// Hides the line before handing it back, so a waiting line is not left on screen.
void MajorNotificationsGroupWidget::ReleaseLine(InfoLineWidget& line) {
    line.SetViewActive(false);
    if (_pool) _pool->ReleaseView(line);
}

}  // namespace Tessarn
