/*
 * Lets callers edit scene objects, effects, animators and rectangles through pointers that may be
 * null. Nothing is stored here: apart from the curve copy, each function tests its pointer,
 * directly or through the animator parameter lookup, and then forwards to the engine. The animator
 * setters share that lookup and stay silent when no parameter matches.
 */
#include "game/framework/utils/EngineExtensions.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/routine/RoutineHost.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "engine/ui/RectTransform.h"

namespace Tessarn {

void EngineExtensions::SetActiveSafe(engine::GameObject* obj, bool active) {
    if (!obj || obj->ActiveSelf() == active) return;
    obj->SetActive(active);
}

void EngineExtensions::ToggleActiveSafe(engine::GameObject* obj, bool isActive) {
    // The test reads the effective activity, but the write goes to the object's own flag. Under an
    // inactive parent, asking for true sets the flag again on each call, while asking for false
    // returns with the flag untouched.
    if (!obj || obj->ActiveInHierarchy() == isActive) return;
    obj->SetActive(isActive);
}

void EngineExtensions::ReactivateSafe(engine::GameObject* obj) {
    if (!obj) return;
    // An object already inactive in the hierarchy needs only the switch on.
    if (obj->ActiveInHierarchy()) obj->SetActive(false);
    obj->SetActive(true);
}

void EngineExtensions::SetPlaying(engine::ParticleEmitter* ps, bool playing, bool withChildren) {
    if (!ps) return;
    std::vector<engine::ParticleEmitter*> emitters{ps};
    if (withChildren) {
        std::vector<engine::ParticleEmitter*> below;
        ps->Owner().GetComponentsInChildren(below, true);
        // The search may return `ps` too; skipping it keeps it from being started twice.
        for (auto* e : below)
            if (e != ps) emitters.push_back(e);
    }
    for (auto* e : emitters) {
        e->SetEnabled(playing);
        // Turning off only disables the emitters; no stop or clear call is made.
        if (playing) e->Play();
    }
}

void EngineExtensions::SetEmissionRateOverTime(engine::ParticleEmitter* ps, float rate) {
    if (ps) ps->Rate = rate;
}

bool EngineExtensions::HasParameterOfType(const engine::Animator* animator, std::string_view name,
                                          engine::AnimatorParameterType type) {
    if (!animator || !animator->Controller) return false;
    const auto& parameters = animator->Controller->Parameters;
    return std::any_of(parameters.begin(), parameters.end(),
                       [&](const engine::AnimatorParameter& p) { return p.Name == name && p.Type == type; });
}

void EngineExtensions::SetTriggerIfAvailable(engine::Animator* animator, std::string_view name) {
    // A true answer also proves that `animator` is not null, so it can be dereferenced without
    // another check.
    if (HasParameterOfType(animator, name, engine::AnimatorParameterType::Trigger)) animator->SetTrigger(name);
}

void EngineExtensions::SetFloatIfAvailable(engine::Animator* animator, std::string_view name, float value) {
    if (HasParameterOfType(animator, name, engine::AnimatorParameterType::Float)) animator->SetFloat(name, value);
}

void EngineExtensions::SetBoolIfAvailable(engine::Animator* animator, std::string_view name, bool b) {
    if (HasParameterOfType(animator, name, engine::AnimatorParameterType::Bool)) animator->SetBool(name, b);
}

void EngineExtensions::ResetTriggerIfAvailable(engine::Animator* animator, std::string_view name) {
    if (!HasParameterOfType(animator, name, engine::AnimatorParameterType::Trigger)) return;
    animator->ResetTrigger(name);
    animator->SetTrigger(name);
}

void EngineExtensions::StopRoutines(engine::RoutineHost* component, const std::vector<engine::RoutineHandle>& routines) {
    if (!component) return;
    for (const auto& routine : routines)
        if (routine.IsRunning()) component->StopRoutine(routine);
}

engine::AnimationCurve EngineExtensions::OffsetInnerKeys(const engine::AnimationCurve& source, float offset) {
    engine::AnimationCurve copy = source;
    auto& keys = copy.MutableKeys();
    // Writing `i + 1 < size` avoids `size - 1`, which would wrap around for an empty curve. Values
    // 0, 1, 0 with offset 0.5 become 0, 1.5, 0; two keys or fewer stay as they are.
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) keys[i].Value += offset;
    return copy;
}

void EngineExtensions::DestroyChildren(engine::Transform* transform,
                                       const std::vector<const engine::Transform*>& exceptions) {
    if (!transform) return;
    // A copy: destroying may change the list of children.
    const std::vector<engine::Transform*> children = transform->Children();
    for (engine::Transform* child : children)
        if (std::find(exceptions.begin(), exceptions.end(), child) == exceptions.end()) child->Owner().Destroy();
}

void EngineExtensions::StretchToFitParent(engine::RectTransform* rt) {
    if (!rt) return;
    rt->AnchoredPosition = {0, 0};
    rt->AnchorMin = {0, 0};
    rt->AnchorMax = {1, 1};
    rt->SizeDelta = {0, 0};
}

void EngineExtensions::SetParentAndReset(engine::RectTransform* rt, engine::Transform* parent) {
    if (!rt) return;
    auto& transform = rt->Owner().GetTransform();
    transform.SetParent(parent, true);
    // These resets overwrite the local values that the world-keeping re-parenting has just
    // produced. The quaternion takes w first, so (1, 0, 0, 0) is no rotation.
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform.SetLocalScale({1, 1, 1});
}

}  // namespace Tessarn
