#pragma once

namespace engine {
class ClassRegistry;
class Engine;
}  // namespace engine

/// The engine's showcase: a small diorama (a room with a bed, a bowl and a cat, grass, a path and
/// a tree, by day and by night) and one window of the interface kit, with sounds.
namespace showcase {

/// Makes the showcase's components known to templates.
void RegisterClasses(engine::ClassRegistry& classes);
/// Loads the showcase scene (listed in the scene build list).
void Start(engine::Engine& engine);

}  // namespace showcase
