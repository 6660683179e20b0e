/*
 * Keeps at most one sign per building and sign kind, and places or removes it as buildings,
 * volunteers and locations change. Events and origin listeners lead to two rules:
 * RefreshBuildingSigns decides on the volunteer sign, ApplyUnconstructedRule on the sign of a
 * closed plot. Both end in ToggleSignForBuilding, which spawns the sign and records it in
 * _signsLookup. Blockers hide the recorded signs without removing them. Init has to run before
 * buildings and locations load, as the service learns of them through its subscriptions.
 */
#include "game/world/buildings/views/ServiceBuildingSignsService.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "game/assembly/SettingsLinker.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/views/BuildingHitboxes.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

namespace {
// Null without settings. The callers turn that into an empty template path, which takes down an
// existing sign and places no new one.
const VisualTemplates* Visual() {
    auto* settings = Get::Settings();
    return settings ? &settings->Templates.Visual : nullptr;
}

BuildingView* FindView(const std::vector<BuildingView*>& views, const std::string& buildingId) {
    for (BuildingView* view : views)
        if (view && view->BuildingId == buildingId) return view;
    return nullptr;
}

// The construction flag overrules the state: a plot whose state still reads Closed does not count
// as closed while it is being built.
bool IsClosed(const BuildingViewOrigin& origin) {
    return origin.State.Value() == BuildingState::Closed && !origin.IsUnderConstruction.Value();
}
}  // namespace

void BuildingSign::Describe(engine::ClassBuilder<BuildingSign>& c) {
    c.Field<&BuildingSign::_hitbox>("_hitbox");
}

void BuildingSign::SetBuilding(BuildingView* view) {
    if (auto* hitbox = _hitbox.TryGet()) hitbox->SetBuilding(view);
}

void ServiceBuildingSignsService::Init() {
    Subscribe<EventBuildingLoaded>(engine::Bind<&ServiceBuildingSignsService::OnBuildingLoaded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&ServiceBuildingSignsService::OnLocationUnloaded>(this));
    Subscribe<EventLocationLoaded>(engine::Bind<&ServiceBuildingSignsService::OnLocationLoaded>(this));
    Subscribe<EventBuildingAdded>(engine::Bind<&ServiceBuildingSignsService::OnBuildingAdded>(this));
    Subscribe<EventRequestBuildingLevelUp>(engine::Bind<&ServiceBuildingSignsService::OnLevelUpRequested>(this));
}

// The id and the kind together make the key, so one building can carry signs of different kinds at
// once: "Room1" with NeedEmployee gives "Room1_NeedEmployee".
std::string ServiceBuildingSignsService::SignKey(const std::string& buildingId, BuildingSignType type) {
    return fmt::format("{}_{}", buildingId, engine::EnumName(type));
}

engine::GameObject* ServiceBuildingSignsService::SignAnchor(const BuildingSignsDictionary* anchors, BuildingSignType type,
                                                            engine::GameObject& building) {
    if (anchors) {
        // An entry for the kind settles the matter even when its object is missing: the null
        // result tells ToggleSignForBuilding to place nothing. An empty Default entry, in
        // contrast, falls through to the building itself.
        if (auto own = anchors->find(type); own != anchors->end()) return own->second.TryGet();
        if (auto fallback = anchors->find(BuildingSignType::Default); fallback != anchors->end())
            if (auto* anchor = fallback->second.TryGet()) return anchor;
    }
    return &building;
}

engine::GameObject* ServiceBuildingSignsService::SignFor(const std::string& buildingId, BuildingSignType type) const {
    auto found = _signsLookup.find(SignKey(buildingId, type));
    return found == _signsLookup.end() ? nullptr : found->second.TryGet();
}

void ServiceBuildingSignsService::ReleaseSign(engine::GameObject& sign) {
    // A sign made while no shared pool was awake is not the pool's: it is destroyed instead.
    auto* component = sign.GetComponent<BuildingSign>();
    if (component && ObjectPoolExtensions::Release(*component)) return;
    sign.Destroy();
}

void ServiceBuildingSignsService::ToggleSignForBuilding(const std::string& templatePath, BuildingView* view, bool active,
                                                        BuildingSignType type) {
    if (!view) return;
    const std::string key = SignKey(view->BuildingId, type);
    // The old sign goes first whether or not a new one is wanted. Repeated calls with active set
    // therefore replace the sign instead of stacking copies, and an entry whose object is already
    // gone is dropped too.
    if (auto stored = _signsLookup.find(key); stored != _signsLookup.end()) {
        if (auto* sign = stored->second.TryGet()) ReleaseSign(*sign);
        _signsLookup.erase(stored);
    }
    if (!active || templatePath.empty()) return;
    engine::GameObject* anchor = SignAnchor(&view->SignPositions, type, view->Owner());
    if (!anchor) return;
    auto* sign = ObjectPoolExtensions::Spawn<BuildingSign>(templatePath, anchor->GetTransform().Position());
    if (!sign) return;
    sign->SetBuilding(view);
    // A sign spawned while a blocker is present starts hidden but is still recorded, so
    // SetSignsActive can show it once the last blocker leaves.
    if (!_signDisplayBlockers.empty()) sign->Owner().SetActive(false);
    _signsLookup.insert_or_assign(key, engine::Ref<engine::GameObject>(&sign->Owner()));
}

void ServiceBuildingSignsService::ToggleNeedEmployeeSign(BuildingView* view, bool active) {
    const auto* visual = Visual();
    ToggleSignForBuilding(visual ? visual->NoVolunteerSign : std::string(), view, active, BuildingSignType::NeedEmployee);
}

void ServiceBuildingSignsService::RefreshBuildingSigns(BuildingView* view) {
    if (!view || !view->Origin()) return;
    const auto& origin = *view->Origin();
    // Stays false for a building that is not open, so the call below removes a volunteer sign left
    // from when it was.
    bool wanted = false;
    if (origin.State.Value() == BuildingState::Open) {
        const auto* service = dynamic_cast<const ServiceBuildingViewOrigin*>(&origin);
        // Other open buildings never carry the sign: nothing to place or remove.
        if (!service) return;
        wanted = !service->HaveWorkingVolunteer.Value();
    }
    ToggleNeedEmployeeSign(view, wanted);
}

// The index must be a valid position in the economy's records and the view must not be null;
// neither is checked here, and the callers ensure both.
void ServiceBuildingSignsService::ApplyUnconstructedRule(const LocationEconomy& economy, std::size_t recordIndex,
                                                         BuildingView* view, const std::vector<BuildingView*>& views) {
    const auto& records = economy.BuildingEconomies;
    const auto& record = records[recordIndex];
    bool wanted = view->Origin() && IsClosed(*view->Origin());
    // A record with another start level skips the queue and gets its sign whenever it is closed.
    if (wanted && record.StartLevel == 0) {
        // Only the first closed building of a kind, in economy order, carries the sign; one under
        // construction has left the queue.
        for (std::size_t i = 0; i < recordIndex && wanted; ++i) {
            // Take three records of one kind. If the first is under construction and the other two
            // are closed, the second carries the sign and the third, finding the second closed
            // before it, does not.
            if (records[i].EconomyId != record.EconomyId) continue;
            // An earlier record without a view or an origin does not hold the place in the queue.
            const BuildingView* other = FindView(views, records[i].Name);
            if (other && other->Origin() && IsClosed(*other->Origin())) wanted = false;
        }
    }
    const auto* visual = Visual();
    ToggleSignForBuilding(visual ? visual->UnconstructedBuildingSign : std::string(), view, wanted,
                          BuildingSignType::UnconstructedBuilding);
}

// Rechecks each record that has a view, because a change in one building can hand the sign to
// another of its kind. Without an economy passed in, the current location's is used; if there is
// none, the signs stay as they are.
void ServiceBuildingSignsService::RefreshAllUnconstructedBuildingSigns(const std::vector<BuildingView*>& views,
                                                                       const LocationEconomy* economy) {
    if (!economy)
        if (auto* loader = Get::Service<LocationLoadService>()) economy = loader->CurrentLocationEconomy().Get();
    if (!economy) return;
    for (std::size_t i = 0; i < economy->BuildingEconomies.size(); ++i)
        if (BuildingView* view = FindView(views, economy->BuildingEconomies[i].Name))
            ApplyUnconstructedRule(*economy, i, view, views);
}

// Collects raw pointers for immediate use. Callers fetch the list anew each time, since a view can
// be destroyed between two events.
std::vector<BuildingView*> ServiceBuildingSignsService::RegisteredViews() {
    std::vector<BuildingView*> views;
    for (const auto& [id, view] : Get::ViewVars().BuildingViews.Entries())
        if (auto* found = view.TryGet()) views.push_back(found);
    return views;
}

void ServiceBuildingSignsService::OnBuildingLoaded(const EventBuildingLoaded& e) {
    auto* view = e.BuildingView.TryGet();
    if (!view || !e.Building) return;
    auto origin = e.Building->GetViewOrigin();
    if (!origin) return;
    // The listeners keep a reference instead of a pointer, because the origin can outlive the
    // view. Once the view is gone, TryGet yields null and RefreshBuildingSigns returns at once.
    const engine::Ref<BuildingView> ref(view);
    auto refresh = [this, ref](auto&&...) { RefreshBuildingSigns(ref.TryGet()); };
    origin->State.AddListener(decltype(origin->State)::Listener::Unowned(refresh), true);
    // Opening or closing one building can move the plot sign to another, so this listener rechecks
    // all registered views, not just the one loaded.
    origin->State.AddListener(decltype(origin->State)::Listener::Unowned(
                                  [this](BuildingState) { RefreshAllUnconstructedBuildingSigns(RegisteredViews()); }),
                              false);
    if (auto* service = dynamic_cast<ServiceBuildingViewOrigin*>(origin.Get())) {
        service->HaveWorkingVolunteer.AddListener(decltype(service->HaveWorkingVolunteer)::Listener::Unowned(refresh), true);
        service->IsWorking.AddListener(decltype(service->IsWorking)::Listener::Unowned(refresh), true);
    }
}

void ServiceBuildingSignsService::OnBuildingAdded(const EventBuildingAdded& e) {
    auto* view = e.BuildingView.TryGet();
    auto* loader = Get::Service<LocationLoadService>();
    const LocationEconomy* economy = loader ? loader->CurrentLocationEconomy().Get() : nullptr;
    if (!view || !economy) return;
    // Judges just the added building, by the first record of its name; a building without a record
    // leaves the signs untouched.
    for (std::size_t i = 0; i < economy->BuildingEconomies.size(); ++i)
        if (economy->BuildingEconomies[i].Name == view->BuildingId)
            return ApplyUnconstructedRule(*economy, i, view, RegisteredViews());
}

void ServiceBuildingSignsService::OnLocationLoaded(const EventLocationLoaded& e) {
    // The views come from the location itself, since a BuildingView enters the registry a frame
    // after its Start and may not be there yet.
    std::vector<BuildingView*> views;
    if (auto* location = e.View.TryGet())
        for (const auto& view : location->BuildingViews)
            if (auto* found = view.TryGet()) views.push_back(found);
    RefreshAllUnconstructedBuildingSigns(views, e.Economy.Get());
}

void ServiceBuildingSignsService::OnLevelUpRequested(const EventRequestBuildingLevelUp&) {
    RefreshAllUnconstructedBuildingSigns(RegisteredViews());
}

void ServiceBuildingSignsService::OnLocationUnloaded(const EventLocationUnloaded&) {
    const auto signs = std::move(_signsLookup);
    // Moving from a container does not promise to leave it empty, so it is cleared explicitly
    // before the signs are released.
    _signsLookup.clear();
    for (const auto& [key, sign] : signs)
        if (auto* object = sign.TryGet()) ReleaseSign(*object);
}

// The pointer serves as an identity and is never dereferenced. Blocking twice with the same one
// still takes a single unblock.
void ServiceBuildingSignsService::BlockSignsDisplay(const void* blocker) {
    _signDisplayBlockers.insert(blocker);
    SetSignsActive(false);
}

void ServiceBuildingSignsService::UnblockSignsDisplay(const void* blocker) {
    _signDisplayBlockers.erase(blocker);
    // With two blockers, removing the first keeps the signs hidden; removing the second shows
    // them.
    if (_signDisplayBlockers.empty()) SetSignsActive(true);
}

void ServiceBuildingSignsService::SetSignsActive(bool active) {
    for (const auto& [key, sign] : _signsLookup)
        if (auto* object = sign.TryGet()) object->SetActive(active);
}

}  // namespace Tessarn
