#pragma once

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// The lighting's scene components, for templates that name them.
void RegisterLightingClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
