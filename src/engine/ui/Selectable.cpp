/*
 * Keeps a control's faded look in step with whether it may be used, recomputed at every update so
 * group changes need no notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!Interactable || !IsActiveAndEnabled()) return false;
    // Starts at the object itself, so its own CanvasGroup counts too.
    for (const GameObject* o = &Owner(); o; o = o->Parent())
        if (auto* group = o->GetComponent<CanvasGroup>(); group && group->Enabled() && !group->Interactable) return false;
    return true;
}

void Selectable::Update(float) {
    bool dim = !IsInteractable();
    for (const auto& c : Owner().Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get())) g->Dimmed = dim;
}

}  // namespace engine
