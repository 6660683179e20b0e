#pragma once

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// The pools' scene components, for templates.
void RegisterPoolClasses(engine::ClassRegistry& registry);

}  // namespace Tessarn
