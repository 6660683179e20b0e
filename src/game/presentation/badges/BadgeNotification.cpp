/*
 * Shows a count or an exclamation mark on a badge, as its notifier decides. Start registers with
 * the hub, which has the notifier work out a first value before handing it over; from then on
 * events drive the badge until OnDestroy.
 */
#include "game/presentation/badges/BadgeNotification.h"

#include <exception>
#include <string>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/framework/services/Get.h"
#include "game/presentation/badges/NotificationService.h"

namespace Tessarn {

void BadgeNotification::Describe(engine::ClassBuilder<BadgeNotification>& c) {
    c.Field<&BadgeNotification::_containerObject>("_containerObject")
        .Field<&BadgeNotification::_valueText>("_valueText")
        .Field<&BadgeNotification::badgeNotificationSource>("badgeNotificationSource");
}

BadgeNotification::BadgeNotification() = default;
BadgeNotification::~BadgeNotification() = default;

void BadgeNotification::Start() {
    auto* hub = Get::Service<NotificationService>();
    if (!hub) return;
    // On a failure the badge stays as the template left it.
    engine::Guarded("Badge", Owner().Path(),
                    [&] { _badgeNotifier = hub->RegisterBadgeNotification(badgeNotificationSource, *this); });
}

// The notifier holds a reference to this badge, so it is released here, before its target goes
// away.
void BadgeNotification::OnDestroy() { _badgeNotifier.reset(); }

// Zero and negative counts hide the container, though the label is still written. A count of 9
// shows "9" and 10 shows "+9".
void BadgeNotification::SetValue(int value) {
    SetShown(value > 0);
    if (auto* label = _valueText.TryGet()) label->SetText(value >= 10 ? MoreThan10 : std::to_string(value));
}

void BadgeNotification::SetExclamation(bool value) {
    SetShown(value);
    if (auto* label = _valueText.TryGet()) label->SetText(Exclamation);
}

void BadgeNotification::SetShown(bool shown) {
    if (auto* container = _containerObject.TryGet()) container->SetActive(shown);
}

}  // namespace Tessarn
