#pragma once
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationClip;
class AnimationPropertySink;
struct CurveBinding;
struct OperationInfo;

/// Where a state of an animator is.
struct AnimatorStateInfo {
    std::string_view Name;  // empty when there is no state
    int Index = -1;
    /// Seconds played; loops of a looping state count on.
    float Time = 0;
    /// Time over the clip's length: 2.5 is half-way through the third loop.
    float NormalizedTime = 0;
    float Length = 0;
    bool Loop = false;
};

/// Plays an animator controller on its object: the current state's clip drives the transforms
/// (and named values) below it, transitions fire on parameters and exit times, and a cross-fade
/// blends two states' curves linearly. Advanced in FramePhase::Animate. Targets are resolved by
/// path once per state and again only when one died; a steady state allocates nothing.
class Animator : public Component {
    ENGINE_CLASS(Animator, Component)
public:
    static void Describe(ClassBuilder<Animator>& c);
    Animator();
    ~Animator() override;

    Shared<AnimatorController> Controller;
    float Speed = 1;
    bool UnscaledTime = false;

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    /// Switches to a state at once (behaviours: the new state enters, the old one exits).
    /// False, with a log line, for an unknown state.
    bool Play(std::string_view state, float normalizedTime = 0);
    /// Blends into a state over `seconds`.
    bool CrossFade(std::string_view state, float seconds);
    AnimatorStateInfo CurrentStateInfo() const;
    AnimatorStateInfo NextStateInfo() const;
    bool IsInTransition() const { return _next >= 0; }

    /// One step of `deltaTime` seconds; the animator system calls it every frame.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Binding {
        Transform* Target = nullptr;
        std::weak_ptr<void> Life;
        AnimationPropertySink* Sink = nullptr;
        int SinkId = -1;
        bool Missing = false;
        bool Died = false;  // was found once: looked for again every frame until found
    };
    struct Event {
        Ref<Component> Receiver;
        const OperationInfo* Operation = nullptr;
        bool Failed = false;
    };
    struct StateCache {
        bool Built = false;
        std::vector<Binding> Bindings;
        std::vector<Event> Events;
    };

    bool EnsureStarted();
    int FindStateOrReport(std::string_view state);
    AnimatorState& StateAt(int index) const;
    AnimatorStateInfo InfoOf(int index, float time) const;
    float ClipLength(int index) const;
    bool Loops(int index) const;
    int ParameterIndex(std::string_view name, AnimatorParameterType type) const;

    bool CheckTransitions(float previousNormalized, float normalized);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void BeginTransition(int target, float duration, float startTime);
    void FinishTransition();
    void EnterState(int index);
    void CallBehaviours(int index, int hook);

    StateCache& Cache(int index);
    void Resolve(const AnimationClip& clip, std::size_t bindingIndex, Binding& binding, bool quiet = false);
    void FireEvents(int index, float from, float to);
    void FireEvent(int index, std::size_t eventIndex);
    void Sample(int index, float time, std::vector<glm::vec4>& out);
    glm::vec4 CurrentValue(const CurveBinding& curve, Binding& binding);
    void Apply(const CurveBinding& curve, Binding& binding, const glm::vec4& value);
    void Pose();

    std::vector<float> _values;  // by parameter; bools and triggers as 0 or 1
    std::vector<StateCache> _caches;
    const AnimatorController* _cachedFor = nullptr;
    int _current = -1;
    int _next = -1;
    float _time = 0;
    float _nextTime = 0;
    float _fadeElapsed = 0;
    float _fadeDuration = 0;
    std::vector<glm::vec4> _sampledCurrent, _sampledNext;
    std::vector<int> _blendPartner;  // for each current binding, the next state's binding of the same target
    std::vector<char> _nextMatched;
};

}  // namespace engine
