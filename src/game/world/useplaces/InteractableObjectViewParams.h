#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineHost.h"
#include "engine/scene/OperationCall.h"
#include "game/world/useplaces/InteractableStateParams.h"

namespace Tessarn {

class BuildingUpgradeAnimationActivator;
class InteractableObjectView;

/// The base of the components that add behaviour to a use-place; the place calls OnInteraction on
/// each when a use starts and ends.
class InteractableObjectViewParam : public engine::RoutineHost {
    ENGINE_CLASS(InteractableObjectViewParam, engine::RoutineHost)
public:
    static void Describe(engine::ClassBuilder<InteractableObjectViewParam>&) {}
    virtual void OnInteraction(bool isActive) { (void)isActive; }

protected:
    /// Starts `routine` in place of the one remembered in `running` (when active), or stops it.
    void Replay(engine::RoutineHandle& running, bool active, engine::Routine (*make)(engine::Ref<InteractableObjectViewParam>));
};

/// A place's component that runs one routine over and over while it is started; a second start
/// replaces the running one.
class InteractableObjectRepeatingParam : public InteractableObjectViewParam {
    ENGINE_CLASS(InteractableObjectRepeatingParam, InteractableObjectViewParam)
public:
    using RoutineMaker = engine::Routine (*)(engine::Ref<InteractableObjectViewParam>);
    static void Describe(engine::ClassBuilder<InteractableObjectRepeatingParam>&) {}

    void PlayRepeatedAction(bool active) { Replay(_running, active, _repeated); }
    void StartRepeatedAction() { PlayRepeatedAction(true); }
    void StopRepeatedAction() { PlayRepeatedAction(false); }

protected:
    explicit InteractableObjectRepeatingParam(RoutineMaker repeated) : _repeated(repeated) {}

private:
    RoutineMaker _repeated;
    engine::RoutineHandle _running;
};

/// The steps of a use, by kind; the user plays the EndInteraction step as its use ends.
class InteractableObjectParam_ActionStates : public InteractableObjectViewParam {
    ENGINE_CLASS(InteractableObjectParam_ActionStates, InteractableObjectViewParam)
public:
    static void Describe(engine::ClassBuilder<InteractableObjectParam_ActionStates>& c);
    std::vector<InteractableStateParams> _interactableActionStates;
    /// This component's object and the first step of that kind (none without one).
    InteractableStateParamsData GetInteractableActionState(InteractableActionType type) const;
};

/// One repeated animation: a delay and a duration drawn from their bounds, and the key it plays.
struct InteractableObjectParam_AnimationTriggerData {
    glm::vec2 ActionDelayBounds{0.0f};
    glm::vec2 ActionDurationBounds{0.0f};
    std::string AnimationKey;
    bool IsAnimationTrigger = false;
    static void Describe(engine::ClassBuilder<InteractableObjectParam_AnimationTriggerData>& c);
};

/// Asks the user for its authored animations in turn, over and over, while started.
class InteractableObjectParam_AnimationTrigger : public InteractableObjectRepeatingParam {
    ENGINE_CLASS(InteractableObjectParam_AnimationTrigger, InteractableObjectRepeatingParam)
public:
    static void Describe(engine::ClassBuilder<InteractableObjectParam_AnimationTrigger>& c);
    InteractableObjectParam_AnimationTrigger() : InteractableObjectRepeatingParam(&Cycle) {}
    engine::Ref<InteractableObjectView> _self;
    std::vector<InteractableObjectParam_AnimationTriggerData> _animationData;

private:
    static engine::Routine Cycle(engine::Ref<InteractableObjectViewParam> self);
};

/// A marker; nothing reads it while playing.
class InteractableObjectParam_CharacterNaked : public InteractableObjectViewParam {
    ENGINE_CLASS(InteractableObjectParam_CharacterNaked, InteractableObjectViewParam)
public:
    static void Describe(engine::ClassBuilder<InteractableObjectParam_CharacterNaked>&) {}
};

/// While a pet uses the place, its view follows this object.
class InteractableObjectParam_FollowTransform : public InteractableObjectViewParam {
    ENGINE_CLASS(InteractableObjectParam_FollowTransform, InteractableObjectViewParam)
public:
    static void Describe(engine::ClassBuilder<InteractableObjectParam_FollowTransform>& c);
    engine::Ref<engine::GameObject> TransformToFollow;
};

/// A marker: the pet using this place is hidden.
class InteractableObjectParam_HideCharacter : public InteractableObjectViewParam {
    ENGINE_CLASS(InteractableObjectParam_HideCharacter, InteractableObjectViewParam)
public:
    static void Describe(engine::ClassBuilder<InteractableObjectParam_HideCharacter>&) {}
};

/// An authored path at the place; nothing walks it while playing.
class InteractableObjectParam_Path : public InteractableObjectViewParam {
    ENGINE_CLASS(InteractableObjectParam_Path, InteractableObjectViewParam)
public:
    static void Describe(engine::ClassBuilder<InteractableObjectParam_Path>& c);
    bool TeleportToFirstPoint = false;
    std::vector<InteractableObjectPathPoint> PathPoints;
};

/// The place serves only while its partner place is in use, and may animate the partner's user
/// while its own use lasts.
class InteractableObjectParam_RequiredPairInteractable : public InteractableObjectRepeatingParam {
    ENGINE_CLASS(InteractableObjectParam_RequiredPairInteractable, InteractableObjectRepeatingParam)
public:
    static void Describe(engine::ClassBuilder<InteractableObjectParam_RequiredPairInteractable>& c);
    InteractableObjectParam_RequiredPairInteractable() : InteractableObjectRepeatingParam(&Repeat) {}
    engine::Ref<InteractableObjectView> Pair;
    engine::Ref<InteractableObjectView> _self;
    bool _canManagePairAnimator = true;
    std::string _pairAnimationBoolKey;
    bool _setBoolWithRepeatedAction = false;
    bool _hasRepeatCap = false;
    int _repeatCap = 5;
    bool _isRepeatedInteraction = false;
    std::string _selfAnimationTriggerKey;
    std::string _pairAnimationTriggerKey;
    float _repeatDelay = 10.0f;
    std::vector<engine::OperationCall> _repeatAction;
    /// The delay of the authored TriggerSelfAction and TriggerPairAction calls.
    float _triggerDelay = 0.0f;

    /// A use of the place started or ended.
    void PlayInteractionForPair(bool active);
    void TriggerSelfAction(float delay);
    void TriggerPairAction(float delay);
    /// The bindable forms: wait `_triggerDelay`.
    void TriggerSelfActionAuthored() { TriggerSelfAction(_triggerDelay); }
    void TriggerPairActionAuthored() { TriggerPairAction(_triggerDelay); }
    int CurrentRepeatsCount() const { return _currentRepeatsCount; }

private:
    static engine::Routine Repeat(engine::Ref<InteractableObjectViewParam> self);
    static engine::Routine TriggerAfter(engine::Ref<InteractableObjectView> target, std::string key, float delay);
    int _currentRepeatsCount = 0;
};

/// Authored only; nothing reads it while playing.
class InteractableObjectParam_ServeSettings : public InteractableObjectViewParam {
    ENGINE_CLASS(InteractableObjectParam_ServeSettings, InteractableObjectViewParam)
public:
    static void Describe(engine::ClassBuilder<InteractableObjectParam_ServeSettings>& c);
    bool IsServiced = false;
    bool EmployeeNotServe = false;
    engine::Ref<InteractableObjectView> ServeInteractableTarget;
};

/// The partner place turns dirty and clean together with this one.
class InteractableObjectParam_Synchronize : public InteractableObjectViewParam {
    ENGINE_CLASS(InteractableObjectParam_Synchronize, InteractableObjectViewParam)
public:
    static void Describe(engine::ClassBuilder<InteractableObjectParam_Synchronize>& c);
    engine::Ref<InteractableObjectView> Pair;
};

/// Over and over while started: asks the user for a trigger and fires one on a prop's animator.
class InteractableObjectParam_TriggeredProp : public InteractableObjectRepeatingParam {
    ENGINE_CLASS(InteractableObjectParam_TriggeredProp, InteractableObjectRepeatingParam)
public:
    static void Describe(engine::ClassBuilder<InteractableObjectParam_TriggeredProp>& c);
    InteractableObjectParam_TriggeredProp() : InteractableObjectRepeatingParam(&Cycle) {}
    engine::Ref<InteractableObjectView> _self;
    engine::Ref<BuildingUpgradeAnimationActivator> _propAnimator;
    float _triggerDelay = 0.0f;
    std::string _selfTrigger;
    std::string _propTrigger;

private:
    static engine::Routine Cycle(engine::Ref<InteractableObjectViewParam> self);
};

}  // namespace Tessarn
