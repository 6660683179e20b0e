/*
 * Collects the mesh renderers below a tier's construction props and switches a translucent ghost
 * look on and off for them. ShowGhost and HideGhost walk the cached list and do nothing while it
 * is empty, so the cache has to be filled first; Awake does that unless it was filled earlier.
 * Ghost materials are set and removed under the same priority.
 */
#include "game/world/buildings/views/BuildingTierView.h"

#include "engine/scene3d/MeshRenderer.h"
#include "game/presentation/camera/GameCameraTarget.h"

namespace Tessarn {

void BuildingTierView::Describe(engine::ClassBuilder<BuildingTierView>& c) {
    c.Field<&BuildingTierView::CameraTarget>("CameraTarget")
        .Field<&BuildingTierView::ConstructionTimerHolder>("ConstructionTimerHolder")
        .Field<&BuildingTierView::ConstructionProps>("ConstructionProps");
}

std::vector<RendererMaterial> GhostMaterialsFor(const MeshRendererCachedData& data) {
    // A pale blue see-through copy; the ghost surface draws it without shadow or depth writes.
    RendererMaterial ghost;
    ghost.Surface = engine::SurfaceKind::Ghost;
    ghost.Color = engine::Color{0.72f, 0.86f, 1.0f, 0.42f};
    // One ghost per material worn now, and at least one: three materials give three ghosts, none
    // still gives one.
    const std::size_t count = data.CurrentMaterialsLength() > 0 ? data.CurrentMaterialsLength() : 1;
    return std::vector<RendererMaterial>(count, ghost);
}

void CacheRenderersBelow(const std::vector<engine::Ref<engine::GameObject>>& roots,
                         std::vector<MeshRendererCachedData>& out) {
    std::vector<engine::MeshRenderer*> renderers;
    for (const auto& root : roots) {
        auto* object = root.TryGet();
        if (!object) continue;
        renderers.clear();
        object->GetComponentsInChildren(renderers, true);
        for (auto* renderer : renderers) out.emplace_back(*renderer);
    }
}

void BuildingTierView::Awake() {
    if (MeshRenderersData.empty()) CacheFromEditor();
}

void BuildingTierView::CacheFromEditor() {
    // CacheRenderersBelow appends to the list, so without this a second call would hold the same
    // renderers twice.
    MeshRenderersData.clear();
    CacheRenderersBelow(ConstructionProps, MeshRenderersData);
}

void BuildingTierView::ShowGhost() {
    for (auto& data : MeshRenderersData) {
        if (!data.MeshRenderer.IsAlive()) continue;
        data.SetNewMaterials(GhostMaterialsFor(data), MaterialsPriority::Ghost);
    }
}

void BuildingTierView::HideGhost() {
    for (auto& data : MeshRenderersData)
        if (data.MeshRenderer.IsAlive()) data.RemoveMaterialsOfType(MaterialsPriority::Ghost);
}

}  // namespace Tessarn
