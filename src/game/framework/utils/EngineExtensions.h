#pragma once
#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimatorController.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class GameObject;
class ParticleEmitter;
class RectTransform;
class RoutineHost;
class Transform;
}  // namespace engine

namespace Tessarn {

/// Null-safe edits of scene objects, effects, animators and screen rectangles: every operation
/// on an object that does not exist does nothing.
struct EngineExtensions {
    /// Sets the object's own flag when it differs.
    static void SetActiveSafe(engine::GameObject* obj, bool active);
    /// Sets the object's own flag when its effective (in-hierarchy) activity differs.
    static void ToggleActiveSafe(engine::GameObject* obj, bool isActive);
    /// Off and on again, so that its on-enable behaviour runs again.
    static void ReactivateSafe(engine::GameObject* obj);

    static void SetPlaying(engine::ParticleEmitter* ps, bool playing, bool withChildren);
    /// Bursts a second of a continuous effect.
    static void SetEmissionRateOverTime(engine::ParticleEmitter* ps, float rate);

    static bool HasParameterOfType(const engine::Animator* animator, std::string_view name,
                                   engine::AnimatorParameterType type);
    static void SetTriggerIfAvailable(engine::Animator* animator, std::string_view name);
    static void SetFloatIfAvailable(engine::Animator* animator, std::string_view name, float value);
    static void SetBoolIfAvailable(engine::Animator* animator, std::string_view name, bool b);
    /// Clears the trigger and sets it again.
    static void ResetTriggerIfAvailable(engine::Animator* animator, std::string_view name);

    static void StopRoutines(engine::RoutineHost* component, const std::vector<engine::RoutineHandle>& routines);
    /// A copy in which every key but the first and the last is raised by `offset`.
    static engine::AnimationCurve OffsetInnerKeys(const engine::AnimationCurve& source, float offset);
    /// Destroys every direct child whose transform is not among `exceptions`.
    static void DestroyChildren(engine::Transform* transform, const std::vector<const engine::Transform*>& exceptions);
    /// Fills the parent: anchors from (0, 0) to (1, 1), no offsets.
    static void StretchToFitParent(engine::RectTransform* rt);
    /// Re-parents keeping the world placement, then resets position, rotation and scale.
    static void SetParentAndReset(engine::RectTransform* rt, engine::Transform* parent);
};

}  // namespace Tessarn
