#include "game/framework/services/Service.h"

namespace Tessarn {

void Service::Shutdown() {
    _eventBus.Unsubscribe(_serviceSubscriptionTokens);
    _serviceSubscriptionTokens.clear();
    ViewEventBus::Unsubscribe(_viewSubscriptionTokens);
    _viewSubscriptionTokens.clear();
    for (auto& d : _eventsDispatchers) d->Shutdown();
}

}  // namespace Tessarn
