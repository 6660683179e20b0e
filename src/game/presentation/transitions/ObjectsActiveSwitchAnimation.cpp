#include "game/presentation/transitions/ObjectsActiveSwitchAnimation.h"

#include "engine/scene/GameObject.h"

namespace Tessarn {

void ObjectsActiveSwitchAnimation::SwitchState(bool active, bool) {
    // Pages switch at once whatever the toggle asks: half a page fading over the other reads badly.
    for (const auto& object : InactiveObjects)
        if (auto* o = object.TryGet()) o->SetActive(!active);
    for (const auto& object : ActiveObjects)
        if (auto* o = object.TryGet()) o->SetActive(active);
}

}  // namespace Tessarn
