#pragma once
#include "engine/core/Multicast.h"
#include "engine/scene/Component.h"

namespace Tessarn {

/// The scene object that forwards every frame and the application's focus, pause and quit to the
/// service locator. Placed in a scene; code never creates it.
class ServiceTicker : public engine::Component {
    ENGINE_CLASS(ServiceTicker, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ServiceTicker>& c);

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
    void Awake() override;
    void Start() override;

private:
    void FindLocator();
    bool _registered = false;
};

}  // namespace Tessarn
