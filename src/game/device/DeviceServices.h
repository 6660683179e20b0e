#pragma once

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

class ServiceTable;

/// Adds the service classes of this folder to the game's table.
void RegisterDeviceServices(ServiceTable& table);
/// Adds this folder's scene objects and windows: the support desk, its card, the rating window.
void RegisterDeviceClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
