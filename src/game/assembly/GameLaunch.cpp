/*
 * Ties the start of the services to the first scene load. LaunchGame installs a ServicesStarter in
 * the application, subscribes it to SceneLoaded and loads the scene; the handler then passes the
 * scene's name and the registrations to ServiceLocator.
 */
#include "game/assembly/GameLaunch.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceTicker.h"

namespace Tessarn {

namespace {

constexpr const char* kFirstScene = "Gameplay";

/// Starts the services on the first scene that loads, once per application.
class ServicesStarter : public engine::Lifetime {
public:
    explicit ServicesStarter(std::span<const ServiceRegistration> services) : _services(services) {}

    void OnSceneLoaded(engine::Scene& scene) {
        // Later scenes, such as the core scene, must not start the services again.
        if (_started) return;
        _started = true;
        ServiceLocator::Start(scene.Name(), _services, &SettingsReady);
    }

private:
    // A span owns nothing: the registrations must stay alive until the first scene has loaded.
    std::span<const ServiceRegistration> _services;
    bool _started = false;
};

}  // namespace

void RegisterBootClasses(engine::ClassRegistry& classes) {
    classes.Add<ServiceTicker>();
    classes.Add<RoutineHelper>();
}

void LaunchGame(engine::Application& app, std::span<const ServiceRegistration> services) {
    auto& starter = app.Install(std::make_unique<ServicesStarter>(services));
    // Subscribed before Load, so the first load cannot be missed.
    app.Scenes().SceneLoaded.Add<&ServicesStarter::OnSceneLoaded>(&starter);
    app.Scenes().Load(kFirstScene);
}

}  // namespace Tessarn
