#pragma once

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// Every scene component of the game that templates may name.
void RegisterGameClasses(engine::ClassRegistry& registry);

}  // namespace Tessarn
