/*
 * Starts a set of game services on a simulated device without graphics, so that tests can run them
 * with no window. A registration row pairs a name and its options with a factory function, and a
 * row built from `MakeService` creates a default-constructed service. `StartLocationServices`
 * builds the device, then the application over it, then the classes and templates, and last the
 * service locator, which receives the rows.
 */
#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Application.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/characters/waypoints/WaypointSystem.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/framework/time/GameTimeService.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/locations/LocationClasses.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationsCacheSystem.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace support {

// One instantiation per service type, so its address can stand as the factory in a registration
// row. `T` must derive from `Service` and have a constructor that takes no arguments.
template <class T>
std::unique_ptr<Tessarn::Service> MakeService() {
    return std::make_unique<T>();
}

/// The services a location load calls.
inline const Tessarn::ServiceRegistration kLocationLoadServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &Tessarn::MakeProgressValidationService},
    {"GameTimeService", {.Priority = 1100}, &MakeService<Tessarn::GameTimeService>},
    {"LocationsCacheSystem", {.Priority = 1000}, &MakeService<Tessarn::LocationsCacheSystem>},
    {"WaypointSystem", {.Priority = 500}, &MakeService<Tessarn::WaypointSystem>},
    {"BuildingsSystem", {.Priority = 100}, &MakeService<Tessarn::BuildingsSystem>},
    {"LocationLoadService", {}, &MakeService<Tessarn::LocationLoadService>},
};

/// A simulated device without graphics over `assetsRoot` that knows the location components
/// (and what `registerMore` adds) and runs `services`, started at once.
inline std::unique_ptr<engine::Application> StartLocationServices(
    platform::simulated::Simulated& sim, const std::string& assetsRoot,
    std::span<const Tessarn::ServiceRegistration> services,
    const std::function<void(engine::Application&)>& registerMore = {}) {
    platform::simulated::Options options;
    options.WithGraphics = false;
    options.AssetsRoot = assetsRoot;
    // The device lands in the caller's `sim`; the fixtures declare that member before their
    // application, so the application is destroyed first.
    sim = platform::simulated::MakeSimulatedPlatform(options);
    auto app = std::make_unique<engine::Application>(sim.Device);
    Tessarn::RegisterLocationClasses(app->Classes());
    // Calling an empty `std::function` throws, hence the test for the default argument.
    if (registerMore) registerMore(*app);
    engine::InstallTemplates(*app);
    // Comes last, so that the services start on an application that already has its classes and
    // templates.
    app->Install(std::make_unique<Tessarn::ServiceLocator>()).Init(services);
    return app;
}

}  // namespace support
