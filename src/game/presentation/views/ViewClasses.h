#pragma once

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// The view layer's scene components, for templates.
void RegisterViewClasses(engine::ClassRegistry& registry);

}  // namespace Tessarn
