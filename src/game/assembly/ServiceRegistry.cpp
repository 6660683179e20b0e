#include <vector>

#include "game/ads/AdsServices.h"
#include "game/analytics/AnalyticsServices.h"
#include "game/assembly/GameBootService.h"
#include "game/assembly/GameSceneService.h"
#include "game/characters/CharacterServices.h"
#include "game/device/DeviceServices.h"
#include "game/economy/EconomyServices.h"
#include "game/framework/FrameworkServices.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/notifications/NotificationServices.h"
#include "game/presentation/PresentationServices.h"
#include "game/progress/ProgressServices.h"
#include "game/progression/ProgressionServices.h"
#include "game/shop/ShopServices.h"
#include "game/world/WorldServices.h"

namespace Tessarn {

namespace {

// Every folder adds its own service classes with their places in the discovery order (see
// ServiceTable); the locator sorts them by priority, highest first, keeping that order among equals.
std::vector<ServiceRegistration> MakeGameServices() {
    ServiceTable table;
    table.Add<GameBootService>("GameBootService", 10, {.Priority = 10000});
    table.Add<GameSceneService>("GameSceneService", 680);
    RegisterFrameworkServices(table);
    RegisterProgressServices(table);
    RegisterDeviceServices(table);
    RegisterAnalyticsServices(table);
    RegisterEconomyServices(table);
    RegisterWorldServices(table);
    RegisterCharacterServices(table);
    RegisterProgressionServices(table);
    RegisterShopServices(table);
    RegisterAdsServices(table);
    RegisterPresentationServices(table);
    RegisterNotificationServices(table);
    return table.Registrations();
}

}  // namespace

std::span<const ServiceRegistration> GameServices() {
    static const std::vector<ServiceRegistration> services = MakeGameServices();
    return services;
}

}  // namespace Tessarn
