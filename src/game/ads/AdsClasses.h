#pragma once

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// Adds the windows and widgets of the rewarded-video offers to the class registry.
void RegisterAdsClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
