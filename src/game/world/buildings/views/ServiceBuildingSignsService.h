#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "game/framework/pools/ScenePoolObject.h"
#include "game/framework/services/Service.h"
#include "game/world/buildings/views/BuildingSignTypes.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

class BuildingView;
class BaseSignHitbox;
class LocationEconomy;
struct EventBuildingAdded;
struct EventBuildingLoaded;
struct EventLocationLoaded;
struct EventLocationUnloaded;
struct EventRequestBuildingLevelUp;

/// A pooled sign over a building; it tells its tap target which building it belongs to.
class BuildingSign : public SimpleScenePoolObject {
    ENGINE_CLASS(BuildingSign, SimpleScenePoolObject)
public:
    static void Describe(engine::ClassBuilder<BuildingSign>& c);
    void SetBuilding(BuildingView* view);

private:
    engine::Ref<BaseSignHitbox> _hitbox;
};

/// Places the signs over buildings: the need-volunteer sign over an open service building that
/// has no volunteer at work, and the buy sign over the first still-closed building of each kind.
/// The tutorial can hide them all while it runs.
class ServiceBuildingSignsService : public Service {
public:
    void Init() override;

    void BlockSignsDisplay(const void* blocker);
    void UnblockSignsDisplay(const void* blocker);

    /// The anchor of a sign: its own entry, else the `Default` entry, else the building itself;
    /// none when the sign's entry holds no object.
    static engine::GameObject* SignAnchor(const BuildingSignsDictionary* anchors, BuildingSignType type,
                                          engine::GameObject& building);
    /// "<building id>_<sign type name>".
    static std::string SignKey(const std::string& buildingId, BuildingSignType type);

    void ToggleSignForBuilding(const std::string& templatePath, BuildingView* view, bool active, BuildingSignType type);
    void ToggleNeedEmployeeSign(BuildingView* view, bool active);
    void RefreshBuildingSigns(BuildingView* view);
    /// Over the records of `economy` in their order; the location being loaded's when none is given.
    void RefreshAllUnconstructedBuildingSigns(const std::vector<BuildingView*>& views, const LocationEconomy* economy = nullptr);

    /// The sign stored under the key; none when there is no sign.
    engine::GameObject* SignFor(const std::string& buildingId, BuildingSignType type) const;
    std::size_t SignCount() const { return _signsLookup.size(); }

private:
    void OnBuildingLoaded(const EventBuildingLoaded& e);
    void OnBuildingAdded(const EventBuildingAdded& e);
    void OnLocationLoaded(const EventLocationLoaded& e);
    void OnLocationUnloaded(const EventLocationUnloaded& e);
    void OnLevelUpRequested(const EventRequestBuildingLevelUp& e);
    static std::vector<BuildingView*> RegisteredViews();
    void ApplyUnconstructedRule(const LocationEconomy& economy, std::size_t recordIndex, BuildingView* view,
                                const std::vector<BuildingView*>& views);
    void ReleaseSign(engine::GameObject& sign);
    void SetSignsActive(bool active);

    tsl::ordered_map<std::string, engine::Ref<engine::GameObject>> _signsLookup;
    std::set<const void*> _signDisplayBlockers;
};

}  // namespace Tessarn
