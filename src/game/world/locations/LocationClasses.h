#pragma once

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// The scene components of a location's root, for the location templates.
void RegisterLocationClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
