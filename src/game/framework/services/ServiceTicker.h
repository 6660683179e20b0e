#pragma once
#include "engine/core/Multicast.h"
#include "game/framework/singletons/SceneSingleton.h"

namespace Tessarn {

/// The scene object that forwards every frame and the application's focus, pause and quit to the
/// services. Placed in a scene; code never creates it. The locator attaches itself once the
/// services' Init has run, whether the ticker woke before or after that.
class ServiceTicker : public SceneSingleton<ServiceTicker> {
    using Base = SceneSingleton<ServiceTicker>;
    ENGINE_CLASS(ServiceTicker, Base)
public:
    static void Describe(engine::ClassBuilder<ServiceTicker>&) {}

    ServiceTicker();

    engine::Multicast<float, float> OnTick;
    engine::Multicast<bool> OnAppFocus;
    engine::Multicast<bool> OnAppPause;
    engine::Multicast<> OnAppQuit;
    engine::Multicast<> OnAwake;
    engine::Multicast<> OnStart;

    void Update(float deltaTime) override;
    void OnApplicationFocus(bool isFocused) override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

protected:
    void Init() override;
    void Start() override;
};

}  // namespace Tessarn
