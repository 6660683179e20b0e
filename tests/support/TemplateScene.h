#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/AnimationClasses.h"
#include "engine/core/Application.h"
#include "engine/physics/Physics.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/SceneRenderer.h"
#include "platform/Platform.h"

namespace support {

/// An application on the shipped assets whose active scene holds one template, with rendering,
/// physics and animation classes registered, and whatever `registerClasses` adds before the template is made.
inline std::unique_ptr<engine::Application> TemplateScene(platform::Platform& device, const std::string& templatePath,
                                                          const std::function<void(engine::ClassRegistry&)>& registerClasses = {}) {
    device.AssetsRoot = SHELTER_ASSETS_DIR;
    auto app = std::make_unique<engine::Application>(device);
    engine::SceneRenderer::RegisterClasses(*app);
    engine::Physics::Install(*app);
    engine::RegisterAnimationClasses(app->Classes());
    if (registerClasses) registerClasses(app->Classes());
    auto& templates = engine::InstallTemplates(*app);
    engine::LoadPalette(app->Get<engine::Resources>());
    app->Scenes().Register("Yard", 0, [&templates, templatePath](engine::Scene& scene) {
        templates.Instantiate(templatePath, scene);
    });
    app->Scenes().Load("Yard");
    return app;
}

}  // namespace support
