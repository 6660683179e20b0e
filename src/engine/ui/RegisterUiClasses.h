#pragma once

namespace engine {

class ClassRegistry;

/// Makes the interface components known by name to templates and data.
void RegisterUiClasses(ClassRegistry& registry);

}  // namespace engine
