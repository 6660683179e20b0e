#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class BuildingUpgradeView;
struct EventLocationUnloaded;

/// Marks the upgrade chosen in a building menu: the states it has glow, the state it would get
/// next shows as a see-through ghost.
class BuildingUpgradeHighlightingService : public Service {
public:
    void Init() override;

    void OnSelection(BuildingUpgradeView* view, BuildingUpgradeView* prevView);
    void Highlight(BuildingUpgradeView& view);
    void Deselect(BuildingUpgradeView& view);
    void ShowGhost(BuildingUpgradeView& view, std::int32_t stateInd);
    void HideGhost(BuildingUpgradeView& view, std::int32_t stateInd);
    void StartGlow(BuildingUpgradeView& view, std::int32_t stateInd);
    void StopGlow(BuildingUpgradeView& view, std::int32_t stateInd);
    void OnSelectedUpgradeLevelChanged(std::int32_t level);

    BuildingUpgradeView* Selected() const { return _selected.TryGet(); }
    /// The location's views go with it: the selected one is unmarked and forgotten.
    void OnLocationUnloaded(const EventLocationUnloaded& e);

private:
    void OnSelectedChanged(engine::Ref<BuildingUpgradeView> view);
    void Forget();

    engine::Ref<BuildingUpgradeView> _selected;
};

}  // namespace Tessarn
