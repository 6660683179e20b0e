#pragma once

namespace engine {
class Engine;
}

/// The engine's showcase: a small diorama (a room with a bed, a bowl and a cat, grass, a path and
/// a tree, by day and by night) and one window of the interface kit, with sounds.
namespace showcase {

void Start(engine::Engine& engine);

}  // namespace showcase
