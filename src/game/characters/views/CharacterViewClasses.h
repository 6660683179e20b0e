#pragma once

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// The character views, their props and world widgets, named by character and widget templates.
void RegisterCharacterViewClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
