#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/lighting/MeshRendererCachedData.h"

namespace Tessarn {

class GameCameraTarget;

/// What one level of a building looks like while it is being built: its scaffold and fences, the
/// next level's shape that turns see-through, where the timer floats and where the camera looks.
class BuildingTierView : public engine::Component {
    ENGINE_CLASS(BuildingTierView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BuildingTierView>& c);

    engine::Ref<GameCameraTarget> CameraTarget;
    /// Where the construction timer is shown.
    engine::Ref<engine::GameObject> ConstructionTimerHolder;
    std::vector<engine::Ref<engine::GameObject>> ConstructionProps;
    /// The renderers below the props, with their own materials.
    std::vector<MeshRendererCachedData> MeshRenderersData;

    /// Every cached renderer wears the ghost look.
    void ShowGhost();
    void HideGhost();
    /// Caches every renderer below the props (inactive ones too).
    void CacheFromEditor();

protected:
    void Awake() override;
};

/// The see-through look of a shape not yet built, as many copies as the renderer wears now.
std::vector<RendererMaterial> GhostMaterialsFor(const MeshRendererCachedData& data);
/// Caches every renderer below the objects, each with its present material as its own.
void CacheRenderersBelow(const std::vector<engine::Ref<engine::GameObject>>& roots,
                         std::vector<MeshRendererCachedData>& out);

}  // namespace Tessarn
