/*
 * Ends a service's subscriptions on both buses and passes its routines to the shared RoutineHelper
 * host.
 */
#include "game/framework/services/Service.h"

#include "game/framework/routines/RoutineHelper.h"

namespace Tessarn {

void Service::Shutdown() {
    _eventBus.Unsubscribe(_serviceSubscriptionTokens);
    _serviceSubscriptionTokens.clear();
    ViewEventBus::Unsubscribe(_viewSubscriptionTokens);
    _viewSubscriptionTokens.clear();
    // Dispatchers stay in the list, so a second Shutdown calls theirs again, while the cleared
    // token lists are empty.
    for (auto& d : _eventsDispatchers) d->Shutdown();
}

engine::RoutineHandle Service::StartRoutine(engine::Routine routine) {
    return RoutineHelper::Routine(std::move(routine), RoutinePlace::Undefined);
}

void Service::StopRoutine(const engine::RoutineHandle& handle) { RoutineHelper::Stop(handle); }

}  // namespace Tessarn
