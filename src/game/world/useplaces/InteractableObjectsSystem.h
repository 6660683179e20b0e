#pragma once
#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/framework/CharacterType.h"
#include "game/framework/services/Service.h"
#include "game/framework/values/ObservableDisposable.h"
#include "game/world/useplaces/IOccupier.h"
#include "game/world/useplaces/InteractableObject.h"
#include "game/world/useplaces/InteractableObjectQueue.h"
#include "game/world/useplaces/InteractableTypes.h"

namespace Tessarn {

class Building;
class BuildingView;
class GameTimeService;
class InteractableObjectQueueView;
class InteractableObjectsSystem;
class LocationLoadService;
struct EventBuildingClosed;
struct EventBuildingEmployeesChanged;
struct EventBuildingLoaded;
struct EventBuildingUpgraded;
struct EventLocationUnloaded;

using InteractablePtr = engine::Shared<InteractableObject>;
using QueuePtr = std::shared_ptr<InteractableObjectQueue>;

/// One pending retry of an occupier waiting for a place of a building: made, it joins the
/// building's retry list; disposed, it leaves it and never runs again.
class AvailableInteractableObjectSubscription : public IDisposable {
public:
    AvailableInteractableObjectSubscription(const Building* building, InteractableObjectsSystem& system);
    /// The retry itself, set once it can name this subscription.
    void SetAction(std::function<void()> action) { _action = std::move(action); }
    void Dispose() override;
    bool IsDisposed() const { return _disposed; }
    void Run() const {
        if (_disposed || !_action) return;
        // A copy runs: a retry that succeeds disposes itself, which drops the stored action.
        const auto action = _action;
        action();
    }

private:
    const Building* _building;
    std::function<void()> _action;
    engine::Ref<InteractableObjectsSystem> _system;
    bool _disposed = false;
};

/// The use-places of the loaded location: made from the economy and the scene as each building
/// loads, opened as the building's upgrades rise, handed to the characters that ask, held for
/// those that wait in line, and taken back.
class InteractableObjectsSystem : public Service {
public:
    ~InteractableObjectsSystem() override;
    /// Picks the place to take among the free candidates, or none.
    using Selector = std::function<InteractablePtr(const std::vector<InteractablePtr>&)>;

    void Init() override;

    InteractableObjectOccupyResult TryOccupy(IOccupier* source, const engine::Shared<Building>& building, CharacterType actorType,
                                             InteractableObjectActionType actionType, const Selector& selector,
                                             const QueuePtr& prevQueue, InteractablePtr& occupied, QueuePtr& queue);
    /// As above, taking a random free candidate when `usingRandomObject`, else the first.
    InteractableObjectOccupyResult TryOccupy(IOccupier* source, const engine::Shared<Building>& building, CharacterType actorType,
                                             InteractableObjectActionType actionType, bool usingRandomObject,
                                             const QueuePtr& prevQueue, InteractablePtr& occupied, QueuePtr& queue);
    /// Occupies a place served by `queue` now, or as soon as one is freed, recovered or the
    /// building's staff changes; the wait ends when the occupier leaves the line or it closes.
    void OccupyWhenReady(IOccupier* source, const engine::Shared<Building>& building, CharacterType actorType,
                         InteractableObjectActionType actionType, bool usingRandomObject,
                         std::function<void(const InteractablePtr&)> callback, const QueuePtr& queue);

    std::vector<engine::Shared<Building>> GetBuildingWithFreeInteractable(InteractableObjectActionType actionType) const;
    std::vector<InteractablePtr> GetAllActiveInteractablesForCharacter(CharacterType characterType,
                                                                       InteractableObjectActionType actionType) const;
    int GetActiveCount(CharacterType actorType, InteractableObjectActionType actionType, const Building* building = nullptr) const;
    /// The free places (any visitor when no actor type is given); 0 without an action type, for a
    /// service building out of its working hours and for a building without places.
    int GetFreePlacesCount(const Building* building, std::optional<CharacterType> actorType,
                           std::optional<InteractableObjectActionType> actionType) const;
    /// The places of the first open service building of that economy id; none when there is no such building.
    std::optional<std::vector<InteractablePtr>> GetInteractablesForService(const std::string& economyId) const;
    QueuePtr GetParkingGateQueue() const;
    engine::Shared<Building> GetBuildingByInteractable(const InteractableObject* place) const;
    /// Dirty, free, active places that no cleaner has taken; none when the building has no places.
    std::optional<std::vector<InteractablePtr>> GetFreeDirtyInteractables(const Building* building, CharacterType actorType,
                                                                           InteractableObjectActionType actionType) const;

    /// The place of that id in the loaded location, or none.
    InteractablePtr GetInteractable(const std::string& id) const;
    /// Every place of the loaded location, in creation order.
    std::vector<InteractablePtr> AllInteractables() const;
    /// The places of a building, in creation order.
    const std::vector<InteractablePtr>* GetInteractables(const Building* building) const;

    /// Whether the occupier is a pet walking out of the location or busy at a place already.
    static bool IsBusyPet(const IOccupier* source);

private:
    friend class AvailableInteractableObjectSubscription;

    struct BuildingPlaces {
        engine::Shared<Tessarn::Building> Building;
        engine::Ref<BuildingView> View;
        std::vector<InteractablePtr> Places;
    };

    void OnBuildingLoaded(const EventBuildingLoaded& e);
    void OnBuildingUpgraded(const EventBuildingUpgraded& e);
    void OnBuildingClosed(const EventBuildingClosed& e);
    void OnEmployeesChanged(const EventBuildingEmployeesChanged& e);
    void OnLocationUnloaded(const EventLocationUnloaded& e);
    /// Retires every line and drops every place and waiting retry; a retry and the line it waits
    /// in hold each other until then.
    void DropLocation();
    void CacheLocationViews();
    QueuePtr QueueOf(InteractableObjectView& view);
    void Add(const std::string& id, BuildingPlaces& entry, const InteractablePtr& place);
    void RecalculateBuilding(const Building* building);
    void WakePartnersOf(const InteractableObject& place);
    bool IsInWorkingTime(const Building& building) const;
    BuildingPlaces* Find(const Building* building);
    const BuildingPlaces* Find(const Building* building) const;
    static void SetInteractableLevel(InteractableObject& place, int level);

    LocationLoadService* _locationLoad = nullptr;
    GameTimeService* _gameTime = nullptr;
    std::unordered_map<std::string, InteractablePtr> _interactables;
    tsl::ordered_map<const Building*, BuildingPlaces> _buildingLookupList;
    std::unordered_map<const Building*, std::vector<std::shared_ptr<AvailableInteractableObjectSubscription>>>
        _subscriptionsOnBuildingRecalculate;
    std::unordered_map<std::string, std::vector<engine::Ref<InteractableObjectView>>> _loadedInteractableViews;
    std::unordered_map<const InteractableObjectQueueView*, QueuePtr> _interactableObjectQueues;
    bool _locationCached = false;
};

}  // namespace Tessarn
