#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/world/buildings/BuildingTypes.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/views/BaseUpgradableView.h"
#include "game/world/buildings/views/BuildingSignTypes.h"

namespace Tessarn {

class BuildingUpgradeView;
class BuildingTierView;
class BuildingViewHitbox;

/// The scene object of one building of the location, linked to its record by `BuildingId`: it
/// shows the building's level, its open or closed look, its construction and its upgrades, and
/// never changes the model.
class BuildingView : public BaseUpgradableView {
    ENGINE_CLASS(BuildingView, BaseUpgradableView)
public:
    static void Describe(engine::ClassBuilder<BuildingView>& c);

    std::string BuildingId;
    /// Where characters enter the building.
    engine::Ref<engine::GameObject> GuestEntrancePoint;
    std::vector<engine::Ref<engine::GameObject>> OpenStateObjects;
    std::vector<engine::Ref<engine::GameObject>> ClosedStateObjects;
    /// One per level, from level 0: what building that level looks like.
    std::vector<engine::Ref<BuildingTierView>> Tiers;
    /// Where this building's signs sit, by kind; a kind without an entry takes `Default`.
    BuildingSignsDictionary SignPositions;
    std::vector<engine::Ref<BuildingViewHitbox>> Hitboxes;
    std::vector<engine::Ref<engine::GameObject>> VolunteersWaypoints;

    std::string UpgradableViewId() const override { return BuildingId; }
    GameCameraTarget* GetCustomCameraTarget() const override;

    /// Shows this building's view-model and follows it from now on.
    void SetOrigin(engine::Shared<BuildingViewOrigin> origin);
    const engine::Shared<BuildingViewOrigin>& Origin() const { return _origin; }
    BuildingUpgradeView* GetUpgradeView(const std::string& id) const;
    const std::vector<engine::Ref<BuildingUpgradeView>>& Upgrades() const { return _upgrades; }
    std::int32_t PreworkingTime() const { return _preworkingTime; }
    /// The tier the running construction builds; none without origin or tiers.
    BuildingTierView* GetNextTier() const;
    bool IsNewBuilding() const { return _currentStateIndex < 0; }
    bool IsAlreadyBuiltBuilding() const { return _currentStateIndex >= 0; }
    void ShowConstructionProps();
    void DisableAllConstructionProps();
    /// Fills the upgrade, hitbox and open/closed lists from the objects below the view.
    void CacheFromEditor();
    void SetEntrancePoint(engine::Ref<engine::GameObject> point) { GuestEntrancePoint = std::move(point); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnUpgrade(const std::string& id, const std::int32_t& level);
    void OnState(BuildingState state);
    void OnLevel(std::int32_t level) { SetLevel(level); }
    void OnConstructionStateChanged(bool underConstruction);
    void StopFollowingOrigin();
    /// Tells the readers of the registry that this view changed; nothing before it is registered.
    void NotifyRegistry();
    engine::Routine RegisterNextFrame();

    std::vector<engine::Ref<BuildingUpgradeView>> _upgrades;
    float _queueTimePercent = 1.0f;
    std::int32_t _preworkingTime = 30;
    std::unordered_map<std::string, engine::Ref<BuildingUpgradeView>> _upgradesLookup;
    engine::Shared<BuildingViewOrigin> _origin;
};

}  // namespace Tessarn
