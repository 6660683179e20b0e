#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "game/presentation/lighting/MeshRendererCachedData.h"
#include "game/world/buildings/views/BaseUpgradableView.h"

namespace Tessarn {

/// The renderers of one state of an upgrade view.
struct BuildingUpgradeViewCachedState {
    std::vector<MeshRendererCachedData> MeshRenderersData;
};

/// The scene objects of one upgrade of a building (bowls, beds, a safe), one state per level.
class BuildingUpgradeView : public BaseUpgradableView {
    ENGINE_CLASS(BuildingUpgradeView, BaseUpgradableView)
public:
    static void Describe(engine::ClassBuilder<BuildingUpgradeView>& c);

    /// The upgrade id of the building's economy record.
    std::string Id;
    /// Per state, the renderers below it and below the additional states up to it.
    std::vector<BuildingUpgradeViewCachedState> StatesCachedData;

    std::string UpgradableViewId() const override { return Id; }
    /// Shows or hides the upgrade's particle effects.
    void SetActiveVFX(bool isActive);
    void CacheFromEditor();

protected:
    void Awake() override;
    void SpawnUpgradeVfx(const glm::vec3& position) override;

private:
    std::vector<engine::Ref<engine::ParticleEmitter>> _particleSystemRenderers;
};

}  // namespace Tessarn
