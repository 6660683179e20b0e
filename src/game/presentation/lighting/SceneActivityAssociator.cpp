/*
 * Decides when Activate and Deactivate run: with the component's own enabling, or, as a group,
 * from the set of children that report themselves enabled. ActiveSceneObjectAssociator fills in
 * the two calls by hiding all its objects and then showing one. Key objects are looked at only
 * during Activate, so a key that changes later has no effect until the next call.
 */
#include "game/presentation/lighting/SceneActivityAssociator.h"

#include "engine/scene/GameObject.h"

namespace Tessarn {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.TryGet()) o->SetActive(active);
}
}  // namespace

void SceneActivityAssociator::Describe(engine::ClassBuilder<SceneActivityAssociator>& c) {
    c.Field<&SceneActivityAssociator::WorksAsGroup>("WorksAsGroup");
}

void SceneActivityAssociator::OnEnable() {
    if (!WorksAsGroup) Activate();
}

void SceneActivityAssociator::OnDisable() {
    if (!WorksAsGroup) Deactivate();
}

void SceneActivityAssociator::ChildEnabled(const SceneActivityAssociatorChild& child) {
    if (!WorksAsGroup) return;
    // The set holds each child once, however often it reports. Activate runs for every report, not
    // just the first, so the choice is made afresh each time.
    _activeChildren.insert(&child);
    Activate();
}

void SceneActivityAssociator::ChildDisabled(const SceneActivityAssociatorChild& child) {
    if (!WorksAsGroup) return;
    _activeChildren.erase(&child);
    // While another child is still enabled, nothing is hidden and the choice is not made again.
    if (_activeChildren.empty()) Deactivate();
}

void SceneActivityAssociatorChild::Describe(engine::ClassBuilder<SceneActivityAssociatorChild>& c) {
    c.Field<&SceneActivityAssociatorChild::Parent>("Parent");
}

void SceneActivityAssociatorChild::OnEnable() {
    // A parent that is authored or was found earlier is kept; if the search finds none, the child
    // reports to nobody.
    if (!Parent) Parent = Owner().GetComponentInParent<SceneActivityAssociator>();
    if (SceneActivityAssociator* parent = Parent.TryGet()) parent->ChildEnabled(*this);
}

void SceneActivityAssociatorChild::OnDisable() {
    if (SceneActivityAssociator* parent = Parent.TryGet()) parent->ChildDisabled(*this);
}

void ActiveSceneObjectAssociator::Describe(engine::ClassBuilder<ActiveSceneObjectAssociator>& c) {
    c.Field<&ActiveSceneObjectAssociator::Pairs>("Pairs").Field<&ActiveSceneObjectAssociator::FallbackObject>(
        "FallbackObject");
}

void ActiveSceneObjectAssociator::Activate() {
    // Everything is hidden first, or the object chosen last time would stay visible beside the new
    // one.
    Deactivate();
    const auto* shown = FirstOfActiveKey(Pairs);
    // The fallback is for when no key is active. A matching pair whose object is unset shows
    // nothing at all.
    SetActive(shown ? *shown : FallbackObject, true);
}

void ActiveSceneObjectAssociator::Deactivate() {
    for (const auto& [key, shown] : Pairs) SetActive(shown, false);
    SetActive(FallbackObject, false);
}

}  // namespace Tessarn
