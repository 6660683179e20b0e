/*
 * Switches the parts of the location's pig between its whole and its broken look. Enabling it
 * publishes a reference to itself, through which PiggyBankService calls Initialise whenever the
 * bank's state is checked, and PlayBreak followed by ShowGoldPile at the payout. Update has work
 * only while a break runs, which _breakElapsed marks by being 0 or more.
 */
#include "game/progression/passes/PiggyBankSceneView.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/progression/passes/PiggyBankEvents.h"

namespace Tessarn {

namespace {
void Activate(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* o = object.TryGet()) o->SetActive(active);
}
}  // namespace

void PiggyBankSceneView::Describe(engine::ClassBuilder<PiggyBankSceneView>& c) {
    c.Field<&PiggyBankSceneView::_piggy>("_piggy")
        .Field<&PiggyBankSceneView::_goldPile>("_goldPile")
        .Field<&PiggyBankSceneView::_breakingPiggy>("_breakingPiggy")
        .Field<&PiggyBankSceneView::_piggyAnimator>("_piggyAnimator")
        .Field<&PiggyBankSceneView::_managerAnimator>("_managerAnimator")
        .Field<&PiggyBankSceneView::_purchasableGold>("_purchasableGold")
        .Field<&PiggyBankSceneView::_fullGold>("_fullGold")
        .Field<&PiggyBankSceneView::_goldTip>("_goldTip")
        .Field<&PiggyBankSceneView::_breakShards>("_breakShards");
}

void PiggyBankSceneView::OnEnable() {
    Activate(_piggy, true);
    Activate(_goldPile, false);
    Activate(_breakingPiggy, false);
    Activate(_goldTip, true);
    // Published after the parts are reset, because the service answers the registration with
    // Initialise, which sets the coins on top of that state.
    ViewEventBus::Publish(EventRegisterPiggyBankScene{.IsRegistering = true, .SceneView = engine::Ref<PiggyBankSceneView>(this)});
}

void PiggyBankSceneView::OnDisable() {
    ViewEventBus::Publish(EventRegisterPiggyBankScene{.IsRegistering = false, .SceneView = {}});
    _breakElapsed = -1;
}

// Can be called repeatedly, also right after PlayBreak: the payout empties the bank first, so both
// coin heaps go off and the manager does not go back to waving.
void PiggyBankSceneView::Initialise(bool purchasable, bool full) {
    Activate(_purchasableGold, purchasable);
    Activate(_fullGold, full);
    if (auto* manager = _managerAnimator.TryGet()) manager->SetBool(kWaveAndPoint, full);
}

void PiggyBankSceneView::PlayBreak() {
    if (auto* manager = _managerAnimator.TryGet()) {
        manager->SetBool(kWaveAndPoint, false);
        manager->SetBool(kHappy, true);
    }
    Activate(_breakingPiggy, true);
    if (auto* piggy = _piggyAnimator.TryGet()) piggy->SetTrigger(kBreak);
    Activate(_goldTip, false);
    _breakElapsed = 0;
}

void PiggyBankSceneView::ShowGoldPile() {
    Activate(_goldPile, true);
    Activate(_piggy, false);
}

void PiggyBankSceneView::Update(float deltaTime) {
    if (_breakElapsed < 0) return;
    _breakElapsed += deltaTime;
    // Shrinks the shards linearly: 0.75 s into the 1.5 s they are at half size. The clamp makes
    // the last step land on exactly 0, and since the scale comes from the elapsed time, a new
    // break starts from near full size again.
    const float scale = std::clamp(1.0f - _breakElapsed / BreakSeconds, 0.0f, 1.0f);
    for (const auto& shard : _breakShards)
        if (auto* s = shard.TryGet()) s->GetTransform().SetLocalScale(glm::vec3(scale));
    if (_breakElapsed >= BreakSeconds) _breakElapsed = -1;
}

}  // namespace Tessarn
