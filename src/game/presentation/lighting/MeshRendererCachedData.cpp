/*
 * Keeps a snapshot of a renderer's own material and a map of temporary sets, one per kind. Adding
 * and removing a set both end in UpdateDueToPriority, which picks the winner and sets the static
 * flag to match. The object must be built while the renderer wears its own look, because that
 * snapshot is what returns later.
 */
#include "game/presentation/lighting/MeshRendererCachedData.h"

#include <utility>

namespace Tessarn {

RendererMaterial RendererMaterial::Of(const engine::MeshRenderer& renderer) {
    // The values are matched by position, so their order must follow the fields of
    // RendererMaterial.
    return {renderer.Surface(), renderer.GetColor(), renderer.Emission(), renderer.Glow()};
}

void RendererMaterial::ApplyTo(engine::MeshRenderer& renderer) const {
    renderer.SetSurface(Surface);
    renderer.SetColor(Color);
    renderer.SetEmission(Emission);
    renderer.SetGlow(Glow);
}

MeshRendererCachedData::MeshRendererCachedData(engine::MeshRenderer& renderer)
    : MeshRenderer(&renderer), DefaultMaterials{RendererMaterial::Of(renderer)}, DefaultStatic(renderer.IsStatic()),
      _currentLength(1) {}

void MeshRendererCachedData::SetNewMaterials(std::vector<RendererMaterial> materials, MaterialsPriority kind) {
    // With Ghost (1) and Broken (2) stored, Ghost is worn; removing Ghost brings out Broken, and
    // removing that brings back the renderer's own set.
    _addedMaterials[kind] = std::move(materials);
    UpdateDueToPriority();
}

void MeshRendererCachedData::RemoveMaterialsOfType(MaterialsPriority kind) {
    if (_addedMaterials.erase(kind) == 0) return;
    UpdateDueToPriority();
}

void MeshRendererCachedData::UpdateDueToPriority() {
    // The map is ordered by kind, so its first entry is the winner.
    SetMaterials(_addedMaterials.empty() ? DefaultMaterials : _addedMaterials.begin()->second);
    // A renderer that was not static when remembered never becomes static here.
    if (auto* renderer = MeshRenderer.TryGet()) renderer->SetStatic(DefaultStatic && _addedMaterials.empty());
}

void MeshRendererCachedData::SetMaterials(const std::vector<RendererMaterial>& materials) {
    // The length counts the whole set, though only its first material is put on; an empty set
    // leaves the present material in place.
    _currentLength = materials.size();
    auto* renderer = MeshRenderer.TryGet();
    if (renderer && !materials.empty()) materials.front().ApplyTo(*renderer);
}

}  // namespace Tessarn
