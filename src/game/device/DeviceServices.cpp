/*
 * Fills two registries for the device folder: the service table, under a name and number for each
 * service, and the class registry, for types that live in scenes or windows.
 */
#include "game/device/DeviceServices.h"

#include "engine/core/Reflect.h"
#include "game/device/config/GameConfigService.h"
#include "game/device/exit/AppExitService.h"
#include "game/device/framerate/FrameRateSettingsService.h"
#include "game/device/rating/AppRatingService.h"
#include "game/device/rating/RateWindow.h"
#include "game/device/support/SupportService.h"
#include "game/device/version/AppVersionService.h"
#include "game/framework/services/ServiceRegistration.h"

namespace Tessarn {

void RegisterDeviceServices(ServiceTable& table) {
    table.Add<GameConfigService>("GameConfigService", 70, {.Priority = 1001});
    table.Add<AppRatingService>("AppRatingService", 240);
    table.Add<AppVersionService>("AppVersionService", 250);
    table.Add<AppExitService>("AppExitService", 510);
    table.Add<FrameRateSettingsService>("FrameRateSettingsService", 670);
}

void RegisterDeviceClasses(engine::ClassRegistry& classes) {
    // The support desk is a scene object, so it is registered here as a class and has no row in
    // the service table above.
    RegisterSupportClasses(classes);
    classes.Add<PopupSystem::RateWindow>();
}

}  // namespace Tessarn
