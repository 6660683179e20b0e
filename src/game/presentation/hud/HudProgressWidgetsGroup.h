/*
 * Declares the group that mirrors running researches and constructions as HUD rows. Start and
 * finish events lead to the same rebuild of their own list, so the handlers ignore the event's
 * contents and the services stay the single source of what is shown.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewPool.h"

namespace Tessarn {

// Forward declarations suffice because the header uses these types only as pointers, references
// and template arguments.
class BuildingConstructionService;
class BuildingResearchService;
class ConstructInProgressHudWidget;
class ResearchInProgressHudWidget;
struct EventBuildingConstructionFinished;
struct EventBuildingConstructionStarted;
struct EventBuildingResearchFinished;
struct EventBuildingResearchStarted;

/// The HUD's timers of running constructions and researches, one pooled item per taken slot,
/// rebuilt whenever one starts or ends and whenever the group is switched on.
class HudProgressWidgetsGroup : public AbstractBaseViewUI {
    ENGINE_CLASS(HudProgressWidgetsGroup, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<HudProgressWidgetsGroup>& c);
    HudProgressWidgetsGroup();
    ~HudProgressWidgetsGroup() override;

    // Public and repeatable: each call discards the rows of its list and fills it anew.
    void RebuildResearches();
    void RebuildConstructions();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // The event may be ignored because the rebuild reads the full list from the service.
    void OnResearchStarted(const EventBuildingResearchStarted&) { RebuildResearches(); }
    void OnResearchFinished(const EventBuildingResearchFinished&) { RebuildResearches(); }
    void OnConstructionStarted(const EventBuildingConstructionStarted&) { RebuildConstructions(); }
    void OnConstructionFinished(const EventBuildingConstructionFinished&) { RebuildConstructions(); }

    engine::Ref<engine::GameObject> _researchItemsRoot;
    engine::Ref<engine::GameObject> _constructItemsRoot;
    // Owned by the group and empty until Awake creates them.
    std::unique_ptr<ViewPool<ResearchInProgressHudWidget>> _researchesPool;
    std::unique_ptr<ViewPool<ConstructInProgressHudWidget>> _constructionsPool;
    // Not owned; filled by the first rebuild that finds the service.
    BuildingResearchService* _buildingResearchService = nullptr;
    BuildingConstructionService* _constructionService = nullptr;
};

}  // namespace Tessarn
