#pragma once

namespace engine {

class ClassRegistry;

/// Lists the components of this module by name, for templates.
void RegisterTweenClasses(ClassRegistry& registry);

}  // namespace engine
