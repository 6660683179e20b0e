/*
 * Passes open, close, action and trigger calls on to a group of animators and plays effects when
 * they ask for them. Each animator registers with its activator when enabled and leaves when
 * disabled. Calls go down from the activator to the animators; effect keys come back up through
 * VfxSpawnTrigger and are looked up in the effect table. Timed triggers run as routines on the
 * activator, one trigger loop at a time.
 */
#include "game/world/buildings/upgrades/BuildingUpgradeAnimationActivator.h"

#include <algorithm>
#include <random>

#include "engine/scene/GameObject.h"
#include "game/world/buildings/animators/SceneAnimatorWaits.h"

namespace Tessarn {

namespace {

float RandomDelay(float maximum) {
    // Written as a negation so that NaN gives zero too, along with zero and negative limits, which
    // would be no valid range for the distribution.
    if (!(maximum > 0.0f)) return 0.0f;
    static std::minstd_rand generator{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.0f, maximum)(generator);
}

}  // namespace

void BuildingUpgradeAnimationActivator::Describe(engine::ClassBuilder<BuildingUpgradeAnimationActivator>& c) {
    c.Field<&BuildingUpgradeAnimationActivator::_vfxLookup>("_vfxLookup")
        .Field<&BuildingUpgradeAnimationActivator::_maxRandomDelayForTrigger>("_maxRandomDelayForTrigger")
        .Field<&BuildingUpgradeAnimationActivator::_periodicChainTriggers>("_periodicChainTriggers")
        .Operation<&BuildingUpgradeAnimationActivator::Play_Open>("Play_Open")
        .Operation<&BuildingUpgradeAnimationActivator::Play_Close>("Play_Close")
        .Operation<&BuildingUpgradeAnimationActivator::Stop_TriggerSequence>("Stop_TriggerSequence");
}

void BuildingUpgradeAnimationActivator::OnEnable() {
    // Effects start switched off and wait for an animator to send their key.
    for (const auto& [key, effect] : _vfxLookup)
        if (auto* object = effect.TryGet()) object->SetActive(false);
    // The test is needed: with an empty table the endless loop in Chain would never reach a wait
    // and would hang the game.
    if (_periodicChainTriggers.Count() > 0) StartTriggerRoutine(Chain());
}

void BuildingUpgradeAnimationActivator::OnDisable() {
    // The chain and every delayed call belong to this component: none outlives its being enabled.
    Stop_TriggerSequence();
    engine::StopAllRoutines(*this);
    // The routine is already stopped, so its handle must not be kept.
    _delayCloseTween = {};
}

// The loop before is stopped first, so two of them never fire triggers side by side.
void BuildingUpgradeAnimationActivator::StartTriggerRoutine(engine::Routine routine) {
    Stop_TriggerSequence();
    _triggerRoutine = engine::StartRoutine(*this, std::move(routine));
}

void BuildingUpgradeAnimationActivator::Stop_TriggerSequence() {
    engine::StopRoutine(_triggerRoutine);
    _triggerRoutine = {};
}

// The random delay is used once, before the first pass, so buildings enabled together don't have
// to move in step. The moments count from the start of a pass: 2, 5 and 9 ask for waits of 2, 3
// and 4. After the last trigger the next pass begins from zero.
engine::Routine BuildingUpgradeAnimationActivator::Chain() {
    co_await WaitAtLeastAFrame(RandomDelay(_maxRandomDelayForTrigger));
    for (;;) {
        std::int32_t elapsed = 0;
        for (const auto& [moment, trigger] : _periodicChainTriggers) {
            co_await WaitAtLeastAFrame(static_cast<float>(moment - elapsed));
            // The maximum keeps the count from going back when an entry is out of order. After 5,
            // an entry of 1 leaves it at 5, so a following 7 still waits 2.
            elapsed = std::max(elapsed, moment);
            Set_Trigger(trigger);
        }
    }
}

// The trigger is taken by value because the routine lives on after the caller's string may be
// gone.
engine::Routine BuildingUpgradeAnimationActivator::Sequence(std::string trigger) {
    for (;;) {
        // Here the limit serves as a fixed period, not a random one, and the first trigger also
        // waits for it.
        co_await WaitAtLeastAFrame(_maxRandomDelayForTrigger);
        Set_Trigger(trigger);
    }
}

// Takes the place of the periodic chain if that is running, and repeats until it is stopped or
// replaced.
void BuildingUpgradeAnimationActivator::Play_TriggerSequence(const std::string& trigger) {
    StartTriggerRoutine(Sequence(trigger));
}

engine::Routine BuildingUpgradeAnimationActivator::OpenAfter(float delay) {
    co_await WaitAtLeastAFrame(delay);
    Play_Open();
}

engine::Routine BuildingUpgradeAnimationActivator::CloseAfter(float delay) {
    co_await WaitAtLeastAFrame(delay);
    // Cleared before closing, so that code reached from Play_Close, such as an animator leaving,
    // does not stop the routine that is still running.
    _delayCloseTween = {};
    Play_Close();
}

// No handle is kept: several delayed opens can wait at once, and only disabling the component
// cancels them.
void BuildingUpgradeAnimationActivator::Play_Open_Delayed(float delay) { engine::StartRoutine(*this, OpenAfter(delay)); }

// A new request replaces the waiting one, so the delay counts from the last call.
void BuildingUpgradeAnimationActivator::Play_Close_Delayed(float delay) {
    engine::StopRoutine(_delayCloseTween);
    _delayCloseTween = engine::StartRoutine(*this, CloseAfter(delay));
}

void BuildingUpgradeAnimationActivator::Play_Open() {
    // Walks over a copy, because a call may make an animator register or leave and change the
    // list. References whose animator is gone are skipped. The other group calls do the same.
    for (const auto& a : std::vector(_animators))
        if (auto* animator = a.TryGet()) animator->Play_Open();
}

void BuildingUpgradeAnimationActivator::Play_Close() {
    for (const auto& a : std::vector(_animators))
        if (auto* animator = a.TryGet()) animator->Play_Close();
}

void BuildingUpgradeAnimationActivator::Play_Action(bool isAction) {
    for (const auto& a : std::vector(_animators))
        if (auto* animator = a.TryGet()) animator->Play_Action(isAction);
}

void BuildingUpgradeAnimationActivator::Set_Trigger(const std::string& trigger) {
    for (const auto& a : std::vector(_animators))
        if (auto* animator = a.TryGet()) animator->Set_Trigger(trigger);
}

void BuildingUpgradeAnimationActivator::RegisterAnimator(BuildingUpgradeAnimator& animator) {
    const engine::Ref<BuildingUpgradeAnimator> ref(&animator);
    // An animator registered twice would get each call twice and set off its effects twice.
    if (std::find(_animators.begin(), _animators.end(), ref) != _animators.end()) return;
    _animators.push_back(ref);
    animator.VfxSpawnTrigger.AddListener(
        EventVariable<std::string>::Listener::Of<&BuildingUpgradeAnimationActivator::OnVfxSpawnTriggered>(this), true);
}

void BuildingUpgradeAnimationActivator::UnregisterAnimator(BuildingUpgradeAnimator& animator) {
    const auto found = std::find(_animators.begin(), _animators.end(), engine::Ref<BuildingUpgradeAnimator>(&animator));
    // An animator that was not registered changes nothing, not even the waiting close.
    if (found == _animators.end()) return;
    _animators.erase(found);
    animator.VfxSpawnTrigger.RemoveListener(
        EventVariable<std::string>::Listener::Of<&BuildingUpgradeAnimationActivator::OnVfxSpawnTriggered>(this));
    // The delayed close belongs to the whole group, so one animator leaving cancels it for the
    // others as well.
    engine::StopRoutine(_delayCloseTween);
    _delayCloseTween = {};
}

void BuildingUpgradeAnimationActivator::OnVfxSpawnTriggered(const std::string& key) {
    if (IsBlankKey(key)) return;
    const auto effect = _vfxLookup.Get(key);
    auto* object = effect ? effect->TryGet() : nullptr;
    if (!object) return;
    // Switched off and on again so that an effect still active starts over.
    object->SetActive(false);
    object->SetActive(true);
}

void BuildingUpgradeAnimator::Describe(engine::ClassBuilder<BuildingUpgradeAnimator>& c) {
    c.Field<&BuildingUpgradeAnimator::_activator>("_activator")
        .Field<&BuildingUpgradeAnimator::_animator>("_animator")
        .Field<&BuildingUpgradeAnimator::_openAnimationKey>("_openAnimationKey")
        .Field<&BuildingUpgradeAnimator::_closeAnimationKey>("_closeAnimationKey")
        .Field<&BuildingUpgradeAnimator::_actionAnimationKey>("_actionAnimationKey")
        .Field<&BuildingUpgradeAnimator::_eventKeyPostfix>("_eventKeyPostfix")
        .Operation<&BuildingUpgradeAnimator::Play_Open>("Play_Open")
        .Operation<&BuildingUpgradeAnimator::Play_Close>("Play_Close");
}

// Fills in only the references that are missing; those set in the scene are kept. The activator is
// looked for up through the parents.
void BuildingUpgradeAnimator::CacheFromEditor() {
    if (!_animator.IsAlive()) _animator = Owner().GetComponent<engine::Animator>();
    if (!_activator.IsAlive()) _activator = Owner().GetComponentInParent<BuildingUpgradeAnimationActivator>();
}

void BuildingUpgradeAnimator::OnEnable() {
    // Has to run before registering, which needs the activator.
    CacheFromEditor();
    if (auto* activator = _activator.TryGet()) activator->RegisterAnimator(*this);
}

void BuildingUpgradeAnimator::OnDisable() {
    if (auto* activator = _activator.TryGet()) activator->UnregisterAnimator(*this);
}

void BuildingUpgradeAnimator::Set_Trigger(const std::string& trigger) {
    // A blank trigger reaches neither the animator nor the listeners of OnTrigger. Any other is
    // announced even when no animator is attached.
    if (IsBlankKey(trigger)) return;
    if (auto* animator = _animator.TryGet()) animator->SetTrigger(trigger);
    OnTrigger.Invoke(trigger);
}

void BuildingUpgradeAnimator::Play_Action(bool isAction) {
    if (IsBlankKey(_actionAnimationKey)) return;
    if (auto* animator = _animator.TryGet()) animator->SetBool(_actionAnimationKey, isAction);
}

// The postfix lets animators share one clip and still name different effects: the key "dust" with
// the postfix "_2" looks up "dust_2".
void BuildingUpgradeAnimator::AnimationEvent(const std::string& key) {
    const std::string value = key + _eventKeyPostfix;
    // The same key twice in a row has to play its effect twice, so an unchanged value is sent out
    // by force.
    if (VfxSpawnTrigger.Value() == value)
        VfxSpawnTrigger.ForceEvent();
    else
        VfxSpawnTrigger.SetValue(value);
}

}  // namespace Tessarn
