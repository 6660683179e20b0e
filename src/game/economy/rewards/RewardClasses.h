#pragma once

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// The reward windows and views that templates name.
void RegisterRewardClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
