#pragma once

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// Lets templates name the window framework's components, the transitions, the widgets and the windows.
void RegisterWindowClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
