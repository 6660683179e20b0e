#include <stdexcept>

#include "DriveTarget.h"

namespace drive {

// UNBUILT: the game target lands with the engine's interface and renderer.
std::unique_ptr<Target> MakeGameTarget() {
    throw std::runtime_error("the game target is not built yet");
}

}  // namespace drive
