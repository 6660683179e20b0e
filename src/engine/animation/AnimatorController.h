#pragma once
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;
class AnimationClip;
struct AnimatorStateInfo;
template <class T>
class ClassBuilder;

ENGINE_ENUM(AnimatorParameterType, int, Float, Int, Bool, Trigger)
/// How a condition compares its parameter: Greater/Less/Equals/NotEqual against the threshold
/// for numbers; If/IfNot for bools and triggers.
ENGINE_ENUM(ConditionMode, int, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    float Default = 0;
    static void Describe(ClassBuilder<AnimatorParameter>& c);
};

struct AnimatorCondition {
    std::string Parameter;
    ConditionMode Mode = ConditionMode::If;
    float Threshold = 0;
    static void Describe(ClassBuilder<AnimatorCondition>& c);
};

/// A way from a state (or from any state) to another: all conditions hold and, with an exit time,
/// the state's normalised time passed it (in every loop for looping states). A transition with
/// neither never fires. The cross-fade lasts `Duration` seconds.
struct AnimatorTransition {
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1;
    float Duration = 0;
    /// For any-state transitions: may it restart the state it leads to.
    bool CanTransitionToSelf = false;
    static void Describe(ClassBuilder<AnimatorTransition>& c);
};

/// Hooks a game attaches to a state, shared by every animator playing the controller.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    /// The state's info says which state of the animator the call is about.
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

struct AnimatorState {
    std::string Name;
    Shared<AnimationClip> Clip;
    float Speed = 1;
    /// Loops unless the clip says otherwise; when false, the state holds its last frame.
    bool Loop = true;
    std::vector<AnimatorTransition> Transitions;
    /// Attached in code.
    std::vector<Shared<StateBehaviour>> Behaviours;
    static void Describe(ClassBuilder<AnimatorState>& c);
};

/// The state machine an Animator plays: its parameters, states and transitions, read from data.
class AnimatorController {
public:
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> AnyStateTransitions;
    /// The first state when empty.
    std::string DefaultState;

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    AnimatorState* State(std::string_view name);

    static void Describe(ClassBuilder<AnimatorController>& c);
};

}  // namespace engine
