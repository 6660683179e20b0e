/*
 * Keeps two lists of HUD timers, one for researches and one for constructions, in step with their
 * services. Awake creates a view pool for each list and subscribes to the start and finish events.
 * Every such event, and every OnEnable, rebuilds the list concerned from the service's current
 * entries instead of patching single rows.
 */
#include "game/presentation/hud/HudProgressWidgetsGroup.h"

#include "engine/scene/GameObject.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/construction/BuildingConstructionService.h"
#include "game/world/buildings/construction/ConstructInProgressHudWidget.h"
#include "game/world/buildings/research/BuildingResearchService.h"
#include "game/world/buildings/research/ResearchInProgressHudWidget.h"

namespace Tessarn {

void HudProgressWidgetsGroup::Describe(engine::ClassBuilder<HudProgressWidgetsGroup>& c) {
    c.Field<&HudProgressWidgetsGroup::_researchItemsRoot>("_researchItemsRoot")
        .Field<&HudProgressWidgetsGroup::_constructItemsRoot>("_constructItemsRoot");
}

// Both are defined here, where the item types are complete; the header only forward-declares them,
// and code that destroys the pools may need their full definitions.
HudProgressWidgetsGroup::HudProgressWidgetsGroup() = default;
HudProgressWidgetsGroup::~HudProgressWidgetsGroup() = default;

void HudProgressWidgetsGroup::Awake() {
    // The pools are made before the subscriptions, so an event handler finds them ready.
    _researchesPool =
        std::make_unique<ViewPool<ResearchInProgressHudWidget>>(_researchItemsRoot, TemplatePath::UI_HudResearchInProgress);
    _constructionsPool = std::make_unique<ViewPool<ConstructInProgressHudWidget>>(
        _constructItemsRoot, TemplatePath::UI_HudConstructionInProgress);
    // For the HUD's whole life: the view drops these when it is destroyed.
    SubscribeOnView<EventBuildingResearchStarted>(engine::Bind<&HudProgressWidgetsGroup::OnResearchStarted>(this), false);
    SubscribeOnView<EventBuildingResearchFinished>(engine::Bind<&HudProgressWidgetsGroup::OnResearchFinished>(this), false);
    SubscribeOnView<EventBuildingConstructionStarted>(engine::Bind<&HudProgressWidgetsGroup::OnConstructionStarted>(this),
                                                      false);
    SubscribeOnView<EventBuildingConstructionFinished>(engine::Bind<&HudProgressWidgetsGroup::OnConstructionFinished>(this),
                                                       false);
}

// Brings both lists up to date with whatever is running at the moment the group is switched on.
void HudProgressWidgetsGroup::OnEnable() {
    RebuildResearches();
    RebuildConstructions();
}

void HudProgressWidgetsGroup::RebuildResearches() {
    // Without a pool, as before Awake, a rebuild does nothing.
    if (!_researchesPool) return;
    // Releasing everything first prevents duplicates: with two researches running and one
    // finished, two rows go back and one is taken again. It also precedes the service check, so
    // without a service the list ends up empty rather than stale.
    _researchesPool->ReleaseAll();
    // Looked up on first need and then kept; while the lookup finds nothing, each rebuild tries
    // again.
    if (!_buildingResearchService) _buildingResearchService = Get::Service<BuildingResearchService>();
    if (!_buildingResearchService) return;
    for (const auto& args : _buildingResearchService->AllResearchArgs())
        if (auto* item = _researchesPool->GetView(true)) item->Init(args);
}

// Follows the same order as RebuildResearches: release, find the service, then one row per entry,
// with Init setting up each row taken from the pool.
void HudProgressWidgetsGroup::RebuildConstructions() {
    if (!_constructionsPool) return;
    _constructionsPool->ReleaseAll();
    if (!_constructionService) _constructionService = Get::Service<BuildingConstructionService>();
    if (!_constructionService) return;
    for (const auto& args : _constructionService->AllConstructionsArgs())
        if (auto* item = _constructionsPool->GetView(true)) item->Init(args);
}

}  // namespace Tessarn
