#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/presentation/lighting/MeshRendererCachedData.h"
#include "game/world/useplaces/InteractableObject.h"

namespace Tessarn {

class BuildingUpgradeView;
class BuildingsSystem;
class VfxView;
struct EventInteractableGotDirty;
struct EventInteractableRecovered;
struct EventLocationUnloaded;

/// Shows dirt in the world: a dirty place's upgrade wears the broken material and a "broken"
/// effect hangs on the place until it is cleaned, when a short success effect plays instead.
class DirtyInteractablesListeningService : public Service {
public:
    void Init() override;

    /// The effect that now marks the place as dirty, or none.
    VfxView* EffectOf(const InteractableObject& place) const;
    /// How long the success effect stays, in seconds of scaled time.
    static constexpr float kCleanEffectSeconds = 2.0f;

private:
    struct Marked {
        engine::Shared<InteractableObject> Place;
        engine::Ref<VfxView> Effect;
        /// The upgrade and state whose renderers were given the broken material; none without.
        engine::Ref<BuildingUpgradeView> Upgrade;
        int State = -1;
    };

    void HandleInteractableGotDirty(const EventInteractableGotDirty& e);
    void HandleInteractableRecovered(const EventInteractableRecovered& e);
    void OnLocationUnloaded(const EventLocationUnloaded& e);
    /// The renderers of the place's upgrade at its current state, with where they were found.
    std::vector<MeshRendererCachedData>* RenderersOf(const InteractableObject& place, Marked& where) const;
    static std::vector<RendererMaterial> BrokenMaterialsFor(const MeshRendererCachedData& data);
    static VfxView* ShowEffect(const char* path, const InteractableObject& place);

    BuildingsSystem* _buildingSystem = nullptr;
    std::unordered_map<const InteractableObject*, Marked> _vfxDictionary;
};

}  // namespace Tessarn
