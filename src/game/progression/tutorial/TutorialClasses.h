#pragma once

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// The tutorial's and the tap hints' interface classes, for templates.
void RegisterTutorialClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
