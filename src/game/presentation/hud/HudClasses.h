#pragma once

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// The HUD's window, its widgets, the currency counters and the badges, for templates to name.
void RegisterHudClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
