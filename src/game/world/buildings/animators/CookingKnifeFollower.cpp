#include "game/world/buildings/animators/CookingKnifeFollower.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tessarn {

void CookingKnifeFollower::Describe(engine::ClassBuilder<CookingKnifeFollower>& c) {
    c.Field<&CookingKnifeFollower::_knife>("_knife").Field<&CookingKnifeFollower::_offset>("_offset");
}

CookingKnifeFollower::CookingKnifeFollower() { WantsUpdates(engine::kLateUpdate); }

void CookingKnifeFollower::LateUpdate(float) {
    // After the clips have moved the knife this frame, so the companion never lags a frame behind.
    const auto* knife = _knife.TryGet();
    if (!knife) return;
    const glm::vec3 at = knife->GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({at.x + _offset.x, _offset.y, at.z + _offset.z});
}

}  // namespace Tessarn
