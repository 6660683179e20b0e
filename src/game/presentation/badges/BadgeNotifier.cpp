/*
 * Ends a notifier's lifetime first, then drops its service and view subscriptions if the
 * application still exists.
 */
#include "game/presentation/badges/BadgeNotifier.h"

#include "engine/core/Application.h"

namespace Tessarn {

BadgeNotifier::~BadgeNotifier() {
    EndLifetime();
    if (!engine::Application::Exists()) return;
    _bus.Unsubscribe(_serviceTokens);
    ViewEventBus::Unsubscribe(_viewTokens);
}

}  // namespace Tessarn
