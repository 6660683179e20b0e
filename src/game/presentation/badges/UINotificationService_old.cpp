/*
 * Keeps the shared notification flags and the saved record of which were viewed. Init follows the
 * location list, the state of its items and the purchase event; all of these lead to Evaluate,
 * which scans the list afresh and writes the NextLocationAvailable flag through
 * SetNotificationStatus. The viewed record is separate and changes no flag.
 */
#include "game/presentation/badges/UINotificationService_old.h"

#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/GameStatisticService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationItems.h"

namespace Tessarn {

void UINotificationService_old::Init() {
    _gameStatisticService = Get::Service<GameStatisticService>();
    Get::ViewVars().AllLocations.AddListener(engine::Bind<&UINotificationService_old::OnLocationsChanged>(this),
                                             true);
    Subscribe<EventLocationPurchased>(engine::Bind<&UINotificationService_old::OnLocationPurchased>(this));
    Evaluate();
}

UINotificationService_old::~UINotificationService_old() { DisposeAll(_locationStateSubs); }

void UINotificationService_old::OnLocationsChanged(const LocationList& locations) {
    // The list may be replaced or refilled: follow exactly the states of the items it now holds.
    DisposeAll(_locationStateSubs);
    if (locations)
        for (const auto& location : *locations)
            if (auto* item = location.TryGet())
                item->LocationItemState.AddListener(
                    &_locationStateSubs, engine::Bind<&UINotificationService_old::OnLocationStateChanged>(this), true);
    Evaluate();
}

void UINotificationService_old::SetNotificationStatus(UINotificationType type, bool value) {
    auto& variable = Get::ViewVars().UINotifications;
    const auto& flags = variable.Value();
    if (!flags) return;
    auto found = flags->find(type);
    if (found == flags->end() || found->second == value) return;
    // Iterators of ordered_map give read-only access through the arrow, so the write goes through
    // value(). The variable still holds the same map pointer, hence the forced event: it tells the
    // listening bars that the contents changed.
    found.value() = value;
    variable.ForceEvent();
}

void UINotificationService_old::SetUINotificationViewedState(UINotificationType type, bool value) {
    if (!_gameStatisticService) return;
    // Entries are keyed by the enumerator's name, so renumbering the enum keeps them, while
    // renaming an enumerator loses its saved state.
    _gameStatisticService->GeneralStatistic().UINotificationViewed[std::string(engine::EnumName(type))] = value;
    _gameStatisticService->Save();
}

bool UINotificationService_old::GetViewedState(UINotificationType type) const {
    if (!_gameStatisticService) return false;
    const auto& viewed = _gameStatisticService->GeneralStatistic().UINotificationViewed;
    auto found = viewed.find(std::string(engine::EnumName(type)));
    // A type that was never recorded counts as not viewed.
    return found != viewed.end() && found->second;
}

void UINotificationService_old::Evaluate() {
    // False is written too, so the flag clears once no location is available for purchase or there
    // is no list.
    bool available = false;
    if (const auto& locations = Get::ViewVars().AllLocations.Value())
        for (const auto& location : *locations)
            if (const auto* item = location.TryGet();
                item && item->LocationItemState.Value() == LocationState::AvailableForPurchase) {
                available = true;
                break;
            }
    SetNotificationStatus(UINotificationType::NextLocationAvailable, available);
}

}  // namespace Tessarn
