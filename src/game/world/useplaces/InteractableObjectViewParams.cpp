/*
 * Runs the timed animation requests that the components of a use-place make while a use lasts.
 * Starting a repeating component leads to Replay, which stops the routine remembered in its handle
 * and starts a new one from the component's static routine function. Those routines hold a Ref
 * instead of a plain pointer and test it around each wait, because the component can go away while
 * they sleep. Delayed single triggers run as separate routines that no handle remembers. The
 * Describe functions bind authored names to fields and operations, so a changed string there no
 * longer matches the authored data.
 */
#include "game/world/useplaces/InteractableObjectViewParams.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "engine/scene/GameObject.h"
#include "game/world/buildings/upgrades/BuildingUpgradeAnimationActivator.h"
#include "game/world/useplaces/InteractableObjectView.h"

namespace Tessarn {

namespace {

// Every wait of a repeated routine lasts at least a frame, so authored zeros never spin.
constexpr float kShortestWait = 1e-3f;

// Takes x as the low end and y as the high end, so bounds of (2, 4) ask for a value between 2 and
// 4.
float Draw(const glm::vec2& bounds) {
    return engine::Application::Current().Device().Chance->Range(bounds.x, bounds.y);
}

// The leading bool tells the two kinds apart: a trigger puts its key in the second member, a flag
// puts it in the third, and the other key stays empty.
CustomInteractableAnimationData Trigger(const std::string& key) { return {true, key, {}}; }
CustomInteractableAnimationData Flag(const std::string& key) { return {false, {}, key}; }

}  // namespace

// Stopping comes first whatever `active` says, so a call with false is a plain stop. `make` is a
// function, not a finished routine, so nothing is created unless the start goes ahead.
void InteractableObjectViewParam::Replay(engine::RoutineHandle& running, bool active,
                                         engine::Routine (*make)(engine::Ref<InteractableObjectViewParam>)) {
    // A second start replaces the first, so one place never runs two copies of its routine.
    if (running) StopRoutine(running);
    // Cleared even when nothing starts below, so the handle never names a routine that was already
    // stopped.
    running = {};
    // A start on an inactive object or a disabled component is dropped, not postponed: the caller
    // has to start it again later.
    if (active && Owner().ActiveInHierarchy() && Enabled())
        running = StartRoutine(make(engine::Ref<InteractableObjectViewParam>(this)));
}

void InteractableObjectParam_ActionStates::Describe(engine::ClassBuilder<InteractableObjectParam_ActionStates>& c) {
    c.Field<&InteractableObjectParam_ActionStates::_interactableActionStates>("_interactableActionStates");
}

// Returns a copy whose View is set in every case. With two steps of the same kind the first in
// authored order wins, and with none Data keeps its default value.
InteractableStateParamsData InteractableObjectParam_ActionStates::GetInteractableActionState(InteractableActionType type) const {
    InteractableStateParamsData data;
    data.View = engine::Ref<engine::GameObject>(&Owner());
    auto found = std::find_if(_interactableActionStates.begin(), _interactableActionStates.end(),
                              [type](const InteractableStateParams& p) { return p.ActionType == type; });
    if (found != _interactableActionStates.end()) data.Data = *found;
    return data;
}

void InteractableObjectParam_AnimationTriggerData::Describe(
    engine::ClassBuilder<InteractableObjectParam_AnimationTriggerData>& c) {
    c.Field<&InteractableObjectParam_AnimationTriggerData::ActionDelayBounds>("ActionDelayBounds")
        .Field<&InteractableObjectParam_AnimationTriggerData::ActionDurationBounds>("ActionDurationBounds")
        .Field<&InteractableObjectParam_AnimationTriggerData::AnimationKey>("AnimationKey")
        .Field<&InteractableObjectParam_AnimationTriggerData::IsAnimationTrigger>("IsAnimationTrigger");
}

void InteractableObjectParam_AnimationTrigger::Describe(engine::ClassBuilder<InteractableObjectParam_AnimationTrigger>& c) {
    // The authored name PlayRepeatedAction is bound to StartRepeatedAction, the form without an
    // argument; the method that is really called PlayRepeatedAction takes a bool.
    c.Field<&InteractableObjectParam_AnimationTrigger::_self>("_self")
        .Field<&InteractableObjectParam_AnimationTrigger::_animationData>("_animationData")
        .Operation<&InteractableObjectParam_AnimationTrigger::StartRepeatedAction>("PlayRepeatedAction")
        .Operation<&InteractableObjectParam_AnimationTrigger::StopRepeatedAction>("StopRepeatedAction");
}

// Each entry is a wait, a request, a second wait and a request without a key. With a drawn delay
// of 3 and a duration of 1, the entry's key is requested after 3 seconds and the empty one after
// 4, and then the next entry's delay begins.
engine::Routine InteractableObjectParam_AnimationTrigger::Cycle(engine::Ref<InteractableObjectViewParam> base) {
    auto self = base.Cast<InteractableObjectParam_AnimationTrigger>();
    if (!self || self->_animationData.empty()) co_return;
    for (std::size_t i = 0; self;) {
        // Wraps after the last entry, so two entries play as 0, 1, 0, 1.
        if (i >= self->_animationData.size()) i = 0;
        // A copy, because the waits below can outlast the component and its list, and the key is
        // still needed after the first wait.
        const InteractableObjectParam_AnimationTriggerData entry = self->_animationData[i];
        const float delay = Draw(entry.ActionDelayBounds);
        const float duration = Draw(entry.ActionDurationBounds);
        co_await engine::Seconds(std::max(delay, kShortestWait));
        if (!self) co_return;
        if (auto* view = self->_self.TryGet())
            view->RequestAnimation(entry.IsAnimationTrigger ? Trigger(entry.AnimationKey) : Flag(entry.AnimationKey));
        // The request above and the one after this wait look the view up separately, since it may
        // disappear in between; a missing view skips its request but does not end the cycle.
        co_await engine::Seconds(std::max(duration, kShortestWait));
        if (!self) co_return;
        if (auto* view = self->_self.TryGet()) view->RequestAnimation(entry.IsAnimationTrigger ? Trigger({}) : Flag({}));
        ++i;
    }
}

void InteractableObjectParam_FollowTransform::Describe(engine::ClassBuilder<InteractableObjectParam_FollowTransform>& c) {
    c.Field<&InteractableObjectParam_FollowTransform::TransformToFollow>("TransformToFollow");
}

void InteractableObjectParam_Path::Describe(engine::ClassBuilder<InteractableObjectParam_Path>& c) {
    c.Field<&InteractableObjectParam_Path::TeleportToFirstPoint>("TeleportToFirstPoint")
        .Field<&InteractableObjectParam_Path::PathPoints>("PathPoints");
}

void InteractableObjectParam_RequiredPairInteractable::Describe(
    engine::ClassBuilder<InteractableObjectParam_RequiredPairInteractable>& c) {
    using P = InteractableObjectParam_RequiredPairInteractable;
    // TriggerSelfAction and TriggerPairAction are bound to the forms without arguments, which read
    // their wait from `_triggerDelay`.
    c.Field<&P::Pair>("Pair")
        .Field<&P::_self>("_self")
        .Field<&P::_canManagePairAnimator>("_canManagePairAnimator")
        .Field<&P::_pairAnimationBoolKey>("_pairAnimationBoolKey")
        .Field<&P::_setBoolWithRepeatedAction>("_setBoolWithRepeatedAction")
        .Field<&P::_hasRepeatCap>("_hasRepeatCap")
        .Field<&P::_repeatCap>("_repeatCap")
        .Field<&P::_isRepeatedInteraction>("_isRepeatedInteraction")
        .Field<&P::_selfAnimationTriggerKey>("_selfAnimationTriggerKey")
        .Field<&P::_pairAnimationTriggerKey>("_pairAnimationTriggerKey")
        .Field<&P::_repeatDelay>("_repeatDelay")
        .Field<&P::_repeatAction>("_repeatAction")
        .Field<&P::_triggerDelay>("_triggerDelay")
        .Operation<&P::StartRepeatedAction>("PlayRepeatedAction")
        .Operation<&P::StopRepeatedAction>("StopRepeatedAction")
        .Operation<&P::TriggerSelfActionAuthored>("TriggerSelfAction")
        .Operation<&P::TriggerPairActionAuthored>("TriggerPairAction");
}

// The counter is reset before the checks, at the start and at the end of a use, so each use gets
// the full cap. Without a pair, or when this place may not manage its animator, nothing more
// happens.
void InteractableObjectParam_RequiredPairInteractable::PlayInteractionForPair(bool active) {
    _currentRepeatsCount = 0;
    InteractableObjectView* pair = Pair.TryGet();
    if (!pair || !_canManagePairAnimator) return;
    // The end of a use passes an empty optional, which is different from a flag request with an
    // empty key.
    const auto flag = active ? std::optional(Flag(_pairAnimationBoolKey)) : std::nullopt;
    if (_setBoolWithRepeatedAction) pair->RequestAnimation(flag);
    // A repeated interaction returns here, so its pair gets the flag only if
    // `_setBoolWithRepeatedAction` let the step above send it.
    if (_isRepeatedInteraction) {
        PlayRepeatedAction(active);
        return;
    }
    pair->RequestAnimation(flag);
}

// The calls come before the wait. With a cap of 5 and a delay of 10 they run at 0, 10, 20, 30 and
// 40 seconds, and the routine ends after one last wait. Only PlayInteractionForPair resets the
// counter, so a bare StartRepeatedAction goes on from the count already reached.
engine::Routine InteractableObjectParam_RequiredPairInteractable::Repeat(engine::Ref<InteractableObjectViewParam> base) {
    auto self = base.Cast<InteractableObjectParam_RequiredPairInteractable>();
    while (self && (!self->_hasRepeatCap || self->_currentRepeatsCount < self->_repeatCap)) {
        if (self->_hasRepeatCap) ++self->_currentRepeatsCount;
        for (const engine::OperationCall& call : self->_repeatAction) call.Invoke();
        // The calls above can run any authored operation, so `self` is tested again before its
        // delay is read.
        co_await engine::Seconds(std::max(self ? self->_repeatDelay : 0.0f, kShortestWait));
    }
}

// Each call starts a routine of its own and keeps no handle: two quick calls both fire, and
// StopRepeatedAction does not cancel them. On an inactive object the call is dropped.
void InteractableObjectParam_RequiredPairInteractable::TriggerSelfAction(float delay) {
    if (Owner().ActiveInHierarchy()) StartRoutine(TriggerAfter(_self, _selfAnimationTriggerKey, delay));
}

void InteractableObjectParam_RequiredPairInteractable::TriggerPairAction(float delay) {
    if (Owner().ActiveInHierarchy()) StartRoutine(TriggerAfter(Pair, _pairAnimationTriggerKey, delay));
}

// The target and the key are taken by value so that the suspended routine owns them; a reference
// to the component's string could dangle by the time the wait ends.
engine::Routine InteractableObjectParam_RequiredPairInteractable::TriggerAfter(engine::Ref<InteractableObjectView> target,
                                                                              std::string key, float delay) {
    co_await engine::Seconds(std::max(delay, kShortestWait));
    if (auto* view = target.TryGet()) view->RequestAnimation(Trigger(key));
}

void InteractableObjectParam_ServeSettings::Describe(engine::ClassBuilder<InteractableObjectParam_ServeSettings>& c) {
    c.Field<&InteractableObjectParam_ServeSettings::IsServiced>("IsServiced")
        .Field<&InteractableObjectParam_ServeSettings::EmployeeNotServe>("EmployeeNotServe")
        .Field<&InteractableObjectParam_ServeSettings::ServeInteractableTarget>("ServeInteractableTarget");
}

void InteractableObjectParam_Synchronize::Describe(engine::ClassBuilder<InteractableObjectParam_Synchronize>& c) {
    c.Field<&InteractableObjectParam_Synchronize::Pair>("Pair");
}

void InteractableObjectParam_TriggeredProp::Describe(engine::ClassBuilder<InteractableObjectParam_TriggeredProp>& c) {
    c.Field<&InteractableObjectParam_TriggeredProp::_self>("_self")
        .Field<&InteractableObjectParam_TriggeredProp::_propAnimator>("_propAnimator")
        .Field<&InteractableObjectParam_TriggeredProp::_triggerDelay>("_triggerDelay")
        .Field<&InteractableObjectParam_TriggeredProp::_selfTrigger>("_selfTrigger")
        .Field<&InteractableObjectParam_TriggeredProp::_propTrigger>("_propTrigger")
        .Operation<&InteractableObjectParam_TriggeredProp::StartRepeatedAction>("PlayRepeatedAction")
        .Operation<&InteractableObjectParam_TriggeredProp::StopRepeatedAction>("StopRepeatedAction");
}

// Fires first and waits afterwards, so a delay of 2 gives triggers at 0, 2 and 4 seconds. The user
// and the prop are looked up separately each round, and if one is missing the other still gets its
// trigger.
engine::Routine InteractableObjectParam_TriggeredProp::Cycle(engine::Ref<InteractableObjectViewParam> base) {
    auto self = base.Cast<InteractableObjectParam_TriggeredProp>();
    while (self) {
        if (auto* view = self->_self.TryGet()) view->RequestAnimation(Trigger(self->_selfTrigger));
        if (auto* prop = self->_propAnimator.TryGet()) prop->Set_Trigger(self->_propTrigger);
        // The default delay of 0 becomes the shortest wait here, which gives control back to the
        // engine between rounds.
        co_await engine::Seconds(std::max(self ? self->_triggerDelay : 0.0f, kShortestWait));
    }
}

}  // namespace Tessarn
