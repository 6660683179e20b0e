/*
 * Sets the application clock's target frame rate once, at Init, if an application exists.
 */
#include "game/device/framerate/FrameRateSettingsService.h"

#include "engine/core/Application.h"

namespace Tessarn {

void FrameRateSettingsService::Init() {
    if (engine::Application::Exists()) engine::Application::Current().Clock().TargetFrameRate = kTargetFrameRate;
}

}  // namespace Tessarn
