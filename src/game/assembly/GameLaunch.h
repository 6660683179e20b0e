#pragma once
#include <span>

#include "game/framework/services/ServiceRegistration.h"

namespace engine {
class Application;
class ClassRegistry;
}  // namespace engine

namespace Tessarn {

/// The scene components of the start-up: the service ticker and the routine host.
void RegisterBootClasses(engine::ClassRegistry& classes);

/// Loads the first scene, "Gameplay"; once it has loaded, and before its objects' first frame,
/// the services start. Every class the scenes name must be registered before.
void LaunchGame(engine::Application& app, std::span<const ServiceRegistration> services = GameServices());

}  // namespace Tessarn
