/*
 * Builds the use-places of the loaded location, hands them to occupiers, and lets those who found
 * none try again when something changes. A building's load event pairs economy entries with scene
 * views and registers each new place by id and by building; both maps share the same objects.
 * TryOccupy filters a building's places down to the free ones and occupies one, while
 * OccupyWhenReady stores a retry under the building if that fails. Callbacks from the places, as
 * well as staff changes, run those retries through RecalculateBuilding. Everything belongs to one
 * location, and DropLocation takes it apart in a fixed order when the location unloads or the
 * system is destroyed.
 */
#include "game/world/useplaces/InteractableObjectsSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetMovement.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/utils/RandomUtil.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"
#include "game/world/useplaces/InteractableEvents.h"
#include "game/world/useplaces/InteractableObjectView.h"

namespace Tessarn {

// The building pointer serves only as the key of the list that holds this subscription; the system
// is held through a reference that can be tested, as the subscription may outlive it.
AvailableInteractableObjectSubscription::AvailableInteractableObjectSubscription(const Building* building,
                                                                                 InteractableObjectsSystem& system)
    : _building(building), _system(&system) {}

// Can be called repeatedly, because the flag is set before anything else. It takes the
// subscription off the system's list by comparing addresses, and does nothing more if the system
// or that list is already gone.
void AvailableInteractableObjectSubscription::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _action = nullptr;
    InteractableObjectsSystem* system = _system.TryGet();
    if (!system) return;
    auto found = system->_subscriptionsOnBuildingRecalculate.find(_building);
    if (found == system->_subscriptionsOnBuildingRecalculate.end()) return;
    auto& list = found->second;
    list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& s) { return s.get() == this; }), list.end());
}

// A pet that is leaving or already interacting may not take a place. Any other occupier, and a
// null one, fails the cast and counts as not busy.
bool InteractableObjectsSystem::IsBusyPet(const IOccupier* source) {
    const auto* pet = dynamic_cast<const PetCharacter*>(source);
    return pet && (const_cast<PetCharacter*>(pet)->AI().Movement().IsLeaving() || pet->State() == PetCharacterState::Interacting);
}

// The services are fetched before the events are subscribed, so a handler never runs ahead of the
// lookup.
void InteractableObjectsSystem::Init() {
    using Self = InteractableObjectsSystem;
    _locationLoad = Get::Service<LocationLoadService>();
    _gameTime = Get::Service<GameTimeService>();
    Subscribe<EventLocationUnloaded>(engine::Bind<&Self::OnLocationUnloaded>(this));
    Subscribe<EventBuildingEmployeesChanged>(engine::Bind<&Self::OnEmployeesChanged>(this));
    Subscribe<EventBuildingLoaded>(engine::Bind<&Self::OnBuildingLoaded>(this));
    Subscribe<EventBuildingClosed>(engine::Bind<&Self::OnBuildingClosed>(this));
    Subscribe<EventBuildingUpgraded>(engine::Bind<&Self::OnBuildingUpgraded>(this));
}

// Null means that no place was registered for the building. The pointer leads into the map, so use
// it at once and do not keep it across a load or an unload.
InteractableObjectsSystem::BuildingPlaces* InteractableObjectsSystem::Find(const Building* building) {
    auto found = _buildingLookupList.find(building);
    return found == _buildingLookupList.end() ? nullptr : &found.value();
}

const InteractableObjectsSystem::BuildingPlaces* InteractableObjectsSystem::Find(const Building* building) const {
    auto found = _buildingLookupList.find(building);
    return found == _buildingLookupList.end() ? nullptr : &found->second;
}

// Groups the location's views by the id of their building, once per location; DropLocation resets
// the flag and the groups. Views that are gone or have no building are left out.
void InteractableObjectsSystem::CacheLocationViews() {
    if (_locationCached) return;
    LocationView* location = _locationLoad ? _locationLoad->CurrentLocationView() : nullptr;
    if (location)
        for (const auto& ref : location->InteractableObjects) {
            InteractableObjectView* view = ref.TryGet();
            BuildingView* building = view ? view->OriginBuildingView.TryGet() : nullptr;
            if (!building) continue;
            _loadedInteractableViews[building->BuildingId].push_back(ref);
        }
    _locationCached = true;
}

// Returns null for a place without a line or with a line that has no points; such a place can
// still be occupied.
QueuePtr InteractableObjectsSystem::QueueOf(InteractableObjectView& view) {
    InteractableObjectQueueView* queueView = view.Queue.TryGet();
    if (!queueView || queueView->QueuePlaces.empty()) return nullptr;
    // Places whose views share one line share one queue.
    QueuePtr& queue = _interactableObjectQueues[queueView];
    // Only the first place of a shared line builds it. Positions are read once, at that moment,
    // and missing points are skipped: two places sharing a view of four points, one of them gone,
    // get one queue with three positions.
    if (!queue) {
        std::vector<glm::vec3> positions;
        for (const auto& point : queueView->QueuePlaces)
            if (engine::GameObject* object = point.TryGet()) positions.push_back(object->GetTransform().Position());
        queue = std::make_shared<InteractableObjectQueue>(std::move(positions));
    }
    return queue;
}

// Each economy entry of the building needs a live view with the same id and a known kind; an entry
// that lacks either is logged and skipped without stopping the others.
void InteractableObjectsSystem::OnBuildingLoaded(const EventBuildingLoaded& e) {
    if (!e.Building) return;
    CacheLocationViews();
    const Building& building = *e.Building;
    auto grouped = _loadedInteractableViews.find(building.BuildingId);
    if (grouped == _loadedInteractableViews.end() || grouped->second.empty()) return;
    const auto& economy = _locationLoad ? _locationLoad->CurrentLocationEconomy() : engine::Shared<LocationEconomy>{};
    if (!economy) return;
    const auto& views = grouped->second;
    for (const InteractablePlaceEconomy& entry : economy->InteractablePlaces) {
        if (entry.OriginBuildingId != building.BuildingId) continue;
        // Ids are unique over the whole location, and the first entry wins. A building loaded
        // again before the location unloads therefore creates no second set of places.
        if (_interactables.contains(entry.Name)) {
            engine::Log::Error("Duplicate interactable object id: '{}'. Creation skipped.", entry.Name);
            continue;
        }
        // Missing views are only reported; the search below tests for life before it reads an id,
        // so the remaining views can still match.
        if (std::any_of(views.begin(), views.end(), [](const auto& v) { return !v.IsAlive(); }))
            engine::Log::Error("Some interactable object is null in building '{}'", building.BuildingId);
        auto view = std::find_if(views.begin(), views.end(),
                                 [&](const auto& v) { return v.IsAlive() && v->Id == entry.Name; });
        if (view == views.end()) {
            engine::Log::Error("No view found for interactable object: id '{}'. Creation skipped.", entry.Name);
            continue;
        }
        const InteractableObjectEconomy* kind = economy->GetInteractableEconomy(entry.Name);
        if (!kind) {
            engine::Log::Error("No kind '{}' found for interactable object: id '{}'. Creation skipped.", entry.EconomyId,
                               entry.Name);
            continue;
        }
        InteractableObjectView& placeView = *view->Get();
        auto place = engine::MakeShared<InteractableObject>(entry.Name, *kind, entry.OriginBuildingUpgradeId,
                                                           entry.OriginBuildingUpgradeRequiredLevel, &placeView,
                                                           QueueOf(placeView));
        // The starting state is set before Add attaches the callbacks, so the system's listeners
        // hear nothing of it. A place tied to no upgrade is active from the start.
        if (entry.OriginBuildingUpgradeId.empty()) place->SetActive(true);
        else
            SetInteractableLevel(*place, building.GetUpgradeLevel(entry.OriginBuildingUpgradeId));
        // The entry appears only with the first valid place, so a building without places is
        // unknown to Find. It shares ownership of the building, which keeps the raw pointer used
        // as its key valid.
        BuildingPlaces& slot = _buildingLookupList[&building];
        if (!slot.Building) slot = BuildingPlaces{e.Building, e.BuildingView, {}};
        Add(entry.Name, slot, place);
        placeView.SetOrigin(place->ViewOrigin);
    }
}

// With a required level of 3, level 2 leaves the place inactive and not purchased, and level 3
// turns both on. A lower level later turns them off again.
void InteractableObjectsSystem::SetInteractableLevel(InteractableObject& place, int level) {
    const bool reached = level >= place.RequiredOriginUpgradeLevel;
    place.SetActive(reached);
    place.IsPurchased = reached;
}

// The callbacks catch the id and look the place up again when they run. They publish only if that
// id still leads to the same object, so a place left over from an earlier location cannot speak
// for a new one with its name.
void InteractableObjectsSystem::Add(const std::string& id, BuildingPlaces& entry, const InteractablePtr& place) {
    _interactables[id] = place;
    entry.Places.push_back(place);
    const Building* building = entry.Building.Get();
    // Caught next to `this` so that every callback can test whether the system still lives before
    // touching it.
    const engine::Ref<InteractableObjectsSystem> self(this);
    // The callbacks reach the place through the argument, so none keeps it alive.
    place->OnOccupied = [this, self, id](InteractableObject& p) {
        if (!self) return;
        if (auto held = GetInteractable(id); held.Get() == &p) Publish(EventInteractableObjectOccupationChanged{{}, held, true});
        // Occupying a place frees nothing in itself, but it can make a partner place usable.
        WakePartnersOf(p);
    };
    place->OnFreed = [this, self, id, building](InteractableObject& p) {
        if (!self) return;
        // Told first, so the freeing reaches the listeners before a waiter takes the place again.
        if (auto held = GetInteractable(id); held.Get() == &p) Publish(EventInteractableObjectOccupationChanged{{}, held, false});
        RecalculateBuilding(building);
    };
    // The order is the reverse of freeing: waiters try first, so the place may already be occupied
    // again when listeners hear of the recovery.
    place->OnRecovered = [this, self, id, building](InteractableObject& p) {
        if (!self) return;
        RecalculateBuilding(building);
        if (auto held = GetInteractable(id); held.Get() == &p) Publish(EventInteractableRecovered{{}, held});
    };
    // No waiter is woken here, since TryOccupy passes over dirty places.
    place->OnGotDirty = [this, self, id](InteractableObject& p) {
        if (!self) return;
        if (auto held = GetInteractable(id); held.Get() == &p) Publish(EventInteractableGotDirty{{}, held});
    };
}

void InteractableObjectsSystem::WakePartnersOf(const InteractableObject& place) {
    // A place that needs this one in use has just become usable: its waiters try again.
    InteractableObjectView* view = place.View.TryGet();
    if (!view) return;
    // The buildings are collected first and woken after the loop, because a retry's callback may
    // reach back into the map being walked. Each is listed once, even if several of its places
    // need this one.
    std::vector<const Building*> woken;
    for (const auto& [building, entry] : _buildingLookupList)
        for (const InteractablePtr& other : entry.Places)
            if (other->RequiredPairView() == view && std::find(woken.begin(), woken.end(), building) == woken.end())
                woken.push_back(building);
    for (const Building* building : woken) RecalculateBuilding(building);
}

// Retries run in the order they were added, so the longest waiting goes first. If one place is
// freed for three equal waiters, the first takes it, and the other two fail and stay subscribed.
void InteractableObjectsSystem::RecalculateBuilding(const Building* building) {
    auto found = _subscriptionsOnBuildingRecalculate.find(building);
    if (found == _subscriptionsOnBuildingRecalculate.end()) return;
    // A copy: a retry that succeeds removes itself, and one may dispose another meanwhile.
    const auto retries = found->second;
    for (const auto& retry : retries)
        if (retry) retry->Run();
}

// Buildings that are not services, or have no economy, count as always within hours. For a service
// with hours, a missing time service means closed.
bool InteractableObjectsSystem::IsInWorkingTime(const Building& building) const {
    const auto* service = dynamic_cast<const ServiceBuilding*>(&building);
    if (!service || !service->BuildingEconomy) return true;
    // A copy, because the start is moved below and the building's own hours must stay as they are.
    GameDayTimeInterval hours = service->BuildingEconomy->WorkingHours;
    const BuildingPlaces* entry = Find(&building);
    const BuildingView* view = entry ? entry->View.TryGet() : nullptr;
    // Lets actors in before opening: a start at minute 30 with a pre-working time of 10 becomes
    // minute 20.
    hours.Time1.Minute -= view ? view->PreworkingTime() : 0;
    return _gameTime && hours.IsInInterval(_gameTime->GameTime());
}

// NotFound means the building cannot serve this actor now: closed, out of hours, a busy pet, or no
// place that lists the actor. NoAvailableObjects means that it could, but no place was chosen.
// `queue` goes both ways: a given line limits the choice, and a null one may be filled in even
// when the call fails.
InteractableObjectOccupyResult InteractableObjectsSystem::TryOccupy(IOccupier* source, const engine::Shared<Building>& building,
                                                                    CharacterType actorType,
                                                                    InteractableObjectActionType actionType,
                                                                    const Selector& selector, const QueuePtr& prevQueue,
                                                                    InteractablePtr& occupied, QueuePtr& queue) {
    // Cleared before the first return, so after a failure the caller never holds a place from an
    // earlier call.
    occupied = {};
    if (!building || building->State() == BuildingState::Closed) return InteractableObjectOccupyResult::NotFound;
    if (IsBusyPet(source)) return InteractableObjectOccupyResult::NotFound;
    if (!IsInWorkingTime(*building)) return InteractableObjectOccupyResult::NotFound;
    const BuildingPlaces* entry = Find(building.Get());
    if (!entry || entry->Places.empty()) return InteractableObjectOccupyResult::NotFound;
    const auto& places = entry->Places;
    // Looks at all places, active or not, so an actor whose places are merely inactive gets
    // NoAvailableObjects instead.
    if (std::none_of(places.begin(), places.end(), [&](const auto& p) { return p->ListsActor(actorType); }))
        return InteractableObjectOccupyResult::NotFound;

    std::vector<InteractablePtr> candidates;
    for (const auto& place : places)
        if (place->ListsActor(actorType) && place->ActionType == actionType && place->IsActive()) candidates.push_back(place);
    if (prevQueue) {
        // One that has just left a line prefers another, and takes the same line rather than nothing.
        std::vector<InteractablePtr> elsewhere;
        for (const auto& place : candidates)
            if (!place->Queue || place->Queue->ID != prevQueue->ID) elsewhere.push_back(place);
        if (!elsewhere.empty()) candidates = std::move(elsewhere);
    }
    if (queue) {
        // Places without a line are dropped as well, since a caller bound to a line may only be
        // served from it.
        std::erase_if(candidates, [&](const auto& p) { return !p->Queue || p->Queue->ID != queue->ID; });
    } else if (!candidates.empty()) {
        // Picked among candidates, not among lines, so a line with three of four places comes up
        // three times as often as a line with one. Occupied places still count here, which gives a
        // caller who fails a line to wait in.
        queue = candidates[static_cast<std::size_t>(RandomUtil::UniformIndex(static_cast<int>(candidates.size())))]->Queue;
    }
    std::vector<InteractablePtr> free;
    for (const auto& place : candidates)
        if (!place->IsOccupied && !place->IsDirty) free.push_back(place);
    // The selector is called even with an empty list, so it must cope with one and return an empty
    // pointer. An absent selector chooses nothing.
    InteractablePtr chosen = selector ? selector(free) : InteractablePtr{};
    if (!chosen) return InteractableObjectOccupyResult::NoAvailableObjects;
    chosen->Occupy(source);
    occupied = chosen;
    return InteractableObjectOccupyResult::SuccessfullyOccupied;
}

InteractableObjectOccupyResult InteractableObjectsSystem::TryOccupy(IOccupier* source, const engine::Shared<Building>& building,
                                                                    CharacterType actorType,
                                                                    InteractableObjectActionType actionType,
                                                                    bool usingRandomObject, const QueuePtr& prevQueue,
                                                                    InteractablePtr& occupied, QueuePtr& queue) {
    // Without the random choice the first free place wins; the filters keep the order in which
    // places were added, which is that of the economy's list.
    const Selector selector = [usingRandomObject](const std::vector<InteractablePtr>& list) -> InteractablePtr {
        if (list.empty()) return {};
        return usingRandomObject ? RandomUtil::GetRandom(list).value_or(InteractablePtr{}) : list.front();
    };
    return TryOccupy(source, building, actorType, actionType, selector, prevQueue, occupied, queue);
}

// On immediate success the callback runs before this returns. Otherwise any kind of failure leads
// to waiting, except a null building, which ends the request without a callback. `source` is kept
// as a plain pointer, so it must outlive the wait.
void InteractableObjectsSystem::OccupyWhenReady(IOccupier* source, const engine::Shared<Building>& building,
                                                CharacterType actorType, InteractableObjectActionType actionType,
                                                bool usingRandomObject, std::function<void(const InteractablePtr&)> callback,
                                                const QueuePtr& queue) {
    InteractablePtr place;
    // A copy, because TryOccupy may write a picked line into it. Each retry starts again from the
    // caller's own queue, so a null one leaves every line open each time.
    QueuePtr line = queue;
    if (TryOccupy(source, building, actorType, actionType, usingRandomObject, nullptr, place, line) ==
        InteractableObjectOccupyResult::SuccessfullyOccupied) {
        if (callback) callback(place);
        return;
    }
    if (!building) return;
    auto subscription = std::make_shared<AvailableInteractableObjectSubscription>(building.Get(), *this);
    // The action is stored inside the subscription, so catching a shared pointer in it would form
    // a cycle that keeps both alive.
    std::weak_ptr<AvailableInteractableObjectSubscription> weak = subscription;
    const engine::Ref<InteractableObjectsSystem> self(this);
    auto retry = [this, self, weak, source, building, actorType, actionType, usingRandomObject, callback, queue] {
        if (!self) return;
        InteractablePtr taken;
        QueuePtr retryLine = queue;
        // A failed retry changes nothing and stays on the list for the next recalculation.
        if (TryOccupy(source, building, actorType, actionType, usingRandomObject, nullptr, taken, retryLine) !=
            InteractableObjectOccupyResult::SuccessfullyOccupied)
            return;
        // The retry ends before its callback, which may well queue up again.
        if (auto live = weak.lock()) live->Dispose();
        if (callback) callback(taken);
    };
    subscription->SetAction(std::move(retry));
    _subscriptionsOnBuildingRecalculate[building.Get()].push_back(subscription);
    // The line gets the same subscription under its occupier, so the building's list and the line
    // share it.
    if (queue) queue->AddSubscriptionFrom(source, subscription);
}

// Lists each building once, however many free places it has. Opening state and hours are not
// checked here.
std::vector<engine::Shared<Building>> InteractableObjectsSystem::GetBuildingWithFreeInteractable(
    InteractableObjectActionType actionType) const {
    std::vector<engine::Shared<Building>> result;
    for (const auto& [building, entry] : _buildingLookupList)
        if (std::any_of(entry.Places.begin(), entry.Places.end(), [&](const auto& p) {
                return p->ActionType == actionType && p->IsActive() && !p->IsOccupied && !p->IsDirty;
            }))
            result.push_back(entry.Building);
    return result;
}

std::vector<InteractablePtr> InteractableObjectsSystem::GetAllActiveInteractablesForCharacter(
    CharacterType characterType, InteractableObjectActionType actionType) const {
    std::vector<InteractablePtr> result;
    for (const auto& [building, entry] : _buildingLookupList) {
        // Only buildings whose view state is Open count; one without a view origin is passed over.
        const auto origin = entry.Building->GetViewOrigin();
        if (!origin || origin->State.Value() != BuildingState::Open) continue;
        for (const auto& place : entry.Places)
            if (place->ActionType == actionType && place->ListsActor(characterType) && place->IsActive() &&
                !place->IsOccupied && !place->IsDirty)
                result.push_back(place);
    }
    return result;
}

// Measures capacity, not vacancy: of four active places with three occupied it counts four, where
// GetFreePlacesCount gives one if that one is not dirty. A null building counts over all of them.
int InteractableObjectsSystem::GetActiveCount(CharacterType actorType, InteractableObjectActionType actionType,
                                              const Building* building) const {
    int count = 0;
    for (const auto& [key, entry] : _buildingLookupList) {
        if (building && key != building) continue;
        if (!entry.Building->IsOpenAndReadyForInteractions()) continue;
        count += static_cast<int>(std::count_if(entry.Places.begin(), entry.Places.end(), [&](const auto& p) {
            return p->ListsActor(actorType) && p->ActionType == actionType && p->IsActive();
        }));
    }
    return count;
}

// The two optionals differ when empty: no actor type accepts every actor, but no action type gives
// 0.
int InteractableObjectsSystem::GetFreePlacesCount(const Building* building, std::optional<CharacterType> actorType,
                                                  std::optional<InteractableObjectActionType> actionType) const {
    if (!building || !actionType) return 0;
    // Only services are asked whether they are working; other buildings go straight to the count.
    if (const auto* service = dynamic_cast<const ServiceBuilding*>(building); service && !service->IsWorking()) return 0;
    const BuildingPlaces* entry = Find(building);
    if (!entry) return 0;
    return static_cast<int>(std::count_if(entry->Places.begin(), entry->Places.end(), [&](const auto& p) {
        return (!actorType || p->ListsActor(*actorType)) && p->ActionType == *actionType && !p->IsOccupied &&
               p->IsActive() && !p->IsDirty;
    }));
}

// No value means that no ready service with places has this economy id. Otherwise the result is a
// copy of all places of the first match, including occupied and dirty ones.
std::optional<std::vector<InteractablePtr>> InteractableObjectsSystem::GetInteractablesForService(
    const std::string& economyId) const {
    for (const auto& [building, entry] : _buildingLookupList)
        if (entry.Building->EconomyId == economyId && dynamic_cast<const ServiceBuilding*>(building) &&
            entry.Building->IsOpenAndReadyForInteractions())
            return entry.Places;
    return std::nullopt;
}

// The first gate found decides, even if it has no line, in which case the result is null.
QueuePtr InteractableObjectsSystem::GetParkingGateQueue() const {
    for (const auto& [building, entry] : _buildingLookupList)
        for (const auto& place : entry.Places)
            if (place->ActionType == InteractableObjectActionType::ParkingGate) return place->Queue;
    return nullptr;
}

// Compares addresses, so a place still held from an unloaded location finds no building.
engine::Shared<Building> InteractableObjectsSystem::GetBuildingByInteractable(const InteractableObject* place) const {
    if (!place) return {};
    for (const auto& [building, entry] : _buildingLookupList)
        for (const auto& held : entry.Places)
            if (held.Get() == place) return entry.Building;
    return {};
}

// No value means the building has no registered places; an empty list means nothing needs
// cleaning. Places already in recovery are left out, so the same one is not offered twice during
// that work.
std::optional<std::vector<InteractablePtr>> InteractableObjectsSystem::GetFreeDirtyInteractables(
    const Building* building, CharacterType actorType, InteractableObjectActionType actionType) const {
    const BuildingPlaces* entry = Find(building);
    if (!entry) return std::nullopt;
    std::vector<InteractablePtr> result;
    for (const auto& place : entry->Places)
        if (place->ListsActor(actorType) && place->ActionType == actionType && place->IsActive() && !place->IsOccupied &&
            !place->IsInRecovering && place->IsDirty)
            result.push_back(place);
    return result;
}

InteractablePtr InteractableObjectsSystem::GetInteractable(const std::string& id) const {
    auto found = _interactables.find(id);
    return found == _interactables.end() ? InteractablePtr{} : found->second;
}

std::vector<InteractablePtr> InteractableObjectsSystem::AllInteractables() const {
    std::vector<InteractablePtr> result;
    for (const auto& [building, entry] : _buildingLookupList) result.insert(result.end(), entry.Places.begin(), entry.Places.end());
    return result;
}

// Hands out the system's own list, not a copy: read it at once, as a later load can change it and
// an unload destroys it.
const std::vector<InteractablePtr>* InteractableObjectsSystem::GetInteractables(const Building* building) const {
    const BuildingPlaces* entry = Find(building);
    return entry ? &entry->Places : nullptr;
}

// Only places tied to the upgraded id are touched, through the same level test that set them up at
// load.
void InteractableObjectsSystem::OnBuildingUpgraded(const EventBuildingUpgraded& e) {
    const BuildingPlaces* entry = Find(e.Building.TryGet());
    if (!entry) return;
    for (const auto& place : entry->Places)
        if (place->OriginUpgradeId == e.UpgradeId) SetInteractableLevel(*place, e.Level);
}

void InteractableObjectsSystem::OnBuildingClosed(const EventBuildingClosed& e) {
    const BuildingPlaces* entry = Find(e.Building.TryGet());
    if (!entry) return;
    // A copy: freeing wakes waiters, whose callbacks may reach back into this system.
    const auto places = entry->Places;
    // Each place is freed before its line closes. Places that share a line close it once each, so
    // CloseQueue must accept repeated calls. The places stay registered and serve again when the
    // building reopens.
    for (const auto& place : places) {
        place->ForceFree();
        if (place->Queue) place->Queue->CloseQueue();
    }
}

// Staff changes free no place, but they may let a request through that was refused before, so the
// waiters try again.
void InteractableObjectsSystem::OnEmployeesChanged(const EventBuildingEmployeesChanged& e) {
    RecalculateBuilding(e.Building.TryGet());
}

// A game that ends with a location still loaded lets its lines go too.
InteractableObjectsSystem::~InteractableObjectsSystem() { DropLocation(); }

void InteractableObjectsSystem::OnLocationUnloaded(const EventLocationUnloaded&) { DropLocation(); }

// The order matters: places are detached and lines retired first, so that ending the waits and
// clearing the maps sets off no more callbacks from them.
void InteractableObjectsSystem::DropLocation() {
    // The places and lines stay alive with whoever still holds them, but do nothing from now on.
    for (auto& [id, place] : _interactables) place->Unsubscribe();
    for (auto& [view, queue] : _interactableObjectQueues) queue->Retire();
    // Moved out before the loop, because Dispose erases from the member map. It finds no list
    // there any more, and the lists walked here stay unchanged.
    auto retries = std::move(_subscriptionsOnBuildingRecalculate);
    _subscriptionsOnBuildingRecalculate.clear();
    for (auto& [building, list] : retries)
        for (auto& retry : list) retry->Dispose();
    _interactables.clear();
    _buildingLookupList.clear();
    _loadedInteractableViews.clear();
    _interactableObjectQueues.clear();
    // Lets the next building that loads read the views of the new location.
    _locationCached = false;
}

}  // namespace Tessarn
