#pragma once
#include "game/framework/events/EventBus.h"

namespace Tessarn {

/// The two process-wide buses: services talk on the service bus, screens and views reach services
/// on the view bus. Owned by the application; the static access points forward to it.
struct EventBuses {
    explicit EventBuses(platform::MainThreadQueue* mainThread) : Service(mainThread), View(mainThread) {}
    EventBus Service;
    EventBus View;

    /// The current application's buses, made on first use.
    static EventBuses& Current();
};

}  // namespace Tessarn
