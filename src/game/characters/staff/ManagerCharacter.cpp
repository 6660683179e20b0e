/*
 * Joins the manager's AI, movement and view state into one character. The AI chooses places and
 * drives the movement, while its current target is mirrored into the view origin for the scene
 * view to follow. Update and Destroy reach the AI through this class, which owns it.
 */
#include "game/characters/staff/ManagerCharacter.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "game/characters/staff/ManagerCharacterAI.h"
#include "game/characters/staff/ManagerCharacterView.h"
#include "game/world/useplaces/InteractableObject.h"

namespace Tessarn {

ManagerCharacter::ManagerCharacter(std::int32_t id, glm::vec3 startPosition) : BaseCharacter(id, startPosition) {
    // Comes before the AI, whose target listener writes into the view origin.
    InitViewOrigin();
    _ai = std::make_unique<ManagerCharacterAI>(*this);
    _ai->CurrentInteractTarget.AddListener(
        EventVariable<InteractableObject*>::Listener::Of<&ManagerCharacter::OnInteractTargetChanged>(this), true);
    // Started last, since the first choice of a place can already set the manager walking.
    _ai->Start();
}

ManagerCharacter::~ManagerCharacter() {
    // A manager freed without its destroy (the game shutting down) must not leave its view bound.
    if (ManagerCharacterView* view = _view.TryGet(); view && view->Origin() == &ViewOrigin()) view->UnsubscribeFromOrigin();
}

void ManagerCharacter::BindView(engine::Component* view) { BindViewOfKind(view, _view); }

void ManagerCharacter::ToggleAi(bool isActive) {
    // Decisions go off before the walk is stopped, so that a walk callback run by the stop finds
    // the loop inactive and does not start another interaction.
    _ai->SetDecisionActive(isActive);
    if (!isActive) Movement().Stop(true);
}

void ManagerCharacter::GoToPos(glm::vec3 position, std::function<void(bool)> callback) {
    Movement().GoTo(position, std::move(callback));
}

void ManagerCharacter::Update(float deltaTime, float totalTime) {
    BaseCharacter::Update(deltaTime, totalTime);
    _ai->Update(deltaTime, totalTime);
}

void ManagerCharacter::Destroy() {
    if (IsDestroyed()) return;
    _ai->Destroy();
    BaseCharacter::Destroy();
}

void ManagerCharacter::OnInteractTargetChanged(InteractableObject* target) {
    try {
        // Without a target the view gets an empty reference. Assigning may run code of those who
        // follow the value; an exception from there is logged and does not break off the AI's
        // interaction.
        ViewOrigin().CurrentInteractedObject = engine::Ref<InteractableObjectView>(target ? target->View.TryGet() : nullptr);
    } catch (const std::exception& e) {
        engine::Log::Error("[View] {}", e.what());
    }
}

}  // namespace Tessarn
