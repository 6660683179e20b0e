/*
 * Ties a building's scene objects to its view-model. SetOrigin attaches listeners, and from then
 * on changes of state, level, construction and upgrades flow through the private handlers into the
 * objects. Awake fills the upgrade lookup those handlers search, so it has to run before an origin
 * is set for upgrade levels to arrive. The view joins the shared registry a frame after Start, and
 * registry readers hear nothing from it before that. StopFollowingOrigin detaches the listeners
 * when the origin is replaced or the view is destroyed.
 */
#include "game/world/buildings/views/BuildingView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "game/presentation/camera/GameCameraTarget.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/buildings/views/BuildingHitboxes.h"
#include "game/world/buildings/views/BuildingTierView.h"
#include "game/world/buildings/views/BuildingUpgradeView.h"
#include "game/world/buildings/views/BuildingViewDecor.h"

namespace Tessarn {

void BuildingView::Describe(engine::ClassBuilder<BuildingView>& c) {
    c.Field<&BuildingView::BuildingId>("BuildingId")
        .Field<&BuildingView::GuestEntrancePoint>("GuestEntrancePoint")
        .Field<&BuildingView::OpenStateObjects>("OpenStateObjects")
        .Field<&BuildingView::ClosedStateObjects>("ClosedStateObjects")
        .Field<&BuildingView::Tiers>("Tiers")
        .Field<&BuildingView::SignPositions>("SignPositions")
        .Field<&BuildingView::_upgrades>("Upgrades")
        .Field<&BuildingView::Hitboxes>("Hitboxes")
        .Field<&BuildingView::_queueTimePercent>("_queueTimePercent")
        .Field<&BuildingView::_preworkingTime>("PreworkingTime")
        .Field<&BuildingView::VolunteersWaypoints>("VolunteersWaypoints");
}

void BuildingView::CacheFromEditor() {
    if (BuildingId.empty()) BuildingId = Owner().Name();
    std::vector<BuildingUpgradeView*> upgrades;
    Owner().GetComponentsInChildren(upgrades, true);
    _upgrades.assign(upgrades.begin(), upgrades.end());
    std::vector<BuildingViewHitbox*> hitboxes;
    Owner().GetComponentsInChildren(hitboxes, false);
    Hitboxes.assign(hitboxes.begin(), hitboxes.end());
    for (auto* hitbox : hitboxes)
        if (!hitbox->View.IsAlive()) hitbox->View = this;
    // The search runs just when both lists are empty: a single object assigned to either list
    // keeps the states component from being consulted.
    if (OpenStateObjects.empty() && ClosedStateObjects.empty()) {
        if (auto* states = Owner().GetComponentInChildren<BuildingStatesView>(true)) {
            states->CacheFromEditor();
            if (states->Open.IsAlive()) OpenStateObjects.push_back(states->Open);
            if (states->Closed.IsAlive()) ClosedStateObjects.push_back(states->Closed);
        }
    }
}

// One empty list is enough to trigger a rescan, and the rescan replaces both lists, including one
// that was already filled.
void BuildingView::Awake() {
    // Templates may leave the lists to be found below the view.
    if (_upgrades.empty() || Hitboxes.empty()) CacheFromEditor();
    for (const auto& upgrade : _upgrades) {
        auto* view = upgrade.TryGet();
        if (!view) {
            engine::Log::Error("[View] Some UpgradeView is null in '{}'. Adding skipped.", BuildingId);
            continue;
        }
        // The first upgrade with an id keeps its place; a later one with the same id is logged and
        // can't be reached through GetUpgradeView.
        if (!_upgradesLookup.emplace(view->Id, upgrade).second)
            engine::Log::Error("[View] Building view '{}': duplicate upgrade id '{}'. Adding skipped.", BuildingId, view->Id);
    }
}

void BuildingView::Start() {
    BaseUpgradableView::Start();
    engine::StartRoutine(*this, RegisterNextFrame());
}

// If the id is taken once the frame has passed, the earlier view keeps the entry and this one
// stays out of the registry. NotifyRegistry then does nothing for it, because it looks for the
// pair of id and this very view.
engine::Routine BuildingView::RegisterNextFrame() {
    co_await engine::NextFrame();
    auto& views = ViewCommonVars::Current().BuildingViews;
    if (views.ContainsKey(BuildingId)) {
        engine::Log::Error("[View] Duplicate building id: {}", BuildingId);
        co_return;
    }
    views.Add(BuildingId, engine::Ref<BuildingView>(this));
}

void BuildingView::OnDestroy() {
    // The origin is shared and can outlive this view, so a listener left behind would call into a
    // destroyed object.
    StopFollowingOrigin();
    // Only this view's own entry: a view of the same id loaded meanwhile keeps its place.
    ViewCommonVars::Current().BuildingViews.Remove(BuildingId, engine::Ref<BuildingView>(this));
}

void BuildingView::NotifyRegistry() {
    auto& views = ViewCommonVars::Current().BuildingViews;
    if (views.Contains(BuildingId, engine::Ref<BuildingView>(this))) views.ForceUpdate(BuildingId);
}

// A null origin just ends the following: the scene objects keep the look they had last.
void BuildingView::SetOrigin(engine::Shared<BuildingViewOrigin> origin) {
    StopFollowingOrigin();
    _origin = std::move(origin);
    if (!_origin) return;
    _origin->QueueTimePercent = _queueTimePercent;
    _origin->Upgrades.Subscribe(
        engine::Delegate<void(const std::string&, const std::int32_t&)>::Of<&BuildingView::OnUpgrade>(this), false);
    _origin->State.AddListener(EventVariable<BuildingState>::Listener::Of<&BuildingView::OnState>(this), true);
    _origin->CurrentBuildingLevel.AddListener(EventVariable<std::int32_t>::Listener::Of<&BuildingView::OnLevel>(this),
                                              true);
    _origin->IsUnderConstruction.AddListener(
        EventVariable<bool>::Listener::Of<&BuildingView::OnConstructionStateChanged>(this), false);
    // Entries the origin already holds go through the same handler as later changes, so an upgrade
    // stored at level 3 is set to level 3 here.
    for (const auto& [id, level] : _origin->Upgrades.Entries()) OnUpgrade(id, level);
    SetLevel(_origin->CurrentBuildingLevel.Value());
}

void BuildingView::StopFollowingOrigin() {
    if (!_origin) return;
    _origin->Upgrades.KeyModified.Remove(
        engine::Delegate<void(const std::string&, const std::int32_t&)>::Of<&BuildingView::OnUpgrade>(this));
    _origin->State.RemoveListener(EventVariable<BuildingState>::Listener::Of<&BuildingView::OnState>(this));
    _origin->CurrentBuildingLevel.RemoveListener(EventVariable<std::int32_t>::Listener::Of<&BuildingView::OnLevel>(this));
    _origin->IsUnderConstruction.RemoveListener(
        EventVariable<bool>::Listener::Of<&BuildingView::OnConstructionStateChanged>(this));
}

void BuildingView::OnUpgrade(const std::string& id, const std::int32_t& level) {
    NotifyRegistry();
    if (auto* view = GetUpgradeView(id)) {
        view->SetLevel(level);
        return;
    }
    engine::Log::Error("[View] Building upgrade not found: building '{}', upgrade '{}'. Couldn't set upgrade level.",
                       BuildingId, id);
}

void BuildingView::OnState(BuildingState state) {
    // A building being upgraded stays open; one built for the first time shows its plot.
    const bool built = IsAlreadyBuiltBuilding();
    // The two flags are never both true. Constructing with state index 0 gives open, with -1 gives
    // closed; a state other than the three named here hides both sets.
    const bool open = state == BuildingState::Open || (state == BuildingState::Constructing && built);
    const bool closed = state == BuildingState::Closed || (state == BuildingState::Constructing && !built);
    for (const auto& o : OpenStateObjects)
        if (auto* object = o.TryGet()) object->SetActive(open);
    // An object listed in both sets ends up following the closed flag, because this loop runs
    // last.
    for (const auto& o : ClosedStateObjects)
        if (auto* object = o.TryGet()) object->SetActive(closed);
    NotifyRegistry();
}

void BuildingView::OnConstructionStateChanged(bool underConstruction) {
    if (underConstruction)
        ShowConstructionProps();
    else
        DisableAllConstructionProps();
}

// Null stands both for an unknown id and for an upgrade whose object is gone; OnUpgrade reports
// the two alike.
BuildingUpgradeView* BuildingView::GetUpgradeView(const std::string& id) const {
    const auto found = _upgradesLookup.find(id);
    return found == _upgradesLookup.end() ? nullptr : found->second.TryGet();
}

BuildingTierView* BuildingView::GetNextTier() const {
    // Without the check for an empty list, last would be -1 and the clamp would get a lower bound
    // above its upper one.
    if (!_origin || Tiers.empty()) return nullptr;
    const auto last = static_cast<std::int32_t>(Tiers.size()) - 1;
    // The current level is the index of the tier to build. With three tiers, level 0 picks the
    // first, level 2 the third, and level 5 is held at the third.
    const std::int32_t index = std::clamp(_origin->CurrentBuildingLevel.Value(), 0, last);
    return Tiers[static_cast<std::size_t>(index)].TryGet();
}

GameCameraTarget* BuildingView::GetCustomCameraTarget() const {
    if (Tiers.empty() || !_origin) return BaseUpgradableView::GetCustomCameraTarget();
    // Once there are tiers and an origin, a tier without a camera target yields null; the base
    // target is not used as a fallback.
    auto* tier = GetNextTier();
    return tier ? tier->CameraTarget.TryGet() : nullptr;
}

void BuildingView::ShowConstructionProps() {
    auto* tier = GetNextTier();
    if (!tier) return;
    if (IsAlreadyBuiltBuilding()) tier->ShowGhost();
    for (const auto& prop : tier->ConstructionProps) {
        auto* object = prop.TryGet();
        if (!object) continue;
        object->SetActive(true);
        // The prop moves under the building and stays there: DisableAllConstructionProps hides it
        // but does not return it to its former parent.
        object->SetParent(&Owner(), true);
    }
}

// Goes through all tiers instead of asking GetNextTier, because the level may have risen by now.
// Props shown at level 1 belong to the second tier, while at level 2 GetNextTier would already
// return the third.
void BuildingView::DisableAllConstructionProps() {
    for (const auto& t : Tiers)
        if (auto* tier = t.TryGet()) tier->HideGhost();
    for (const auto& t : Tiers) {
        auto* tier = t.TryGet();
        if (!tier) continue;
        for (const auto& prop : tier->ConstructionProps)
            if (auto* object = prop.TryGet()) object->SetActive(false);
    }
}

}  // namespace Tessarn
