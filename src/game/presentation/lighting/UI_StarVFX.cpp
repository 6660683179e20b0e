/*
 * Places an effect on the star matching the location's current star count and switches it on or
 * off. ActivateVFX reads the count afresh at each call; DeactivateVFX hides the effect and moves
 * nothing.
 */
#include "game/presentation/lighting/UI_StarVFX.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"

namespace Tessarn {

void UI_StarVFX::Describe(engine::ClassBuilder<UI_StarVFX>& c) {
    c.Field<&UI_StarVFX::SceneObject>("SceneObject")
        .Field<&UI_StarVFX::_vfxTarget>("_vfxTarget")
        .Field<&UI_StarVFX::_starPositions>("_starPositions");
}

void UI_StarVFX::ActivateVFX() {
    const int stars = Get::ViewVars().CurrentLocationStarsAmount.Value();
    // Counts start at 1 and the list at 0: 3 stars pick _starPositions[2]. A count of 0, or one
    // above the list's size, gives null.
    engine::GameObject* star =
        stars >= 1 && stars <= static_cast<int>(_starPositions.size()) ? _starPositions[stars - 1].TryGet() : nullptr;
    if (!star) {
        // A star count the row of stars cannot show: no sparkle rather than one in a wrong place.
        engine::Log::Error("[Lighting] {}: no star position for star {} of {}", Owner().Path(), stars,
                           _starPositions.size());
        return;
    }
    // The target moves before the effect is switched on, so the place is already right when it
    // starts.
    if (engine::GameObject* target = _vfxTarget.TryGet()) target->GetTransform().SetPosition(star->GetTransform().Position());
    if (engine::GameObject* effect = SceneObject.TryGet()) effect->SetActive(true);
}

void UI_StarVFX::DeactivateVFX() {
    if (engine::GameObject* effect = SceneObject.TryGet()) effect->SetActive(false);
}

}  // namespace Tessarn
