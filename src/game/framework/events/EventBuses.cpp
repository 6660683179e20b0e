/*
 * Finds the current application's pair of buses, or installs it on first use with the device's
 * main-thread queue.
 */
#include "engine/core/Application.h"
#include "game/framework/events/EventBuses.h"
#include "platform/Platform.h"

namespace Tessarn {

EventBuses& EventBuses::Current() {
    auto& app = engine::Application::Current();
    if (auto* buses = app.Find<EventBuses>()) return *buses;
    return app.Install(std::make_unique<EventBuses>(app.Device().MainThread.get()));
}

}  // namespace Tessarn
