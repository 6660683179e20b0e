/*
 * Carries a volunteer's view-origin values to its animator and turns its model. The controller
 * listens to four of those values: the flags and the place index go straight to animator
 * parameters, while progress and current place are kept as two booleans that UpdatePoses combines.
 * SetOrigin adds the listeners, and Unsubscribe has to remove the same four.
 */
#include "game/characters/staff/VolunteerCharacterView.h"

#include <algorithm>
#include <cmath>

#include "game/world/useplaces/InteractableObjectView.h"

namespace Tessarn {

namespace {
using FlagsDelegate = engine::Delegate<void(EmployeeCharacterFlags)>;
using IndexDelegate = engine::Delegate<void(std::int32_t)>;
using ProgressDelegate = engine::Delegate<void(const std::optional<float>&)>;
using PosePlaceDelegate = engine::Delegate<void(const engine::Ref<InteractableObjectView>&)>;
}  // namespace

void VolunteerCharacterAnimatorController::SetOrigin(CharacterViewOrigin* origin) {
    Base::SetOrigin(origin);
    if (!_viewOrigin) return;
    _viewOrigin->Flags.AddListener(FlagsDelegate::Of<&VolunteerCharacterAnimatorController::OnFlags>(this), true);
    _viewOrigin->WorkPlaceIndex.AddListener(IndexDelegate::Of<&VolunteerCharacterAnimatorController::OnWorkPlaceIndex>(this), true);
    _viewOrigin->InteractionProgress.AddListener(ProgressDelegate::Of<&VolunteerCharacterAnimatorController::OnProgress>(this), true);
    _viewOrigin->CurrentInteractedObject.AddListener(PosePlaceDelegate::Of<&VolunteerCharacterAnimatorController::OnPlaceForPose>(this), true);
}

// The base call comes last, so the listeners are removed while _viewOrigin can still be used.
void VolunteerCharacterAnimatorController::Unsubscribe() {
    if (_viewOrigin) {
        _viewOrigin->Flags.RemoveListener(FlagsDelegate::Of<&VolunteerCharacterAnimatorController::OnFlags>(this));
        _viewOrigin->WorkPlaceIndex.RemoveListener(IndexDelegate::Of<&VolunteerCharacterAnimatorController::OnWorkPlaceIndex>(this));
        _viewOrigin->InteractionProgress.RemoveListener(ProgressDelegate::Of<&VolunteerCharacterAnimatorController::OnProgress>(this));
        _viewOrigin->CurrentInteractedObject.RemoveListener(
            PosePlaceDelegate::Of<&VolunteerCharacterAnimatorController::OnPlaceForPose>(this));
    }
    // A pooled view goes back standing, so its next volunteer starts idle.
    _atPlace = _cleaning = false;
    // Written out by hand, because no listener is left to do it.
    UpdatePoses();
    Base::Unsubscribe();
}

void VolunteerCharacterAnimatorController::OnFlags(EmployeeCharacterFlags flags) {
    const auto bits = static_cast<std::int32_t>(flags);
    SetBool("WithCleaningTruck", (bits & static_cast<std::int32_t>(EmployeeCharacterFlags::DrivingCleaningTruck)) != 0);
}

void VolunteerCharacterAnimatorController::OnWorkPlaceIndex(std::int32_t index) {
    if (CharacterAnimator) CharacterAnimator->SetInteger("WorkPlaceIndex", index);
}

void VolunteerCharacterAnimatorController::OnProgress(const std::optional<float>& progress) {
    // A missing progress, or one of 1 or more, means no cleaning: 0.4 gives true, 1.0 gives false.
    const bool cleaning = progress && *progress < 1.0f;
    // Progress can change many times in one cleaning; only a switch between the two answers
    // reaches the animator.
    if (cleaning == _cleaning) return;
    _cleaning = cleaning;
    UpdatePoses();
}

void VolunteerCharacterAnimatorController::OnPlaceForPose(const engine::Ref<InteractableObjectView>& place) {
    _atPlace = static_cast<bool>(place);
    UpdatePoses();
}

void VolunteerCharacterAnimatorController::UpdatePoses() {
    SetBool("IsCleaning", _cleaning);
    // Cleaning wins over standing, so the two poses are not on together.
    SetBool("IsWorking", _atPlace && !_cleaning);
}

void VolunteerCharacterView::UpdateRotation(float deltaTime) {
    const auto& state = Origin()->CurrentInteractableActionState.Value();
    const engine::GameObject* actionView = state ? state->View.TryGet() : nullptr;
    if (actionView && state->Data && state->Data->OverrideRotation) {
        // The cap stops a long frame from turning past the target: at speed 10, a frame of 0.02
        // gives 0.2, while one of 0.5 gives 5 and is cut to 1.
        const float t = std::min(1.0f, deltaTime * _rotationLerpSpeed);
        GetTransform().SetRotation(TurnTowards(GetTransform().Rotation(), actionView->GetTransform().Rotation(), t));
        return;
    }
    GenericCharacterView::UpdateRotation(deltaTime);
}

}  // namespace Tessarn
