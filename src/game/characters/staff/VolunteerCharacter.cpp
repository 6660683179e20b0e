/*
 * Connects a volunteer's AI module, its card and its view. The place in use and the card's upgrade
 * flag arrive through listeners, the work place index is copied on each update, and all three are
 * written to the view origin for the view to follow. The card's listener points at this object, so
 * it is taken off when the card changes and when the volunteer goes.
 */
#include "game/characters/staff/VolunteerCharacter.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/progression/cards/Card.h"
#include "game/world/useplaces/InteractableObject.h"
#include "game/world/useplaces/InteractableObjectView.h"

namespace Tessarn {

VolunteerCharacter::VolunteerCharacter(std::int32_t id, glm::vec3 startPos) : BaseCharacter(id, startPos) {
    InitViewOrigin();
    _ai = std::make_unique<VolunteerCharacterAI>(*this);
    // Attached after the view origin is made, because the handler writes to it, and before Start,
    // so a place taken there is not missed.
    _ai->CurrentInteractedObject.AddListener(
        EventVariable<InteractableObject*>::Listener::Of<&VolunteerCharacter::OnInteractedObjectChanged>(this), true);
    _ai->Start();
}

VolunteerCharacter::~VolunteerCharacter() {
    StopFollowingCard();
    // A volunteer freed without its destroy (the game shutting down) must not leave its view bound.
    if (VolunteerCharacterView* view = CurrentView.TryGet(); view && view->Origin() == &ViewOrigin())
        view->UnsubscribeFromOrigin();
}

void VolunteerCharacter::Update(float deltaTime, float totalTime) {
    BaseCharacter::Update(deltaTime, totalTime);
    _ai->Update(deltaTime, totalTime);
    try {
        ViewOrigin().WorkPlaceIndex = WorkPlaceIndex;
    } catch (const std::exception& e) {
        engine::Log::Error("[View] {}", e.what());
    }
}

void VolunteerCharacter::Destroy() {
    if (IsDestroyed()) return;
    BaseCharacter::Destroy();
    _ai->Destroy();
    StopFollowingCard();
}

void VolunteerCharacter::SetCard(const engine::Shared<Card>& card) {
    // Must run before _card is replaced, as it removes the listener from whichever card _card
    // holds.
    StopFollowingCard();
    _card = card;
    if (!_card) return;
    _card->ViewOrigin().CanUpgrade.AddListener(EventVariable<bool>::Listener::Of<&VolunteerCharacter::OnCanUpgrade>(this), true);
    // The speed is read once here; a later change reaches the volunteer only through another
    // SetCard.
    Movement().SetSpeedCustom(_card->MoveSpeed());
}

void VolunteerCharacter::StopFollowingCard() {
    if (_card) _card->ViewOrigin().CanUpgrade.RemoveListener(EventVariable<bool>::Listener::Of<&VolunteerCharacter::OnCanUpgrade>(this));
}

void VolunteerCharacter::OnCanUpgrade(bool canUpgrade) { ViewOrigin().IsReadyForUpgrade = canUpgrade; }

void VolunteerCharacter::TryTeleportToWork() {
    _ai->TryGetToWorkingPlace();
    // The place is read after the attempt to get one; with none, the volunteer stays where it is.
    if (const auto& place = _ai->CurrentWorkPlace(); place && !IsDestroyed()) Movement().Teleport(place->Position(), true);
}

void VolunteerCharacter::OnInteractedObjectChanged(InteractableObject* place) {
    try {
        ViewOrigin().CurrentInteractedObject = engine::Ref<InteractableObjectView>(place ? place->View.TryGet() : nullptr);
    } catch (const std::exception& e) {
        engine::Log::Error("[View] {}", e.what());
    }
}

}  // namespace Tessarn
