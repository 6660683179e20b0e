#pragma once

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// The shared utilities' scene components, for templates.
void RegisterUtilsClasses(engine::ClassRegistry& registry);

}  // namespace Tessarn
