#include "game/framework/services/ServiceTicker.h"

#include "engine/core/Application.h"
#include "game/framework/services/ServiceLocator.h"

namespace Tessarn {

void ServiceTicker::Describe(engine::ClassBuilder<ServiceTicker>&) {}

ServiceTicker::ServiceTicker() { WantsUpdates(engine::kUpdate); }

void ServiceTicker::Awake() {
    OnAwake.Invoke();
    FindLocator();
}

void ServiceTicker::Start() {
    FindLocator();
    OnStart.Invoke();
}

void ServiceTicker::Update(float deltaTime) {
    FindLocator();
    auto totalTime = static_cast<float>(engine::Application::Current().Clock().SinceStart);
    OnTick.Invoke(deltaTime, totalTime);
}

void ServiceTicker::OnApplicationFocus(bool isFocused) { OnAppFocus.Invoke(isFocused); }
void ServiceTicker::OnApplicationPause(bool isPaused) { OnAppPause.Invoke(isPaused); }
void ServiceTicker::OnApplicationQuit() { OnAppQuit.Invoke(); }

void ServiceTicker::FindLocator() {
    // The locator may be made after the scene that holds the ticker has woken.
    if (_registered) return;
    ServiceLocator* locator = ServiceLocator::Current();
    if (!locator) return;
    _registered = true;
    locator->AttachTicker(*this);
}

}  // namespace Tessarn
