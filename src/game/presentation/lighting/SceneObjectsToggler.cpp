/*
 * Switches listed objects on and off by index; the one-argument form goes through the indexed one,
 * which does all the checking.
 */
#include "game/presentation/lighting/SceneObjectsToggler.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Tessarn {

void SceneObjectsToggler::Describe(engine::ClassBuilder<SceneObjectsToggler>& c) {
    c.Field<&SceneObjectsToggler::SceneObjects>("SceneObjects");
}

void SceneObjectsToggler::Toggle(int index, bool active) {
    engine::GameObject* target =
        index >= 0 && index < static_cast<int>(SceneObjects.size()) ? SceneObjects[index].TryGet() : nullptr;
    // A negative index, one past the end and an unset reference all end here, with an error logged
    // and nothing switched.
    if (!target) {
        engine::Log::Error("[Lighting] Not found gameobject at index {} for toggle {}", index, Owner().Name());
        return;
    }
    target->SetActive(active);
}

void SceneObjectsToggler::Toggle(bool active) {
    Toggle(0, active);
    // The size check keeps a list of one from logging an error for its missing second object.
    if (SceneObjects.size() > 1) Toggle(1, !active);
}

}  // namespace Tessarn
