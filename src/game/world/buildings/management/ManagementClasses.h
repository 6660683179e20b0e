#pragma once

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// The management window, its panels, rows and the management building's tap target.
void RegisterManagementClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
