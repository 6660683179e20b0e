/*
 * Ties an adopter's AI to the state its scene view reads. Changes of the AI's interacted object
 * are copied into the view origin, and updates and destruction pass through the base character
 * before they reach the AI.
 */
#include "game/characters/arrivals/AdopterCharacter.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/characters/arrivals/AdopterCharacterView.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/world/useplaces/InteractableObject.h"

namespace Tessarn {

AdopterCharacter::AdopterCharacter(std::int32_t id, glm::vec3 startPos) : BaseCharacter(id, startPos) {
    // Must come before the listener is added, because OnInteractedObjectChanged writes into the
    // view origin.
    InitViewOrigin();
    _ai = std::make_unique<AdopterCharacterAI>(*this);
    _ai->CurrentInteractedObject.AddListener(
        EventVariable<engine::Ref<InteractableObject>>::Listener::Of<&AdopterCharacter::OnInteractedObjectChanged>(this), true);
    _ai->Start();
}

AdopterCharacter::~AdopterCharacter() {
    // Freed without its destroy (the game shutting down): the view must not stay bound to it.
    if (AdopterCharacterView* view = CurrentView.TryGet(); view && view->Origin() == &ViewOrigin()) view->UnsubscribeFromOrigin();
}

void AdopterCharacter::BindView(engine::Component* view) { BindViewOfKind(view, CurrentView); }

void AdopterCharacter::OnInteractedObjectChanged(const engine::Ref<InteractableObject>& object) {
    try {
        InteractableObject* live = object.TryGet();
        // An object that is gone clears the view's reference instead of leaving the old one.
        ViewOrigin().CurrentInteractedObject = live ? live->View : engine::Ref<InteractableObjectView>();
    } catch (const std::exception& e) {
        engine::Log::Error("[Adopters] adopter {}: {}", Id(), e.what());
    }
}

void AdopterCharacter::Update(float deltaTime, float totalTime) {
    BaseCharacter::Update(deltaTime, totalTime);
    // Tested after the base update, so an adopter destroyed during it gets no further AI step.
    if (!IsDestroyed()) _ai->Update(deltaTime, totalTime);
}

void AdopterCharacter::Destroy() {
    // A repeated destroy stops here, so the AI is torn down only once.
    if (IsDestroyed()) return;
    BaseCharacter::Destroy();
    _ai->Destroy();
    CurrentView.Reset();
}

}  // namespace Tessarn
