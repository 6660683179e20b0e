/*
 * Enters the analytics, reporting and consent services into the service table under their names.
 * Four of them state a priority, from 2000 for AnalyticsService down to -1000 for IDFACallService,
 * while GDPRService and AdjustEventService keep the table's default.
 */
#include "game/analytics/AnalyticsServices.h"

#include "game/analytics/consent/GDPRService.h"
#include "game/analytics/consent/IDFACallService.h"
#include "game/analytics/events/AnalyticsService.h"
#include "game/analytics/outlets/AdjustEventService.h"
#include "game/analytics/outlets/FacebookService.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/framework/services/ServiceRegistration.h"

namespace Tessarn {

void RegisterAnalyticsServices(ServiceTable& table) {
    table.Add<AnalyticsService>("AnalyticsService", 30, {.Priority = 2000});
    table.Add<FirebaseService>("FirebaseService", 80, {.Priority = 1000});
    table.Add<FacebookService>("FacebookService", 120, {.Priority = 900});
    table.Add<GDPRService>("GDPRService", 260);
    table.Add<AdjustEventService>("AdjustEventService", 1160);
    table.Add<IDFACallService>("IDFACallService", 1240, {.Priority = -1000});
}

}  // namespace Tessarn
