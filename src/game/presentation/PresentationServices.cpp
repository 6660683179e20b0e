/*
 * Adds nine presentation services to the given table, each under a text name that matches its type
 * name and with a number of its own. The numbers rise from 300 to 1040 in the order of the calls.
 */
#include "game/presentation/PresentationServices.h"

#include "game/framework/services/ServiceRegistration.h"
#include "game/presentation/audio/AudioService.h"
#include "game/presentation/badges/NotificationService.h"
#include "game/presentation/badges/UINotificationService_old.h"
#include "game/presentation/camera/FollowCharacterGesture.h"
#include "game/presentation/icons/IconService.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/lighting/DayNightVisualService.h"
#include "game/presentation/widgets/TooltipService.h"
#include "game/presentation/windows/PopupQueueService.h"

namespace Tessarn {

void RegisterPresentationServices(ServiceTable& table) {
    // A different type and name from Notifications::NotificationManager, which
    // RegisterNotificationServices adds with the number 1170.
    table.Add<NotificationService>("NotificationService", 300);
    table.Add<UINotificationService_old>("UINotificationService_old", 310);
    table.Add<AudioService>("AudioService", 330);
    table.Add<InputService>("InputService", 490);
    table.Add<FollowCharacterGesture>("FollowCharacterGesture", 660);
    table.Add<PopupQueueService>("PopupQueueService", 820);
    table.Add<DayNightVisualService>("DayNightVisualService", 940);
    table.Add<IconService>("IconService", 960);
    table.Add<TooltipService>("TooltipService", 1040);
}

}  // namespace Tessarn
