/*
 * Chooses what is shown above a volunteer by deciding afresh from the origin's values when
 * readiness changes or a cleaning ends.
 */
#include "game/characters/staff/VolunteerCharacterWorldWidget.h"

#include "game/world/useplaces/InteractableObjectView.h"

namespace Tessarn {

namespace {
using FlagDelegate = engine::Delegate<void(bool)>;
}  // namespace

void VolunteerCharacterWorldWidget::Subscribe() {
    CharacterWorldWidget::Subscribe();
    _origin->IsReadyForUpgrade.AddListener(FlagDelegate::Of<&VolunteerCharacterWorldWidget::OnReadiness>(this), true);
    _origin->OnInteractionFinished.Add<&VolunteerCharacterWorldWidget::OnInteractionFinished>(this);
}

// The origin is copied first, because the base call may clear _origin while the two listeners
// still have to be removed from it.
void VolunteerCharacterWorldWidget::Unsubscribe() {
    VolunteerCharacterViewOrigin* origin = _origin;
    CharacterWorldWidget::Unsubscribe();
    if (!origin) return;
    origin->IsReadyForUpgrade.RemoveListener(FlagDelegate::Of<&VolunteerCharacterWorldWidget::OnReadiness>(this));
    origin->OnInteractionFinished.Remove<&VolunteerCharacterWorldWidget::OnInteractionFinished>(this);
}

// A running cleaning keeps its bar; the mark waits for it to end.
void VolunteerCharacterWorldWidget::OnReadiness(bool) {
    if (_state != CharacterWorldWidgetState::Interacting) CheckState();
}

// The order is the priority: a running cleaning hides the upgrade mark. Progress counts only while
// it is short of about 1 and a place is set, so a finished bar gives way to the mark or to
// nothing.
void VolunteerCharacterWorldWidget::CheckState() {
    if (!_origin) return;
    const auto& progress = _origin->InteractionProgress.Value();
    if (progress && !IsAbout1(*progress) && _origin->CurrentInteractedObject.Value())
        SetState(CharacterWorldWidgetState::Interacting);
    else if (_origin->IsReadyForUpgrade.Value())
        SetState(CharacterWorldWidgetState::ReadyToUpgrade);
    else
        SetState(CharacterWorldWidgetState::Empty);
}

}  // namespace Tessarn
