/*
 * Answers a building purchase by finding the building's scene view by id and driving the camera
 * and the effects from it. The two parts are independent: without a camera the effects still play,
 * and without an effect template the camera still moves. Init has to run first, as it makes the
 * subscription.
 */
#include "game/world/buildings/BuildingCreationService.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/framework/services/Get.h"
#include "game/assembly/SettingsLinker.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/lighting/EffectUtils.h"
#include "game/presentation/lighting/SimpleVFX.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/views/BuildingHitboxes.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/buildings/views/ServiceBuildingSignsService.h"

namespace Tessarn {

void BuildingCreationService::Init() {
    Subscribe<EventBuildingPurchased>(engine::Bind<&BuildingCreationService::OnBuildingPurchased>(this));
}

void BuildingCreationService::OnBuildingPurchased(const EventBuildingPurchased& e) {
    engine::Ref<BuildingView> ref;
    // An unknown id and a Ref that no longer resolves both end as null, and the purchase then gets
    // neither camera move nor effect.
    BuildingView* view = Get::ViewVars().BuildingViews.TryGetValue(e.BuildingId, ref) ? ref.TryGet() : nullptr;
    if (!view) return;
    if (GameCamera* camera = GameCamera::Instance()) {
        // When no anchor comes back for the unconstructed sign, the camera goes to the view's own
        // object instead.
        engine::GameObject* anchor =
            ServiceBuildingSignsService::SignAnchor(&view->SignPositions, BuildingSignType::UnconstructedBuilding, view->Owner());
        engine::GameObject& target = anchor ? *anchor : view->Owner();
        // With the camera's offset: the rig itself must not fly down to the ground point.
        camera->MoveToPosition(target.GetTransform().Position(), false, false);
    }
    const SettingsLinker* settings = Get::Settings();
    if (!settings || settings->Templates.Visual.FX_BuildingCreation.empty()) return;
    for (const auto& hitboxRef : view->Hitboxes) {
        const BuildingViewHitbox* hitbox = hitboxRef.TryGet();
        const engine::BoxCollider* collider = hitbox ? hitbox->Collider.TryGet() : nullptr;
        if (!collider) continue;
        // Center is relative to the collider's transform, so it is converted to world space: with
        // no rotation or scale, a collider at x = 10 with a Center x of 2 gives 12.
        const glm::vec3 at = collider->GetTransform().TransformPoint(collider->Center);
        // A spawn that yields nothing skips the sizing, and the loop goes on to the next hitbox.
        if (auto* effect = ObjectPoolExtensions::Spawn<SimpleVFX>(settings->Templates.Visual.FX_BuildingCreation, at))
            EffectUtils::IncreaseToColliderSize(*effect, *collider);
    }
}

}  // namespace Tessarn
