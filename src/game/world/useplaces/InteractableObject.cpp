/*
 * Tracks who holds a place, whether it is unlocked and whether it is dirty, and mirrors these
 * states into the view-model that the scene view follows. Occupy adds a holder; Free and ForceFree
 * meet in FreeingStep, where the use may leave dirt before the place is announced as free. Dirt is
 * written to the view-model and comes back through OnChangeDirty, which raises the recovery
 * callback. After Unsubscribe, the operations that change the place return at once.
 */
#include "game/world/useplaces/InteractableObject.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Application.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/world/useplaces/InteractableEconomy.h"
#include "game/world/useplaces/InteractableObjectView.h"
#include "game/world/useplaces/InteractableObjectViewParams.h"

namespace Tessarn {

namespace {

// Below this a kind's dirt chance counts as none, so a place of that kind never rolls.
constexpr float kNoChance = 1e-6f;

// The place sets its own fields before it writes to the view, so a throwing view listener is
// logged and the model's state stands. Exceptions not derived from std::exception still reach the
// caller.
template <class Work>
void GuardedView(Work&& work) {
    try {
        work();
    } catch (const std::exception& e) {
        engine::Log::Error("[View] {}", e.what());
    }
}

}  // namespace

InteractableObject::InteractableObject(std::string id, const InteractableObjectEconomy& kind, std::string originUpgradeId,
                                       int requiredOriginUpgradeLevel, InteractableObjectView* view,
                                       std::shared_ptr<InteractableObjectQueue> queue)
    : Id(std::move(id)),
      ActorTypes(kind.ActorType),
      ActionType(kind.ActionType),
      OriginUpgradeId(std::move(originUpgradeId)),
      View(view),
      Queue(std::move(queue)),
      Weight(kind.Weight),
      DirtyChance(kind.DirtyChance),
      ViewOrigin(engine::MakeShared<InteractableObjectViewOrigin>()),
      RequiredOriginUpgradeLevel(requiredOriginUpgradeLevel) {
    ViewOrigin->ActionType = ActionType;
    // The callbacks are still unset here, so a call made while registering raises no OnRecovered.
    // A synchronized partner's writes to the dirty flag also arrive through this listener.
    ViewOrigin->IsDirty.AddListener(engine::Delegate<void(bool)>::Bound(
                                        engine::Ref<InteractableObject>(this), [this](bool dirty) { OnChangeDirty(dirty); }),
                                    true);
    // Zero is a real duration and is kept; the record's default of -1 leaves the optional empty.
    if (kind.CustomInteractionDuration >= 0) CustomInteractionDuration = kind.CustomInteractionDuration;
    if (view) {
        // The position is copied once, so moving the exit object later does not change it.
        if (engine::GameObject* exit = view->ExitPosition.TryGet()) ExitPosition = exit->GetTransform().Position();
        if (auto* pair = view->GetParam<InteractableObjectParam_RequiredPairInteractable>()) {
            _pairParam = engine::Ref<InteractableObjectParam_RequiredPairInteractable>(pair);
            _hasPairParam = true;
        }
        if (auto* sync = view->GetParam<InteractableObjectParam_Synchronize>())
            _interectableSynchrParam = engine::Ref<InteractableObjectParam_Synchronize>(sync);
    }
}

InteractableObject::~InteractableObject() { EndLifetime(); }

bool InteractableObject::IsActive() const {
    // The flag outlives the reference: if the partner parameter is destroyed, the place turns
    // inactive instead of passing for one that needs no partner.
    if (!_hasPairParam) return _isActive;
    InteractableObjectView* pair = RequiredPairView();
    // A partner with no place bound to it can never be in use.
    return _isActive && pair && pair->ViewOrigin() && pair->ViewOrigin()->IsOccupied.Value();
}

InteractableObjectView* InteractableObject::RequiredPairView() const {
    auto* param = _pairParam.TryGet();
    return param ? param->Pair.TryGet() : nullptr;
}

glm::vec3 InteractableObject::Position() const {
    InteractableObjectView* view = View.TryGet();
    return view ? view->Owner().GetTransform().Position() : glm::vec3(0.0f);
}

bool InteractableObject::ListsActor(CharacterType actor) const {
    return std::find(ActorTypes.begin(), ActorTypes.end(), actor) != ActorTypes.end();
}

bool InteractableObject::IsHeldBy(const IOccupier* source) const {
    return source && std::find(_occupiers.begin(), _occupiers.end(), source) != _occupiers.end();
}

void InteractableObject::WriteView(EventVariable<bool>& variable, bool value) {
    GuardedView([&] { variable.SetValue(value); });
}

// Each new holder raises OnOccupied, even on a place already in use. Taking it twice adds nothing,
// so a single Free lets go.
void InteractableObject::Occupy(IOccupier* source) {
    if (_retired || !source || IsHeldBy(source)) return;
    _occupiers.push_back(source);
    IsOccupied = true;
    if (OnOccupied) OnOccupied(*this);
    WriteView(ViewOrigin->IsOccupied, IsOccupied);
}

void InteractableObject::Free(IOccupier* source, bool silent) {
    if (_retired) return;
    auto found = std::find(_occupiers.begin(), _occupiers.end(), source);
    // Only a holder can let go: anyone else would publish a second freeing of a free place.
    if (found == _occupiers.end()) return;
    _occupiers.erase(found);
    if (_occupiers.empty()) FreeingStep(silent);
}

// Runs FreeingStep even when nobody held the place: OnFreed is raised, but no dirt is rolled
// because IsOccupied is false.
void InteractableObject::ForceFree() {
    if (_retired) return;
    _occupiers.clear();
    FreeingStep(false);
}

void InteractableObject::FreeingStep(bool silent) {
    // A chance of 0.3 turns the place dirty on a roll of 0.25 or 0.3, not on 0.31. A zero chance
    // must skip the roll, since a roll of exactly 0 would pass the comparison. This comes before
    // IsOccupied is cleared, so OnFreed already sees the dirt.
    if (std::abs(DirtyChance) > kNoChance && IsOccupied) {
        const float roll = engine::Application::Current().Device().Chance->Value();
        if (roll <= DirtyChance) MakeDirty();
    }
    IsOccupied = false;
    if (!silent && OnFreed) OnFreed(*this);
    // A waiter may have taken the place again in the freeing callback.
    WriteView(ViewOrigin->IsOccupied, IsOccupied);
}

void InteractableObject::SetActive(bool active) {
    if (_retired) return;
    _isActive = active;
    WriteView(ViewOrigin->IsActive, active);
}

void InteractableObject::ToggleInteraction(bool active) {
    if (_retired) return;
    GuardedView([&] {
        ViewOrigin->IsInteracted.SetValue(active);
        if (auto* pair = _pairParam.TryGet()) pair->PlayInteractionForPair(active);
        if (InteractableObjectView* view = View.TryGet())
            for (const auto& param : view->Params)
                if (auto* p = param.TryGet()) p->OnInteraction(active);
    });
}

void InteractableObject::Unsubscribe() {
    ViewOrigin->IsDirty.Dispose();
    _retired = true;
}

// OnGotDirty is raised for this place alone; a synchronized partner just takes over the flag.
void InteractableObject::MakeDirty() {
    if (_retired) return;
    SetDirty(true);
    if (OnGotDirty) OnGotDirty(*this);
}

void InteractableObject::SetDirty(bool isDirty) {
    if (_retired) return;
    IsDirty = isDirty;
    // The partner's view-model is written instead of calling its SetDirty. Its listener sets the
    // flag without passing it on, so two places that name each other do not loop.
    if (auto* sync = _interectableSynchrParam.TryGet())
        if (InteractableObjectView* pair = sync->Pair.TryGet())
            if (const auto& origin = pair->ViewOrigin()) WriteView(origin->IsDirty, isDirty);
    WriteView(ViewOrigin->IsDirty, isDirty);
}

void InteractableObject::OnChangeDirty(bool isDirty) {
    // The flag comes first, so the waiters woken by the recovery already see a clean place.
    IsDirty = isDirty;
    if (!isDirty && OnRecovered) OnRecovered(*this);
}

}  // namespace Tessarn
