/*
 * Turns changes of a place's view-model into what the scene shows: objects switched on and off,
 * authored operations run and events raised. SetOrigin binds the listeners, and
 * UnsubscribeFromOrigin takes the same ones off before another view-model is followed or when the
 * view is destroyed. Animation requests and delayed triggers bypass the view-model and go out
 * through the view's own members.
 */
#include "game/world/useplaces/InteractableObjectView.h"

#include "engine/scene/GameObject.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/useplaces/InteractableObjectViewParams.h"

namespace Tessarn {

// The operation is registered as TriggerCustomInteractionDelayed but runs the form without
// arguments, so a call by that name waits CustomInteractionDelay.
void InteractableObjectView::Describe(engine::ClassBuilder<InteractableObjectView>& c) {
    c.Field<&InteractableObjectView::Queue>("Queue")
        .Field<&InteractableObjectView::Group>("Group")
        .Field<&InteractableObjectView::OriginBuildingView>("OriginBuildingView")
        .Field<&InteractableObjectView::TeleportToRootOnInteract>("TeleportToRootOnInteract")
        .Field<&InteractableObjectView::PlayTeleportFx>("PlayTeleportFx")
        .Field<&InteractableObjectView::UseRootRotation>("UseRootRotation")
        .Field<&InteractableObjectView::InstantRotate>("InstantRotate")
        .Field<&InteractableObjectView::Params>("Params")
        .Field<&InteractableObjectView::OccupiedStateObjects>("OccupiedStateObjects")
        .Field<&InteractableObjectView::DirtyStateObjects>("DirtyStateObjects")
        .Field<&InteractableObjectView::ExitPosition>("ExitPosition")
        .Field<&InteractableObjectView::OnInteractionStart>("OnInteractionStart")
        .Field<&InteractableObjectView::OnInteractionEnd>("OnInteractionEnd")
        .Field<&InteractableObjectView::Id>("Id")
        .Field<&InteractableObjectView::InteractAnimationBoolParam>("InteractAnimationBoolParam")
        .Field<&InteractableObjectView::InteractPropId>("InteractPropId")
        .Field<&InteractableObjectView::InteractAnimationBlendParams>("InteractAnimationBlendParams")
        .Field<&InteractableObjectView::CustomInteractionDelay>("CustomInteractionDelay")
        .Operation<&InteractableObjectView::TriggerCustomInteraction>("TriggerCustomInteractionDelayed");
}

void InteractableObjectView::SetOrigin(engine::Shared<InteractableObjectViewOrigin> origin) {
    UnsubscribeFromOrigin();
    _viewOrigin = std::move(origin);
    if (!_viewOrigin) return;
    _viewOrigin->IsOccupied.AddListener(engine::Bind<&InteractableObjectView::OnOccupiedChanged>(this), true);
    // Not replayed on binding, unlike the occupied and dirty flags: a replay of false would run
    // the OnInteractionEnd calls although no use had ended.
    _viewOrigin->IsInteracted.AddListener(engine::Bind<&InteractableObjectView::OnInteractedChanged>(this), false);
    _viewOrigin->IsDirty.AddListener(engine::Bind<&InteractableObjectView::OnDirtyChanged>(this), true);
}

// The view-model itself stays set, so ViewOrigin still returns it once the listeners are off.
void InteractableObjectView::UnsubscribeFromOrigin() {
    if (!_viewOrigin) return;
    _viewOrigin->IsOccupied.RemoveListener(engine::Bind<&InteractableObjectView::OnOccupiedChanged>(this));
    _viewOrigin->IsInteracted.RemoveListener(engine::Bind<&InteractableObjectView::OnInteractedChanged>(this));
    _viewOrigin->IsDirty.RemoveListener(engine::Bind<&InteractableObjectView::OnDirtyChanged>(this));
}

void InteractableObjectView::OnDestroy() {
    UnsubscribeFromOrigin();
}

void InteractableObjectView::OnOccupiedChanged(bool occupied) { OccupiedStateChanged.Invoke(occupied); }

// OccupiedStateObjects follow the interaction flag, not the occupied one, so holding the place
// does not show them by itself. They are switched before the authored calls run.
void InteractableObjectView::OnInteractedChanged(bool interacted) {
    for (const auto& object : OccupiedStateObjects)
        if (engine::GameObject* shown = object.TryGet()) shown->SetActive(interacted);
    for (const engine::OperationCall& call : interacted ? OnInteractionStart : OnInteractionEnd) call.Invoke();
}

void InteractableObjectView::OnDirtyChanged(bool dirty) {
    for (const auto& object : DirtyStateObjects)
        if (engine::GameObject* grime = object.TryGet()) grime->SetActive(dirty);
}

void InteractableObjectView::RequestAnimation(std::optional<CustomInteractableAnimationData> data) {
    // Compared before SetValue replaces the old value and data is moved away. A first request
    // differs from none and is told by SetValue; the same request again needs ForceEvent.
    const bool same = ValueEquality<std::optional<CustomInteractableAnimationData>>::Equal(data, CustomAnimationKey.Value());
    CustomAnimationKey.SetValue(std::move(data));
    // Each request is a new one for the user's animator: a trigger asked twice fires twice.
    if (same) CustomAnimationKey.ForceEvent();
}

// On an inactive object the request is dropped, not postponed. Each accepted call starts its own
// routine, so two calls raise two events.
void InteractableObjectView::TriggerCustomInteractionDelayed(float delay) {
    if (Owner().ActiveInHierarchy()) StartRoutine(RaiseAfter(engine::Ref<InteractableObjectView>(this), delay));
}

// The view can be destroyed during the wait, so the routine carries its own reference and tests it
// before touching the view.
engine::Routine InteractableObjectView::RaiseAfter(engine::Ref<InteractableObjectView> self, float delay) {
    co_await engine::Seconds(delay);
    if (self) self->CustomInteractionTrigger.Invoke();
}

}  // namespace Tessarn
