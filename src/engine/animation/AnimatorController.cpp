/*
 * Registers the fields of the state machine's data types with the class builder, each under a
 * string key, and finds states and parameters by name. Both lookups walk their list on each call
 * and keep no index, so the lists can be edited between calls. A result obtained earlier stands
 * for a position, not for a name, and goes stale when the list is reordered.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Reflect.h"

namespace engine {

void AnimatorParameter::Describe(ClassBuilder<AnimatorParameter>& c) {
    c.Field<&AnimatorParameter::Name>("name")
        .Field<&AnimatorParameter::Type>("type")
        .Field<&AnimatorParameter::Default>("default");
}

void AnimatorCondition::Describe(ClassBuilder<AnimatorCondition>& c) {
    c.Field<&AnimatorCondition::Parameter>("parameter")
        .Field<&AnimatorCondition::Mode>("mode")
        .Field<&AnimatorCondition::Threshold>("threshold");
}

void AnimatorTransition::Describe(ClassBuilder<AnimatorTransition>& c) {
    c.Field<&AnimatorTransition::To>("to")
        .Field<&AnimatorTransition::Conditions>("conditions")
        .Field<&AnimatorTransition::HasExitTime>("hasExitTime")
        .Field<&AnimatorTransition::ExitTime>("exitTime")
        .Field<&AnimatorTransition::Duration>("duration")
        .Field<&AnimatorTransition::CanTransitionToSelf>("canTransitionToSelf");
}

// Behaviours has no key here: it is attached in code, so describing a state does not cover it.
void AnimatorState::Describe(ClassBuilder<AnimatorState>& c) {
    c.Field<&AnimatorState::Name>("name")
        .Field<&AnimatorState::Clip>("clip")
        .Field<&AnimatorState::Speed>("speed")
        .Field<&AnimatorState::Loop>("loop")
        .Field<&AnimatorState::Transitions>("transitions");
}

void AnimatorController::Describe(ClassBuilder<AnimatorController>& c) {
    c.Field<&AnimatorController::Parameters>("parameters")
        .Field<&AnimatorController::States>("states")
        .Field<&AnimatorController::AnyStateTransitions>("anyState")
        .Field<&AnimatorController::DefaultState>("defaultState");
}

// The comparison is exact and the first match wins: with two states named "Run" at 1 and 3, the
// result is 1. An unknown name gives -1.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < States.size(); ++i)
        if (States[i].Name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < Parameters.size(); ++i)
        if (Parameters[i].Name == name) return static_cast<int>(i);
    return -1;
}

// Points into States, so adding or removing states can leave the pointer dangling.
AnimatorState* AnimatorController::State(std::string_view name) {
    int i = FindState(name);
    return i < 0 ? nullptr : &States[static_cast<std::size_t>(i)];
}

}  // namespace engine
