/*
 * Plays an AnimatorController's states on a game object. Advance moves the clocks of the current
 * state and, during a fade, the next one; it fires the events passed, then ends a fade or looks
 * for a transition, runs behaviours and writes the pose. _next is -1 outside a fade. _caches
 * holds, for each state, resolved targets and event receivers in the same order as the clip's
 * curves and events. Behaviours and events may destroy this animator or switch its state, so
 * methods hold a Ref to themselves and test it after such calls.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPropertySink.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
enum Hook { kHookEnter, kHookUpdate, kHookExit };

// Does not clamp w: 0 gives a, 1 gives b, and Pose passes a weight already limited to that range.
glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float w) { return a + (b - a) * w; }
}  // namespace

void Animator::Describe(ClassBuilder<Animator>& c) {
    c.Field<&Animator::Controller>("controller")
        .Field<&Animator::Speed>("speed")
        .Field<&Animator::UnscaledTime>("unscaledTime");
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() { AnimatorSystem::Of(Application::Current()).Add(*this); }

void Animator::OnDisable() {
    // Find, unlike Of, does not install the system when it is absent, so a component that is being
    // disabled does not bring it back.
    if (auto* system = Application::Current().Find<AnimatorSystem>()) system->Remove(*this);
}

// ---- Parameters ----

int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
    const AnimatorController* controller = Controller.TryGet();
    int index = controller ? controller->FindParameter(name) : -1;
    // The index is tested first, which also covers a missing controller. A parameter of another
    // type counts as missing: the caller gets -1 and a warning.
    if (index < 0 || controller->Parameters[static_cast<std::size_t>(index)].Type != type) {
        Log::Warning("[Animation] Animator on {} has no {} parameter \"{}\"", Owner().Path(), EnumName(type), name);
        return -1;
    }
    return index;
}

void Animator::SetFloat(std::string_view name, float value) {
    // Starting first sizes _values and fills in the defaults; a value written earlier would be
    // overwritten by them. The other setters do the same.
    EnsureStarted();
    if (int i = ParameterIndex(name, AnimatorParameterType::Float); i >= 0) _values[static_cast<std::size_t>(i)] = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    EnsureStarted();
    if (int i = ParameterIndex(name, AnimatorParameterType::Int); i >= 0)
        _values[static_cast<std::size_t>(i)] = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
    EnsureStarted();
    if (int i = ParameterIndex(name, AnimatorParameterType::Bool); i >= 0) _values[static_cast<std::size_t>(i)] = value;
}
void Animator::SetTrigger(std::string_view name) {
    EnsureStarted();
    // The 1 stays until a transition that names this trigger fires or ResetTrigger clears it, so a
    // trigger set during a fade is still there when the fade ends.
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) _values[static_cast<std::size_t>(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    EnsureStarted();
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) _values[static_cast<std::size_t>(i)] = 0;
}
float Animator::GetFloat(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Float);
    // The getters are const and do not start the animator. Until something else has, _values is
    // empty, and the size test makes the result 0.
    return i >= 0 && static_cast<std::size_t>(i) < _values.size() ? _values[static_cast<std::size_t>(i)] : 0;
}
int Animator::GetInteger(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Int);
    return i >= 0 && static_cast<std::size_t>(i) < _values.size() ? static_cast<int>(_values[static_cast<std::size_t>(i)]) : 0;
}
bool Animator::GetBool(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Bool);
    return i >= 0 && static_cast<std::size_t>(i) < _values.size() && _values[static_cast<std::size_t>(i)] != 0;
}

// ---- States ----

AnimatorState& Animator::StateAt(int index) const { return Controller->States[static_cast<std::size_t>(index)]; }

float Animator::ClipLength(int index) const {
    const AnimationClip* clip = StateAt(index).Clip.TryGet();
    // A state without a clip counts as one second long, so its normalized time equals its time in
    // seconds.
    return clip ? clip->Duration() : 1.0f;
}

bool Animator::Loops(int index) const {
    const AnimatorState& state = StateAt(index);
    const AnimationClip* clip = state.Clip.TryGet();
    // Both the state and its clip must allow looping; without a clip the state alone decides.
    return state.Loop && (!clip || clip->Loop);
}

AnimatorStateInfo Animator::InfoOf(int index, float time) const {
    AnimatorStateInfo info;
    // An index of -1, as NextStateInfo passes outside a fade, gives a default info.
    if (index < 0 || !Controller || index >= static_cast<int>(Controller->States.size())) return info;
    info.Name = StateAt(index).Name;
    info.Index = index;
    info.Time = time;
    info.Length = ClipLength(index);
    // Not wrapped: 3 seconds into a 2-second loop gives 1.5, so the whole part counts finished
    // loops.
    info.NormalizedTime = time / info.Length;
    info.Loop = Loops(index);
    return info;
}

AnimatorStateInfo Animator::CurrentStateInfo() const { return InfoOf(_current, _time); }
AnimatorStateInfo Animator::NextStateInfo() const { return InfoOf(_next, _nextTime); }

// Gets the animator into a state on first use and after a change of controller. False means there
// is no controller or it has no states; callers must then leave the state indices alone.
bool Animator::EnsureStarted() {
    AnimatorController* controller = Controller.TryGet();
    if (!controller || controller->States.empty()) return false;
    if (_cachedFor != controller) {
        // A new controller: everything resolved for the old one is dropped.
        _cachedFor = controller;
        _caches.assign(controller->States.size(), StateCache{});
        _values.resize(controller->Parameters.size());
        for (std::size_t i = 0; i < controller->Parameters.size(); ++i) _values[i] = controller->Parameters[i].Default;
        // The old indices belong to the previous controller's state list, so both are dropped and
        // the default state is entered below.
        _current = _next = -1;
    }
    if (_current >= 0) return true;
    int start = controller->DefaultState.empty() ? 0 : controller->FindState(controller->DefaultState);
    if (start < 0) {
        Log::Error("[Animation] Animator on {}: the default state \"{}\" does not exist", Owner().Path(), controller->DefaultState);
        // A wrong default name is reported, but the first state plays, so the animator still has a
        // current state.
        start = 0;
    }
    // Reset before entering, because the enter behaviours are given this time.
    _time = 0;
    EnterState(start);
    return true;
}

void Animator::EnterState(int index) {
    // Set before the behaviours run, so that one asking for the current state sees the one being
    // entered.
    _current = index;
    StateCache& cache = Cache(index);
    _sampledCurrent.resize(cache.Bindings.size());
    CallBehaviours(index, kHookEnter);
}

void Animator::CallBehaviours(int index, int hook) {
    if (index < 0) return;
    Ref<Animator> self(this);
    // By index, and checked after each call: a behaviour may change the controller's lists.
    const auto& behaviours = StateAt(index).Behaviours;
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        StateBehaviour* behaviour = behaviours[i].TryGet();
        if (!behaviour) continue;
        // During a fade the incoming state has its own clock. The info is built anew for each
        // behaviour, so a later one sees what an earlier one changed.
        const AnimatorStateInfo info = InfoOf(index, index == _next ? _nextTime : _time);
        if (hook == kHookEnter)
            behaviour->OnStateEnter(*this, info);
        else if (hook == kHookUpdate)
            behaviour->OnStateUpdate(*this, info);
        else
            behaviour->OnStateExit(*this, info);
        // Stops when the behaviour destroyed this animator or when the controller no longer has a
        // state at this index.
        if (!self || index >= static_cast<int>(Controller->States.size())) return;
    }
}

int Animator::FindStateOrReport(std::string_view state) {
    if (!EnsureStarted()) return -1;
    int index = Controller->FindState(state);
    if (index < 0) Log::Error("[Animation] Animator on {} has no state \"{}\"", Owner().Path(), state);
    return index;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    int index = FindStateOrReport(state);
    if (index < 0) return false;
    // The start is given as a fraction of the clip: 0.5 in a 2-second clip starts at 1 second. A
    // fade of 0 lets BeginTransition finish the change before it returns.
    BeginTransition(index, 0, normalizedTime * ClipLength(index));
    return true;
}

bool Animator::CrossFade(std::string_view state, float seconds) {
    int index = FindStateOrReport(state);
    if (index < 0) return false;
    // The target starts at time 0 and both states advance while the fade runs.
    BeginTransition(index, seconds, 0);
    return true;
}

// ---- Transitions ----

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    // All conditions must hold, and an empty list holds. A condition on an unknown parameter
    // blocks the transition.
    for (const auto& condition : transition.Conditions) {
        int index = Controller->FindParameter(condition.Parameter);
        if (index < 0) return false;
        const float v = _values[static_cast<std::size_t>(index)];
        bool holds = false;
        switch (condition.Mode) {
            // If and IfNot test for nonzero, which suits bools and triggers, both stored as 0 or
            // 1.
            case ConditionMode::If: holds = v != 0; break;
            case ConditionMode::IfNot: holds = v == 0; break;
            case ConditionMode::Greater: holds = v > condition.Threshold; break;
            case ConditionMode::Less: holds = v < condition.Threshold; break;
            case ConditionMode::Equals: holds = v == condition.Threshold; break;
            case ConditionMode::NotEqual: holds = v != condition.Threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Clears only the triggers this transition names; others stay set for later transitions.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const auto& condition : transition.Conditions) {
        int index = Controller->FindParameter(condition.Parameter);
        if (index >= 0 && Controller->Parameters[static_cast<std::size_t>(index)].Type == AnimatorParameterType::Trigger)
            _values[static_cast<std::size_t>(index)] = 0;
    }
}

// Starts at most one transition per call. The controller's any-state list comes before the current
// state's own, and within a list the first that fires wins. The two times are the state's
// normalized time before and after this step.
bool Animator::CheckTransitions(float previousNormalized, float normalized) {
    auto passedExit = [&](float exit) {
        if (normalized < exit) return false;
        // Without looping the exit point is crossed once: 0.9 passes on the step from 0.85 to
        // 0.95.
        if (!Loops(_current)) return previousNormalized < exit;
        // A looping state crosses it once per loop. With exit 0.25, a step from 1.2 to 1.3 goes
        // from floor(0.95) = 0 to floor(1.05) = 1 and passes.
        return std::floor(previousNormalized - exit) < std::floor(normalized - exit);
    };
    auto fires = [&](const AnimatorTransition& t) {
        // With neither a condition nor an exit time there is nothing to wait for, so such a
        // transition is ignored rather than taken at once.
        if (t.Conditions.empty() && !t.HasExitTime) return false;
        if (t.HasExitTime && !passedExit(t.ExitTime)) return false;
        return ConditionsHold(t);
    };
    // Copies: starting a transition runs behaviours, which may change the controller.
    for (std::size_t i = 0; i < Controller->AnyStateTransitions.size(); ++i) {
        const AnimatorTransition& t = Controller->AnyStateTransitions[i];
        int target = Controller->FindState(t.To);
        // Unless the transition allows it, the state already playing is not a target; otherwise a
        // bool that stays true would restart it again and again.
        if (target < 0 || (target == _current && !t.CanTransitionToSelf) || !fires(t)) continue;
        // Cleared before the transition starts, so that a trigger set again by an enter behaviour
        // is not wiped.
        ConsumeTriggers(t);
        BeginTransition(target, t.Duration, 0);
        return true;
    }
    const auto& transitions = StateAt(_current).Transitions;
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorTransition& t = transitions[i];
        int target = Controller->FindState(t.To);
        if (target < 0 || !fires(t)) continue;
        ConsumeTriggers(t);
        BeginTransition(target, t.Duration, 0);
        return true;
    }
    return false;
}

// Makes the target the next state and prepares the blend. The target's enter behaviours run while
// the old state is still current; the old state's exit behaviours follow when the fade finishes,
// so enter comes before exit even with a duration of 0.
void Animator::BeginTransition(int target, float duration, float startTime) {
    Ref<Animator> self(this);
    if (_next >= 0) FinishTransition();  // an interrupted fade settles on where it was going
    if (!self) return;
    _next = target;
    _nextTime = startTime;
    _fadeElapsed = 0;
    _fadeDuration = std::max(0.0f, duration);
    // Pair the bindings of both states that drive the same thing, for the blend.
    StateCache& from = Cache(_current);
    StateCache& to = Cache(target);
    const AnimationClip* fromClip = StateAt(_current).Clip.TryGet();
    const AnimationClip* toClip = StateAt(target).Clip.TryGet();
    // _blendPartner maps a curve of the current clip to the matching curve of the next, or -1.
    // _nextMatched marks the next clip's curves that found a partner. If curve 0 here and curve 2
    // there both drive the same position, _blendPartner[0] is 2 and _nextMatched[2] is 1.
    _blendPartner.assign(from.Bindings.size(), -1);
    _nextMatched.assign(to.Bindings.size(), 0);
    if (fromClip && toClip && fromClip != toClip) {
        for (std::size_t j = 0; j < toClip->Curves.size(); ++j)
            for (std::size_t i = 0; i < fromClip->Curves.size(); ++i)
                if (_blendPartner[i] < 0 && fromClip->Curves[i].SameTarget(toClip->Curves[j])) {
                    _blendPartner[i] = static_cast<int>(j);
                    _nextMatched[j] = 1;
                    break;
                }
    }
    _sampledNext.resize(to.Bindings.size());
    CallBehaviours(target, kHookEnter);
    // An enter behaviour may have started another transition; this one must not finish in its
    // place.
    if (!self || _next != target) return;
    if (_fadeDuration <= 0) FinishTransition();
}

void Animator::FinishTransition() {
    if (_next < 0) return;
    int previous = _current;
    int next = _next;
    // The switch is complete before the exit behaviours run, so one that calls Play finds the new
    // state current and no fade open.
    _current = next;
    // The clock carries over: a state that advanced 0.3 seconds during its fade goes on from 0.3.
    _time = _nextTime;
    _next = -1;
    _sampledCurrent.resize(Cache(next).Bindings.size());
    CallBehaviours(previous, kHookExit);
}

// ---- Evaluation ----

void Animator::Advance(float deltaTime) {
    if (!EnsureStarted()) return;
    Ref<Animator> self(this);
    // A negative delta counts as 0. The animator's and the state's speeds multiply: a delta of 0.1
    // with speeds 2 and 0.5 moves the state by 0.1.
    const float step = std::max(0.0f, deltaTime) * Speed;
    const float length = ClipLength(_current);
    const float previous = _time;
    _time += step * StateAt(_current).Speed;
    FireEvents(_current, previous, _time);
    if (!self || _current < 0) return;
    if (_next >= 0) {
        const float previousNext = _nextTime;
        _nextTime += step * StateAt(_next).Speed;
        FireEvents(_next, previousNext, _nextTime);
        if (!self) return;
        // The fade follows the animator's speed but not the states' own speeds, so a slow state
        // does not stretch it.
        _fadeElapsed += std::max(0.0f, deltaTime) * Speed;
        if (_next >= 0 && _fadeElapsed >= _fadeDuration) FinishTransition();
    } else {
        // Checked only outside a fade, so an automatic transition does not interrupt one; Play and
        // CrossFade can.
        CheckTransitions(previous / length, _time / length);
    }
    if (!self) return;
    // Only the current state gets updates; one still fading in has had its enter call but waits
    // for these until it becomes current.
    CallBehaviours(_current, kHookUpdate);
    if (!self) return;
    // Last, so the pose includes a transition started or finished in this step and overrides
    // transform changes that behaviours made to animated axes.
    Pose();
}

// Returns the state's cache and resolves its targets on first use. Sample and Pose read _caches
// directly instead, so a target that was simply missing is not searched for in each frame.
Animator::StateCache& Animator::Cache(int index) {
    StateCache& cache = _caches[static_cast<std::size_t>(index)];
    const AnimationClip* clip = StateAt(index).Clip.TryGet();
    if (!cache.Built) {
        cache.Built = true;
        cache.Bindings.assign(clip ? clip->Curves.size() : 0, Binding{});
        cache.Events.assign(clip ? clip->Events.size() : 0, Event{});
        for (std::size_t i = 0; i < cache.Bindings.size(); ++i) Resolve(*clip, i, cache.Bindings[i]);
    } else {
        // Entering a state again retries targets that were missing or died.
        for (std::size_t i = 0; i < cache.Bindings.size(); ++i) {
            Binding& b = cache.Bindings[i];
            if (b.Missing || (b.Target && b.Life.expired())) Resolve(*clip, i, b, /*quiet=*/true);
        }
    }
    return cache;
}

void Animator::Resolve(const AnimationClip& clip, std::size_t bindingIndex, Binding& binding, bool quiet) {
    const CurveBinding& curve = clip.Curves[bindingIndex];
    // Read before the binding is reset. Remembering that a target once existed lets Sample keep
    // looking for it and keeps the missing-object warning silent.
    const bool died = binding.Died || (binding.Target && binding.Life.expired());
    binding = Binding{};
    GameObject* object = curve.Path.empty() ? &Owner() : Owner().Find(curve.Path);
    if (!object) {
        binding.Missing = true;
        binding.Died = died;
        if (!quiet && !died) Log::Warning("[Animation] Animation \"{}\" on {}: no object at \"{}\"", clip.Name, Owner().Path(), curve.Path);
        return;
    }
    // The token lets later frames see that the object is gone before they use the plain pointer.
    binding.Life = object->LifeToken();
    if (curve.Property == AnimatedProperty::Position || curve.Property == AnimatedProperty::Rotation ||
        curve.Property == AnimatedProperty::Scale) {
        binding.Target = &object->GetTransform();
        return;
    }
    for (const auto& component : object->Components()) {
        auto* sink = dynamic_cast<AnimationPropertySink*>(component.get());
        // The first live component that knows the name wins; sinks without it are passed over.
        if (!sink || component->IsDestroyed()) continue;
        int id = sink->FindAnimatedValue(curve.Name);
        if (id < 0) continue;
        binding.Sink = sink;
        binding.SinkId = id;
        // Replaces the object's token, because the component can be destroyed while its object
        // lives on.
        binding.Life = component->LifeToken();
        return;
    }
    binding.Missing = true;
    if (!quiet)
        Log::Warning("[Animation] Animation \"{}\" on {}: nothing at \"{}\" has a value \"{}\"", clip.Name, Owner().Path(), curve.Path,
                 curve.Name);
}

// Fires the events a state's clock passed in this step. A clock that stood still or ran backwards
// fires none.
void Animator::FireEvents(int index, float from, float to) {
    const AnimationClip* clip = StateAt(index).Clip.TryGet();
    if (!clip || clip->Events.empty() || to <= from) return;
    const float length = clip->Duration();
    Ref<Animator> self(this);
    const bool loops = Loops(index);
    // Walk the clip's loops passed in (from, to]; events at time 0 run when a loop begins.
    const float firstLoop = std::floor(from / length);
    // For a looping 2-second clip with an event at 0.5, a step from 1.9 to 4.6 covers loops 0 to 2
    // and fires at 2.5 and 4.5. Without looping only loop 0 counts, so a clock past the end fires
    // nothing more.
    const float lastLoop = loops ? std::floor(to / length) : 0;
    for (float loop = firstLoop; loop <= lastLoop; ++loop) {
        const float offset = loop * length;
        for (std::size_t i = 0; i < clip->Events.size(); ++i) {
            const float at = offset + clip->Events[i].Time;
            // An event at the very start runs on the state's first step.
            const bool passed = (at > from || (at == 0 && from == 0)) && at <= to;
            if (!passed) continue;
            FireEvent(index, i);
            // The event may have destroyed this animator or moved it to other states; the
            // remaining events then no longer apply.
            if (!self || (_current != index && _next != index)) return;
        }
    }
}

void Animator::FireEvent(int index, std::size_t eventIndex) {
    const AnimationClip& clip = *StateAt(index).Clip;
    const AnimationEvent& description = clip.Events[eventIndex];
    Event& event = Cache(index).Events[eventIndex];
    // A failed lookup is remembered, so a missing operation is reported once rather than on each
    // loop.
    if (event.Failed) return;
    // Also true after the receiver was destroyed, and the search then runs again. It covers the
    // owner's own components, not its children's, and takes the first that lists the operation.
    if (!event.Receiver) {
        for (const auto& component : Owner().Components()) {
            if (component->IsDestroyed()) continue;
            const ClassInfo& info = component->GetClass();
            if (!description.Component.empty() && info.Name != description.Component) continue;
            if (const OperationInfo* op = info.FindOperation(description.Operation)) {
                event.Receiver = Ref<Component>(component.get());
                event.Operation = op;
                break;
            }
        }
        if (!event.Receiver) {
            event.Failed = true;
            Log::Error("[Animation] Animation \"{}\" on {}: no component lists the operation \"{}\"", clip.Name, Owner().Path(),
                       description.Operation);
            return;
        }
    }
    Guarded(
        "Animation",
        [&] { return fmt::format("the event \"{}\" on {} failed", description.Operation, Owner().Path()); },
        [&] { event.Operation->Call(event.Receiver.Get()); });
}

// Gives the value that axes without keys keep. A sink has no way to be read, so its values start
// from 0.
glm::vec4 Animator::CurrentValue(const CurveBinding& curve, Binding& binding) {
    if (!binding.Target) return glm::vec4(0);
    switch (curve.Property) {
        case AnimatedProperty::Position: return glm::vec4(binding.Target->LocalPosition(), 0);
        case AnimatedProperty::Rotation: return glm::vec4(binding.Target->LocalEulerAngles(), 0);
        case AnimatedProperty::Scale: return glm::vec4(binding.Target->LocalScale(), 0);
        default: return glm::vec4(0);
    }
}

// Writes one value per binding into out and changes nothing in the scene, which lets Pose blend
// two states before applying them.
void Animator::Sample(int index, float time, std::vector<glm::vec4>& out) {
    const AnimationClip* clip = StateAt(index).Clip.TryGet();
    if (!clip) return;
    StateCache& cache = _caches[static_cast<std::size_t>(index)];
    const float length = clip->Duration();
    // A looping clip wraps, so time 5 in a 2-second clip reads 1; otherwise the clip holds its
    // last pose past the end.
    const float clipTime = Loops(index) ? std::fmod(time, length) : std::clamp(time, 0.0f, length);
    for (std::size_t i = 0; i < cache.Bindings.size() && i < out.size(); ++i) {
        Binding& binding = cache.Bindings[i];
        // A target that died is searched for again in each sample, so an object recreated at the
        // same path is picked up.
        if ((binding.Target && binding.Life.expired()) || binding.Died) Resolve(*clip, i, binding, true);
        if (binding.Missing) continue;
        const CurveBinding& curve = clip->Curves[i];
        glm::vec4 value = CurrentValue(curve, binding);
        const AnimationCurve* axes[4] = {&curve.X, &curve.Y, &curve.Z, &curve.W};
        for (int a = 0; a < 4; ++a)
            if (!axes[a]->Empty()) value[a] = axes[a]->Evaluate(clipTime);
        out[i] = value;
    }
}

void Animator::Apply(const CurveBinding& curve, Binding& binding, const glm::vec4& value) {
    // Tested again here because the pointers below do not keep their targets alive.
    if (binding.Missing || binding.Life.expired()) return;
    switch (curve.Property) {
        case AnimatedProperty::Position: binding.Target->SetLocalPosition(glm::vec3(value)); break;
        case AnimatedProperty::Rotation: binding.Target->SetLocalEulerAngles(glm::vec3(value)); break;
        case AnimatedProperty::Scale: binding.Target->SetLocalScale(glm::vec3(value)); break;
        case AnimatedProperty::Float:
        case AnimatedProperty::Color: binding.Sink->SetAnimatedValue(binding.SinkId, value); break;
    }
}

// Samples both states before applying either, then writes the current state's values, blended with
// their partners, and after them what only the next state drives.
void Animator::Pose() {
    const AnimationClip* clip = StateAt(_current).Clip.TryGet();
    if (clip) Sample(_current, _time, _sampledCurrent);
    const AnimationClip* nextClip = _next >= 0 ? StateAt(_next).Clip.TryGet() : nullptr;
    // Grows from 0 to 1 over the fade: 0.1 seconds into a fade of 0.4 gives 0.25, which blends 10
    // and 20 to 12.5.
    const float weight = _fadeDuration > 0 ? std::clamp(_fadeElapsed / _fadeDuration, 0.0f, 1.0f) : 1.0f;
    if (nextClip) Sample(_next, _nextTime, _sampledNext);
    if (clip) {
        StateCache& cache = _caches[static_cast<std::size_t>(_current)];
        for (std::size_t i = 0; i < cache.Bindings.size(); ++i) {
            glm::vec4 value = _sampledCurrent[i];
            if (nextClip && i < _blendPartner.size() && _blendPartner[i] >= 0)
                value = Mix(value, _sampledNext[static_cast<std::size_t>(_blendPartner[i])], weight);
            Apply(clip->Curves[i], cache.Bindings[i], value);
        }
    }
    if (nextClip) {
        // What only the next state drives fades in from where it is.
        StateCache& cache = _caches[static_cast<std::size_t>(_next)];
        for (std::size_t j = 0; j < cache.Bindings.size(); ++j) {
            // Curves with a partner were already blended in the loop above; applying them here
            // would overwrite that result.
            if (j < _nextMatched.size() && _nextMatched[j]) continue;
            Binding& binding = cache.Bindings[j];
            if (binding.Missing) continue;
            const CurveBinding& curve = nextClip->Curves[j];
            // Floats and colours can't be read back from their sink, so they take the next state's
            // value at once instead of fading.
            glm::vec4 from = curve.Property == AnimatedProperty::Float || curve.Property == AnimatedProperty::Color
                                 ? _sampledNext[j]
                                 : CurrentValue(curve, binding);
            Apply(curve, binding, Mix(from, _sampledNext[j], weight));
        }
    }
}

}  // namespace engine
