#pragma once
#include <cstddef>
#include <map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/scene3d/MeshRenderer.h"

namespace Tessarn {

/// Which temporary look a renderer wears; a lower value wins over a higher one.
ENGINE_ENUM(MaterialsPriority, int, Glow = 0, Ghost = 1, Broken = 2)

/// One material of a toy-shape renderer: its surface and the values the surface reads.
struct RendererMaterial {
    engine::SurfaceKind Surface = engine::SurfaceKind::Lit;
    engine::Color Color;
    engine::Color Emission{0, 0, 0, 1};
    float Glow = 0.0f;

    static RendererMaterial Of(const engine::MeshRenderer& renderer);
    void ApplyTo(engine::MeshRenderer& renderer) const;
    bool operator==(const RendererMaterial&) const = default;
};

/// A renderer's own materials and the temporary ones put over them (a selection glow, the ghost of
/// an upgrade not yet bought, a dirty use-place): the renderer always wears the winning set.
/// Renderers here draw one material, so a set puts its first material on the renderer. While a
/// temporary set is on, a still renderer is drawn as a moving one: the merged still world keeps
/// only its own materials, and a see-through ghost cannot be merged into it.
class MeshRendererCachedData {
public:
    MeshRendererCachedData() = default;
    /// Remembers the renderer's present material as its own.
    explicit MeshRendererCachedData(engine::MeshRenderer& renderer);

    engine::Ref<engine::MeshRenderer> MeshRenderer;
    std::vector<RendererMaterial> DefaultMaterials;
    /// Whether the renderer is part of the still world when it wears its own materials.
    bool DefaultStatic = false;

    /// Stores the set for that kind (replacing an earlier one) and applies the winning set.
    void SetNewMaterials(std::vector<RendererMaterial> materials, MaterialsPriority kind);
    /// Drops the kind's set, when there is one, and applies the winning set.
    void RemoveMaterialsOfType(MaterialsPriority kind);
    /// The set of the lowest kind stored, else the renderer's own, goes on the renderer.
    void UpdateDueToPriority();
    /// How many materials the renderer wears now.
    std::size_t CurrentMaterialsLength() const { return _currentLength; }
    /// Puts the set on the renderer directly.
    void SetMaterials(const std::vector<RendererMaterial>& materials);

private:
    std::map<MaterialsPriority, std::vector<RendererMaterial>> _addedMaterials;
    std::size_t _currentLength = 0;
};

}  // namespace Tessarn
