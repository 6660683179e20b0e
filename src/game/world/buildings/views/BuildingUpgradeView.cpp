/*
 * Gathers the renderers and particle emitters that belong to an upgrade's states, and spawns the
 * pooled effect for a level-up. Awake fills the caches when they are empty and hides the
 * additional objects; SetActiveVFX then works on the emitters found by that scan, so emitters
 * added below the view later are missed until the next one.
 */
#include "game/world/buildings/views/BuildingUpgradeView.h"

#include "game/assembly/SettingsLinker.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/framework/services/Get.h"
#include "game/presentation/lighting/SimpleVFX.h"
#include "game/world/buildings/views/BuildingTierView.h"

namespace Tessarn {

void BuildingUpgradeView::Describe(engine::ClassBuilder<BuildingUpgradeView>& c) { c.Field<&BuildingUpgradeView::Id>("Id"); }

void BuildingUpgradeView::Awake() {
    if (StatesCachedData.empty()) CacheFromEditor();
    // Objects that come with a level stay hidden until a level is set.
    for (const auto& extra : AdditionalStates)
        if (auto* o = extra.TryGet()) o->SetActive(false);
}

void BuildingUpgradeView::CacheFromEditor() {
    if (Id.empty()) Id = Owner().Name();
    StatesCachedData.assign(States.size(), {});
    for (std::size_t i = 0; i < States.size(); ++i) {
        std::vector<engine::Ref<engine::GameObject>> roots{States[i]};
        // Additional states add up: state 2 takes its own root plus additional 0, 1 and 2. If
        // there are just two additional states, it takes 0 and 1.
        for (std::size_t k = 0; k <= i && k < AdditionalStates.size(); ++k) roots.push_back(AdditionalStates[k]);
        CacheRenderersBelow(roots, StatesCachedData[i].MeshRenderersData);
    }
    std::vector<engine::ParticleEmitter*> emitters;
    Owner().GetComponentsInChildren(emitters, true);
    _particleSystemRenderers.assign(emitters.begin(), emitters.end());
}

void BuildingUpgradeView::SetActiveVFX(bool isActive) {
    for (const auto& emitter : _particleSystemRenderers)
        if (auto* e = emitter.TryGet()) e->SetEnabled(isActive);
}

void BuildingUpgradeView::SpawnUpgradeVfx(const glm::vec3& position) {
    const SettingsLinker* settings = Get::Settings();
    if (!settings || settings->Templates.Visual.FX_BuildingUpgrade.empty()) return;
    ObjectPoolExtensions::Spawn<SimpleVFX>(settings->Templates.Visual.FX_BuildingUpgrade, position);
}

}  // namespace Tessarn
