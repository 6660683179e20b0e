/*
 * Turns an adopter's figure towards the view of the current action step when that step overrides
 * rotation, and otherwise leaves turning to the generic view.
 */
#include "game/characters/arrivals/AdopterCharacterView.h"

namespace Tessarn {

void AdopterCharacterView::UpdateRotation(float deltaTime) {
    const auto& state = Origin()->CurrentInteractableActionState.Value();
    engine::GameObject* stepView = state && state->Data && state->Data->OverrideRotation ? state->View.TryGet() : nullptr;
    if (!stepView) {
        GenericCharacterView::UpdateRotation(deltaTime);
        return;
    }
    // Capped at 1 so a long frame cannot overshoot: 0.5 seconds at a speed of 4 gives 2, used as
    // 1.
    const float t = std::min(1.0f, deltaTime * _rotationLerpSpeed);
    GetTransform().SetRotation(TurnTowards(GetTransform().Rotation(), stepView->GetTransform().Rotation(), t));
}

std::unique_ptr<BaseCharacterAnimatorController> AdopterCharacterView::CreateAnimatorController() {
    return std::make_unique<DefaultCharacterAnimatorController<AdopterCharacterViewOrigin>>(CharacterAnimator(), &GetTransform());
}

}  // namespace Tessarn
