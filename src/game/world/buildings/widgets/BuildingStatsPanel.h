#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewPool.h"
#include "game/world/buildings/BuildingTypes.h"
#include "game/world/buildings/BuildingUpgradeLevelInfoWrapper.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/widgets/BuildingStatWidget.h"

namespace Tessarn {

/// The stats of one building as pooled stat pills: as they are now (plain form), or at a selected
/// level with the gain of the next one (compared form). The template says which stats it shows.
class BuildingStatsPanel : public AbstractBaseViewUI {
    ENGINE_CLASS(BuildingStatsPanel, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<BuildingStatsPanel>& c);
    BuildingStatsPanel();
    ~BuildingStatsPanel() override;

    /// Plain form: follows the building and shows its stats from the next frame on.
    void Set(engine::Shared<BuildingViewOrigin> origin);
    /// Compared form: the stats of `current` with the gain of `next`; either may be none.
    void Set(engine::Shared<BuildingViewOrigin> origin, const engine::Shared<BuildingUpgradeLevelInfoWrapper>& current,
             const engine::Shared<BuildingUpgradeLevelInfoWrapper>& next);
    /// Stops following the previous building and follows this one: any change of its stats (or of
    /// a service building's volunteer) redraws the form last shown.
    void SetBuildingOrigin(engine::Shared<BuildingViewOrigin> origin);
    /// Plain form now.
    void RespawnViewStats();
    void Unsubscribe();

    const std::vector<BuildingStatType>& AllowedStats() const { return _allowedStats; }
    std::vector<BuildingStatWidget*> Widgets() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DrawCompared();
    void Redraw();
    void OnStatModified(const BuildingStatType& type, const float& value);
    void OnVolunteerChanged(bool working);
    ViewPool<BuildingStatWidget>& Pool();
    BuildingStatWidget* Spawn();
    void ReleaseWidgets();
    bool Allows(BuildingStatType type) const;

    engine::Ref<engine::GameObject> _root;
    std::vector<BuildingStatType> _allowedStats;
    std::unique_ptr<ViewPool<BuildingStatWidget>> _pool;
    engine::Shared<BuildingViewOrigin> _origin;
    engine::RoutineHandle _pendingRedraw;
    bool _compared = false;
    engine::Shared<BuildingUpgradeLevelInfoWrapper> _current;
    engine::Shared<BuildingUpgradeLevelInfoWrapper> _next;
};

}  // namespace Tessarn
