#include "game/presentation/badges/UINotificationService_old.h"

#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/GameStatisticService.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

void UINotificationService_old::Init() {
    _gameStatisticService = Get::Service<GameStatisticService>();
    Subscribe<EventLocationPurchased>(engine::Bind<&UINotificationService_old::OnLocationPurchased>(this));
    // UNBUILT: also follows the location list and each location's state once the list exists.
    Evaluate();
}

void UINotificationService_old::SetNotificationStatus(UINotificationType type, bool value) {
    auto& variable = Get::ViewVars().UINotifications;
    const auto& flags = variable.Value();
    if (!flags) return;
    auto found = flags->find(type);
    if (found == flags->end() || found->second == value) return;
    found.value() = value;
    variable.ForceEvent();
}

void UINotificationService_old::SetUINotificationViewedState(UINotificationType type, bool value) {
    if (!_gameStatisticService) return;
    _gameStatisticService->GeneralStatistic().UINotificationViewed[std::string(engine::EnumName(type))] = value;
    _gameStatisticService->Save();
}

bool UINotificationService_old::GetViewedState(UINotificationType type) const {
    if (!_gameStatisticService) return false;
    const auto& viewed = _gameStatisticService->GeneralStatistic().UINotificationViewed;
    auto found = viewed.find(std::string(engine::EnumName(type)));
    return found != viewed.end() && found->second;
}

void UINotificationService_old::Evaluate() {
    // UNBUILT: true when some location of the list is available for purchase.
    SetNotificationStatus(UINotificationType::NextLocationAvailable, false);
}

}  // namespace Tessarn
