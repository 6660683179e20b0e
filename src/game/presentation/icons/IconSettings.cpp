#include "game/presentation/icons/IconSettings.h"

#include "engine/core/Application.h"

namespace Tessarn {

const IconSettings* IconSettings::Current() {
    return engine::Application::Exists() ? engine::Application::Current().Find<IconSettings>() : nullptr;
}

}  // namespace Tessarn
