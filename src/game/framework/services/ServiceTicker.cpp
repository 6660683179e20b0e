/*
 * Passes the engine's callbacks on one scene object to subscribers as events, adding the time
 * since start to each tick.
 */
#include "game/framework/services/ServiceTicker.h"

#include "engine/core/Application.h"

namespace Tessarn {

ServiceTicker::ServiceTicker() { WantsUpdates(engine::kUpdate); }

// Raised before the waiting callbacks run, so the locator never hears it.
void ServiceTicker::Init() { OnAwake.Invoke(); }

void ServiceTicker::Start() { OnStart.Invoke(); }

void ServiceTicker::Update(float deltaTime) {
    auto totalTime = static_cast<float>(engine::Application::Current().Clock().SinceStart);
    OnTick.Invoke(deltaTime, totalTime);
}

void ServiceTicker::OnApplicationFocus(bool isFocused) { OnAppFocus.Invoke(isFocused); }
void ServiceTicker::OnApplicationPause(bool isPaused) { OnAppPause.Invoke(isPaused); }

void ServiceTicker::OnApplicationQuit() {
    OnAppQuit.Invoke();
    // Subscribers hear of the quit first, while the base class has not yet handled it.
    Base::OnApplicationQuit();
}

}  // namespace Tessarn
