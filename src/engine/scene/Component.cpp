/*
 * Reaches the transform and scene through the owning object, which must be set before either is
 * asked for, and reports changes of the enabled flag to the scene.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::Describe(ClassBuilder<Component>& c) { c.Field<&Component::_enabled>("enabled"); }

Transform& Component::GetTransform() const { return _owner->GetTransform(); }

Scene& Component::GetScene() const { return _owner->GetScene(); }

Ref<GameObject> Component::OwnerRef() const { return Ref<GameObject>(_owner); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || IsDestroyed()) return;
    // Stored before the scene is told, so IsActiveAndEnabled already reflects the new value during
    // that call.
    _enabled = enabled;
    GetScene().ComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !IsDestroyed() && _owner && _owner->ActiveInHierarchy();
}

}  // namespace engine
