#pragma once

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// The drag-and-drop pair of the interface, for templates that name them.
void RegisterInputClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
