#pragma once

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// The sound's scene components, for templates.
void RegisterAudioClasses(engine::ClassRegistry& registry);

}  // namespace Tessarn
