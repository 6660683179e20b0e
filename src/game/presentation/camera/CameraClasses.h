#pragma once

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// The camera's scene components, for templates that name them.
void RegisterCameraClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
