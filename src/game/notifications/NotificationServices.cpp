/*
 * Adds the notification manager to the service table under the name "NotificationManager" with the
 * number 1170.
 */
#include "game/notifications/NotificationServices.h"

#include "game/framework/services/ServiceRegistration.h"
#include "game/notifications/push/NotificationManager.h"

namespace Tessarn {

void RegisterNotificationServices(ServiceTable& table) {
    table.Add<Notifications::NotificationManager>("NotificationManager", 1170);
}

}  // namespace Tessarn
