/*
 * Hooks a HUD button to the pet offer for as long as the component is enabled. A click first turns
 * the camera if the selection service exists, then publishes the view event that PetCheckInService
 * answers with the check-in window.
 */
#include "game/characters/arrivals/PetArrivedButtonWidget.h"

#include "engine/ui/Button.h"
#include "game/characters/arrivals/AnimalServiceSelectionService.h"
#include "game/characters/arrivals/ArrivalEvents.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"

namespace Tessarn {

void PetArrivedButtonWidget::Describe(engine::ClassBuilder<PetArrivedButtonWidget>& c) {
    c.Field<&PetArrivedButtonWidget::_button>("_button");
}

void PetArrivedButtonWidget::OnEnable() {
    if (auto* button = _button.TryGet()) button->OnClick.Add<&PetArrivedButtonWidget::Btn_MoveToServiceWorker>(this);
}

void PetArrivedButtonWidget::OnDisable() {
    // Mirrors OnEnable, so repeated enabling never leaves two handlers on one button.
    if (auto* button = _button.TryGet()) button->OnClick.Remove<&PetArrivedButtonWidget::Btn_MoveToServiceWorker>(this);
}

void PetArrivedButtonWidget::Btn_MoveToServiceWorker() {
    if (auto* selection = Get::Service<AnimalServiceSelectionService>()) selection->MoveCameraOnAnimalServiceWorker();
    ViewEventBus::Publish(EventRequestShowNewPetOffer{});
}

}  // namespace Tessarn
