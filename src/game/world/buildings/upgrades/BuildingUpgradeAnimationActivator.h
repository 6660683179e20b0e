#pragma once
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/framework/collections/NamedDictionaries.h"
#include "game/framework/values/EventVariable.h"

namespace Tessarn {

class BuildingUpgradeAnimator;

/// Drives the animated parts of an upgrade (doors, machines, props): fans triggers out to the
/// animators registered below it, replays a chain of triggers on a timer and restarts named effect
/// objects when a clip reaches a marked moment. Every wait lasts at least one frame, and its
/// routines and delayed calls end when it is disabled or destroyed.
class BuildingUpgradeAnimationActivator : public engine::Component {
    ENGINE_CLASS(BuildingUpgradeAnimationActivator, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BuildingUpgradeAnimationActivator>& c);

    void Play_Open();
    void Play_Close();
    void Play_Action(bool isAction);
    void Set_Trigger(const std::string& trigger);
    /// Fires the trigger every `_maxRandomDelayForTrigger` seconds; replaces a sequence already running.
    void Play_TriggerSequence(const std::string& trigger);
    void Stop_TriggerSequence();
    void Play_Open_Delayed(float delay);
    void Play_Close_Delayed(float delay);
    void RegisterAnimator(BuildingUpgradeAnimator& animator);
    void UnregisterAnimator(BuildingUpgradeAnimator& animator);

    std::size_t AnimatorCount() const { return _animators.size(); }
    bool IsSequenceRunning() const { return _triggerRoutine.IsRunning(); }

    StringSceneObjectDictionary _vfxLookup;
    float _maxRandomDelayForTrigger = 0.0f;
    /// Moment in whole seconds from the start of the chain -> trigger, in authored order.
    IntStringDictionary _periodicChainTriggers;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnVfxSpawnTriggered(const std::string& key);
    engine::Routine Chain();
    engine::Routine Sequence(std::string trigger);
    engine::Routine OpenAfter(float delay);
    engine::Routine CloseAfter(float delay);
    void StartTriggerRoutine(engine::Routine routine);

    std::vector<engine::Ref<BuildingUpgradeAnimator>> _animators;
    engine::RoutineHandle _triggerRoutine;
    engine::RoutineHandle _delayCloseTween;
};

/// One animated part of an upgrade; takes part in its activator's triggers while it is enabled.
class BuildingUpgradeAnimator : public engine::Component {
    ENGINE_CLASS(BuildingUpgradeAnimator, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BuildingUpgradeAnimator>& c);

    /// The effect key of the latest clip event; the activator restarts that effect.
    EventVariable<std::string> VfxSpawnTrigger;
    /// Told every trigger fired on the part, for companions that follow its motion (sounds, effects).
    engine::Multicast<const std::string&> OnTrigger;

    void Play_Open() { Set_Trigger(_openAnimationKey); }
    void Play_Close() { Set_Trigger(_closeAnimationKey); }
    void Set_Trigger(const std::string& trigger);
    void Play_Action(bool isAction);
    /// Called by clips: names the effect to restart (again when it is the same key).
    void AnimationEvent(const std::string& key);
    void CacheFromEditor();

    engine::Ref<BuildingUpgradeAnimationActivator> _activator;
    engine::Ref<engine::Animator> _animator;
    std::string _openAnimationKey = "Open";
    std::string _closeAnimationKey = "Close";
    std::string _actionAnimationKey = "IsAction";
    std::string _eventKeyPostfix;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tessarn
