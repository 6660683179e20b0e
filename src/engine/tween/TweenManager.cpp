/*
 * Keeps a pool of tweens, advances them in the application's frame phases and writes their eased
 * values to transforms or setters. Step walks the top-level tweens of one phase, Advance uses up
 * the delay, Goto turns a position into a loop and a place within it, and Render hands that to
 * Apply or, for a sequence, to the children, which come back through Goto. Killing only marks a
 * node and raises its generation. Recycle resets the slot later, when `_depth` is zero, so node
 * references hold during walks and callbacks.
 */
#include "engine/tween/TweenManager.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenNode.h"

namespace engine {
namespace {
glm::vec4 Vec4(const glm::vec3& v) { return {v, 0}; }
glm::vec3 Vec3(const glm::vec4& v) { return {v.x, v.y, v.z}; }

// The shortest turn from one angle to another, in degrees.
float ShortestTurn(float from, float to) {
    // fmod keeps the sign and stays within one turn, so one correction is enough. From 10 to 350
    // degrees the remainder is 340, which becomes -20.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    return turn;
}

/// Holds the manager's nesting depth raised for one scope, whatever a callback or a setter throws
/// inside it: a depth left raised would stop recycling for the rest of the run.
class DepthScope {
public:
    explicit DepthScope(int& depth) : _depth(depth) { ++_depth; }
    ~DepthScope() { --_depth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

private:
    int& _depth;
};

// CaptureStart uses this to treat `To` as an amount and to clear Applied, so a new blend property
// has to be listed here as well as in Apply.
bool IsBlend(TweenProperty p) {
    return p == TweenProperty::BlendPosition || p == TweenProperty::BlendLocalPosition ||
           p == TweenProperty::BlendRotation || p == TweenProperty::BlendScale;
}
}  // namespace

// Manual has no step here; it moves only through ManualUpdate.
TweenManager::TweenManager(Application& app) : _app(app) {
    app.AddFrameStep(FramePhase::FixedUpdate, Bind<&TweenManager::OnFixedUpdate>(this));
    app.AddFrameStep(FramePhase::Animate, Bind<&TweenManager::OnAnimate>(this));
    app.AddFrameStep(FramePhase::LateUpdate, Bind<&TweenManager::OnLateUpdate>(this));
}

TweenManager::~TweenManager() = default;

// Created on first use, so callers need no set-up of their own.
TweenManager& TweenManager::Of(Application& app) {
    if (auto* manager = app.Find<TweenManager>()) return *manager;
    return app.Install(std::make_unique<TweenManager>(app));
}

TweenManager& TweenManager::Current() { return Of(Application::Current()); }

// ---- Making tweens ----

TweenNode& TweenManager::Allocate() {
    std::uint32_t index;
    // `_free` is filled by Recycle alone, so a slot killed during a walk is not handed out again
    // within it.
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_nodes.size());
        // Nodes are held by pointer so that references to them survive the growth of `_nodes` when
        // a callback makes new tweens.
        _nodes.push_back(std::make_unique<TweenNode>());
        _nodes.back()->Index = index;
    }
    TweenNode& node = *_nodes[index];
    node.InUse = true;
    node.Killed = false;
    _live.push_back(index);
    return node;
}

Tween TweenManager::HandleOf(const TweenNode& node) { return Tween(Ref<TweenManager>(this), node.Index, node.Generation); }

// `get` is not called here but when the tween starts, so it reads the value of that moment.
Tween TweenManager::NewValueTween(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                                  const glm::vec4& end, float duration) {
    TweenNode& node = Allocate();
    node.Property = TweenProperty::Custom;
    node.Get = std::move(get);
    node.Set = std::move(set);
    node.To = end;
    node.Duration = std::max(0.0f, duration);
    return HandleOf(node);
}

Tween TweenManager::NewTransformTween(Transform& transform, TweenProperty property, const glm::vec4& end, float duration) {
    TweenNode& node = Allocate();
    node.Property = property;
    node.TargetTransform = &transform;
    node.Target = &transform;
    // The life token comes from the owning object, while KillAll matches the address of the
    // Transform.
    node.Life = transform.Owner().LifeToken();
    node.HasLife = true;
    node.To = end;
    node.Duration = std::max(0.0f, duration);
    return HandleOf(node);
}

Sequence TweenManager::NewSequence() {
    TweenNode& node = Allocate();
    node.Property = TweenProperty::Sequence;
    // Linear leaves the timeline as laid out; another ease would bend the timing of all children.
    node.EaseType = Ease::Linear;
    return Sequence(HandleOf(node));
}

void TweenManager::AddToSequence(TweenNode& sequence, Tween child, float at, bool isJoin) {
    TweenNode* node = child.Node();
    // A started tween has already read its start value, and a started sequence no longer changes
    // its timeline, so both are refused.
    if (!node || node == &sequence || node->Parent || node->Started || sequence.Started) {
        Log::Warning("[Tween] A tween was not added to a sequence: it is gone, already started or already in one");
        return;
    }
    // `node` has no parent itself but may be an ancestor of `sequence`; accepting it would make a
    // loop that rendering and killing could not leave.
    for (TweenNode* p = sequence.Parent; p; p = p->Parent)
        if (p == node) return;  // never inside itself
    node->Parent = &sequence;
    // Append A (1 s), then B (2 s), then join C (0.5 s): A starts at 0, B at 1 and C also at 1,
    // and the sequence lasts 3.
    float start = at < 0 ? (isJoin ? sequence.LastAppendStart : sequence.Duration) : at;
    // Join and Insert leave this alone, so several joins in a row share one start.
    if (!isJoin && at < 0) sequence.LastAppendStart = start;
    sequence.Items.push_back(SequenceItem{start, node->Index, {}});
    sequence.Duration = std::max(sequence.Duration, start + node->SpanInParent());
}

// ---- Lookup and control ----

TweenNode* TweenManager::Node(std::uint32_t index, std::uint32_t generation) const {
    // The generation check rejects a handle whose slot now holds another tween.
    if (index >= _nodes.size()) return nullptr;
    TweenNode* node = _nodes[index].get();
    if (!node->InUse || node->Killed || node->Generation != generation) return nullptr;
    return node;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    // Killed nodes stay in `_live` until Recycle. Children of sequences are counted too.
    for (std::uint32_t i : _live) count += !_nodes[i]->Killed;
    return count;
}

// Returns whether the node still holds the same, living tween; callers must stop touching it when
// this is false. A callback whose receiver has died is skipped.
bool TweenManager::Fire(TweenNode& node, const Delegate<void()>& callback) {
    if (!callback.IsAlive()) return !node.Killed;
    const std::uint32_t generation = node.Generation;
    Delegate<void()> call = callback;  // the callback may replace itself
    {
        // Keeps Recycle from resetting the node while its own callback is running.
        DepthScope nesting(_depth);
        Guarded("Tween", "a callback failed", [&] { call(); });
    }
    return !node.Killed && node.Generation == generation;
}

void TweenManager::KillSilently(TweenNode& node) {
    if (node.Killed) return;
    node.Killed = true;
    // Makes every existing handle inactive at once, before the slot is reset.
    ++node.Generation;
    _hasKilled = true;
    // Children go with their sequence, at any depth, and their kill callbacks do not run.
    for (auto& item : node.Items)
        if (item.Child != SequenceItem::kNoChild) KillSilently(*_nodes[item.Child]);
}

void TweenManager::Kill(TweenNode& node, bool complete) {
    if (node.Killed) return;
    if (node.Parent) {
        Log::Warning("[Tween] A tween inside a sequence is killed with its sequence");
        return;
    }
    // A callback asked for this in the middle of Complete. The kill waits so that the completion
    // callback still gets its turn.
    if (node.Completing) {
        node.KillWhenComplete = true;
        return;
    }
    if (complete && !node.Completed) {
        Complete(node);
        if (node.Killed) return;  // completion auto-killed it, or a callback did
    }
    // Marked first, so a kill callback that calls Kill on its own handle finds it inactive.
    KillSilently(node);
    Fire(node, node.KillCallback);
}

void TweenManager::Complete(TweenNode& node) {
    // Endless loops have no end to jump to, and a child's position belongs to its sequence.
    if (node.Killed || node.Completed || node.Loops < 0 || node.Parent) return;
    if (node.Completing) return;
    node.DelayElapsed = node.Delay;
    {
        DepthScope nesting(_depth);
        node.Completing = true;
        // On a tween that has not started yet, this also reads the start value and runs the start
        // callback first.
        Goto(node, node.TotalDuration());
        node.Completing = false;
        if (node.KillWhenComplete && !node.Killed) {
            KillSilently(node);
            Fire(node, node.KillCallback);
        }
    }
    if (_depth == 0) Recycle();
}

void TweenManager::Restart(TweenNode& node, bool includeDelay) {
    if (node.Killed || node.Parent) return;
    node.Completed = false;
    node.Playing = true;
    node.DelayElapsed = includeDelay ? 0 : node.Delay;
    // Nothing has been rendered yet, so the next update starts it normally.
    if (!node.Started) return;
    DepthScope nesting(_depth);
    // Marks the timeline as unplayed, so a sequence does not finish its old loop first and its
    // callbacks at time 0 run again.
    node.RenderedPosition = -1;
    // Shows the start at once, even when the delay is to be waited for again. Start values are not
    // read anew.
    Goto(node, 0);
}

int TweenManager::KillAll(const void* target, bool complete) {
    int count = 0;
    for (std::size_t i = 0; i < _live.size(); ++i) {
        TweenNode& node = *_nodes[_live[i]];
        // Children are passed over even if their own target matches; a sequence counts as one.
        if (node.Killed || node.Parent || node.Target != target) continue;
        Kill(node, complete);
        ++count;
    }
    if (_depth == 0) Recycle();
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    for (std::size_t i = 0; i < _live.size(); ++i) {
        TweenNode& node = *_nodes[_live[i]];
        if (node.Killed || node.Parent) continue;
        Kill(node, complete);
        ++count;
    }
    if (_depth == 0) Recycle();
    return count;
}

// ---- Advancing ----

void TweenManager::OnAnimate() {
    const Time& clock = _app.Clock();
    Step(TweenUpdate::Normal, clock.DeltaTime, clock.UnscaledDeltaTime);
}

void TweenManager::OnLateUpdate() {
    const Time& clock = _app.Clock();
    Step(TweenUpdate::Late, clock.DeltaTime, clock.UnscaledDeltaTime);
}

void TweenManager::OnFixedUpdate() {
    const Time& clock = _app.Clock();
    // Both deltas are the same here, so the unscaled flag makes no difference in this phase.
    Step(TweenUpdate::Fixed, clock.FixedDeltaTime, clock.FixedDeltaTime);
}

void TweenManager::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
    Step(TweenUpdate::Manual, deltaTime, unscaledDeltaTime);
}

void TweenManager::Step(TweenUpdate phase, float deltaTime, float unscaledDeltaTime) {
    {
        // While this is raised, calls made from callbacks leave recycling to the end of this walk,
        // so `_live` can grow but its indices do not shift.
        DepthScope nesting(_depth);
        // Tweens made during the walk start with the next update.
        const std::size_t count = _live.size();
        for (std::size_t i = 0; i < count; ++i) {
            TweenNode& node = *_nodes[_live[i]];
            // A child is moved by its sequence, whatever phase it was given itself.
            if (node.Killed || node.Parent || node.Phase != phase) continue;
            // The target's end is not a completion: neither the completion nor the kill callback
            // runs.
            if (node.TargetDied()) {
                KillSilently(node);
                continue;
            }
            Advance(node, node.Unscaled ? unscaledDeltaTime : deltaTime);
        }
    }
    if (_depth == 0) Recycle();
}

void TweenManager::Advance(TweenNode& node, float deltaTime) {
    if (!node.Playing || node.Completed) return;
    // A negative step counts as none, so time does not run backwards.
    deltaTime = std::max(0.0f, deltaTime);
    if (node.DelayElapsed < node.Delay) {
        node.DelayElapsed += deltaTime;
        if (node.DelayElapsed < node.Delay) return;
        // Time beyond the delay is played at once: with a delay of 0.5, 0.4 waited and a step of
        // 0.25, the tween starts 0.15 in.
        deltaTime = node.DelayElapsed - node.Delay;
        node.DelayElapsed = node.Delay;
    }
    Goto(node, node.Position + deltaTime);
}

// Complete, Restart and Step raise the depth before getting here, so a node killed by a callback
// is flagged but can still be read. After each callback the result is checked before going on.
void TweenManager::Goto(TweenNode& node, float position) {
    if (node.Killed) return;
    if (!node.Started) {
        node.Started = true;
        // Read before the start callback, so what that callback does to the value does not shift
        // the start.
        CaptureStart(node);
        if (!Fire(node, node.StartCallback)) return;
    }
    const float total = node.TotalDuration();
    position = std::clamp(position, 0.0f, total);
    node.Position = position;
    int loop = 0;
    float inLoop = position;
    // No length to divide by: go straight to the last loop, where Render takes the progress as 1.
    if (node.Duration <= 0) {
        loop = node.Loops < 0 ? 0 : node.Loops - 1;
        inLoop = 0;
    } else if (position >= total) {
        // Three loops of 2 s at position 6 would otherwise give loop 3 at 0 and snap back to the
        // start; this gives loop 2 at 2. Position 5 gives loop 2 at 1.
        loop = node.Loops - 1;
        inLoop = node.Duration;
    } else {
        loop = static_cast<int>(std::floor(position / node.Duration));
        inLoop = position - static_cast<float>(loop) * node.Duration;
    }
    node.LoopIndex = loop;
    Render(node, loop, inLoop);
    if (node.Killed) return;
    if (!Fire(node, node.UpdateCallback)) return;
    const bool finished = position >= total;
    if (!finished) {
        // Moved back from the end, for example by its sequence, so it can complete again.
        node.Completed = false;
        return;
    }
    if (node.Completed) return;
    // Set before the callback, so IsComplete is true inside it and a call to Complete does
    // nothing.
    node.Completed = true;
    if (!Fire(node, node.CompleteCallback)) return;
    // A child is kept because its sequence may play it again in another loop.
    if (node.AutoKill && !node.Parent) {
        KillSilently(node);
        Fire(node, node.KillCallback);
    }
}

void TweenManager::Render(TweenNode& node, int loop, float position) {
    // Back and forth: odd loops play backwards.
    const bool backwards = node.Loop == LoopType::Yoyo && (loop % 2) == 1;
    // In an odd loop of 2 s, position 0.5 is drawn as 1.5.
    const float played = backwards ? node.Duration - position : position;
    // A child also carries the loops of the incremental sequence around it, so its changes keep
    // adding up.
    const int increment = (node.Loop == LoopType::Incremental ? loop : 0) + node.OuterIncrement;
    if (node.IsSequence()) {
        RenderSequence(node, loop, played);
        return;
    }
    if (node.TargetDied()) return;
    const float t = node.Duration > 0 ? played / node.Duration : 1.0f;
    // The same parameter fills the overshoot and amplitude slots; no ease reads both.
    float eased;
    if (node.UseCurve)
        eased = EvaluateAsEase(node.Curve, t);
    else if (node.HasEaseParameter)
        eased = Evaluate(node.EaseType, t, node.Overshoot, node.Overshoot, node.Period);
    else
        eased = Evaluate(node.EaseType, t);
    Apply(node, eased, increment);
}

void TweenManager::CaptureStart(TweenNode& node) {
    Transform* t = node.TargetTransform;
    if (node.TargetDied()) return;
    switch (node.Property) {
        case TweenProperty::Custom: node.From = node.Get ? node.Get() : glm::vec4(0); break;
        case TweenProperty::Position: node.From = Vec4(t->Position()); break;
        case TweenProperty::LocalPosition: node.From = Vec4(t->LocalPosition()); break;
        case TweenProperty::Scale: node.From = Vec4(t->LocalScale()); break;
        case TweenProperty::Rotation:
        case TweenProperty::LocalRotation: {
            const bool world = node.Property == TweenProperty::Rotation;
            // The quaternion is kept beside the angles because the axis modes turn from it
            // directly.
            node.FromRotation = world ? t->Rotation() : t->LocalRotation();
            node.From = Vec4(ToEulerDegrees(node.FromRotation));
            break;
        }
        // Children read their own start when the timeline reaches them, so a second move begins
        // where the first one ended.
        case TweenProperty::Sequence:
            node.RenderedPosition = -1;
            node.RenderedLoop = 0;
            return;
        default: node.From = glm::vec4(0); break;  // blends move by an amount
    }
    if (IsBlend(node.Property)) {
        node.Change = node.To;
        node.Applied = glm::vec4(0);
        return;
    }
    const bool rotation = node.Property == TweenProperty::Rotation || node.Property == TweenProperty::LocalRotation;
    if (rotation && (node.Rotate == RotateMode::WorldAxisAdd || node.Rotate == RotateMode::LocalAxisAdd)) {
        node.Change = node.To;  // angles added about the axes
        return;
    }
    glm::vec4 end = node.Relative ? node.From + node.To : node.To;
    node.Change = end - node.From;
    // From 350 to 10 degrees this turns by 20, not by -340. Relative angles are taken as given.
    if (rotation && node.Rotate == RotateMode::Fast && !node.Relative) {
        for (int i = 0; i < 3; ++i) node.Change[i] = ShortestTurn(node.From[i], end[i]);
    }
}

void TweenManager::Apply(TweenNode& node, float eased, int increment) {
    // Each finished incremental loop adds one whole change: in loop 2 at 0.25 the amount is 2.25,
    // so from 0 with a change of 4 the value is 9.
    const float amount = static_cast<float>(increment) + eased;
    Transform* t = node.TargetTransform;
    switch (node.Property) {
        case TweenProperty::Custom:
            if (node.Set) node.Set(node.From + node.Change * amount);
            return;
        case TweenProperty::Position: t->SetPosition(Vec3(node.From + node.Change * amount)); return;
        case TweenProperty::LocalPosition: t->SetLocalPosition(Vec3(node.From + node.Change * amount)); return;
        case TweenProperty::Scale: t->SetLocalScale(Vec3(node.From + node.Change * amount)); return;
        case TweenProperty::Rotation:
        case TweenProperty::LocalRotation: {
            const bool world = node.Property == TweenProperty::Rotation;
            glm::quat rotation;
            // Multiplying on the left turns about the outer axes, on the right about the object's
            // own.
            if (node.Rotate == RotateMode::WorldAxisAdd)
                rotation = EulerDegrees(Vec3(node.Change * amount)) * node.FromRotation;
            else if (node.Rotate == RotateMode::LocalAxisAdd)
                rotation = node.FromRotation * EulerDegrees(Vec3(node.Change * amount));
            else
                rotation = EulerDegrees(Vec3(node.From + node.Change * amount));
            if (world)
                t->SetRotation(rotation);
            else
                t->SetLocalRotation(rotation);
            return;
        }
        default: break;
    }
    // Blends add what changed since their last step, so several on one target sum up.
    const glm::vec4 value = node.Change * amount;
    // With a change of 10, going from 0.25 to 0.4 adds 1.5. Playing backwards gives a negative
    // delta and takes the blend back.
    const glm::vec3 delta = Vec3(value - node.Applied);
    node.Applied = value;
    switch (node.Property) {
        case TweenProperty::BlendPosition: t->SetPosition(t->Position() + delta); break;
        case TweenProperty::BlendLocalPosition: t->SetLocalPosition(t->LocalPosition() + delta); break;
        case TweenProperty::BlendScale: t->SetLocalScale(t->LocalScale() + delta); break;
        case TweenProperty::BlendRotation: t->SetLocalRotation(t->LocalRotation() * EulerDegrees(delta)); break;
        default: break;
    }
}

// ---- Sequences ----

void TweenManager::RenderSequence(TweenNode& node, int loop, float position) {
    // A sequence's ease reshapes its own timeline.
    if (node.UseCurve || node.EaseType != Ease::Linear) {
        const float t = node.Duration > 0 ? position / node.Duration : 1.0f;
        float eased = node.UseCurve ? EvaluateAsEase(node.Curve, t) : Evaluate(node.EaseType, t);
        position = eased * node.Duration;
    }
    const int increment = (node.Loop == LoopType::Incremental ? loop : 0) + node.OuterIncrement;
    // Where the timeline was last drawn; -1 means that callbacks at time 0 are still due.
    const float previous = node.RenderedPosition;
    if (loop != node.RenderedLoop && previous >= 0) {
        // Finish the loop that was playing, in its direction, before starting the new one.
        const int previousIncrement = (node.Loop == LoopType::Incremental ? node.RenderedLoop : 0) + node.OuterIncrement;
        const bool wasBackwards = node.Loop == LoopType::Yoyo && (node.RenderedLoop % 2) == 1;
        const float end = wasBackwards ? 0.0f : node.Duration;
        // In a 2 s sequence stepping from 1.8 to 0.1 of the next loop, this runs a callback at
        // 1.9. Backwards, the threshold equals the position, so no callback runs.
        RenderChildren(node, previousIncrement, end, wasBackwards ? end : previous);
        if (node.Killed) return;
        const bool backwards = node.Loop == LoopType::Yoyo && (loop % 2) == 1;
        // Starting a backward loop from the full duration keeps its callbacks silent; -1 lets a
        // forward loop run those at 0.
        node.RenderedPosition = backwards ? node.Duration : -1.0f;
    }
    node.RenderedLoop = loop;
    const float from = node.RenderedPosition;
    RenderChildren(node, increment, position, from);
    if (node.Killed) return;
    // Rewound to the start: a callback at time 0 runs again when the timeline plays forward.
    node.RenderedPosition = position <= 0 && from > 0 ? -1.0f : position;
}

void TweenManager::RenderChildren(TweenNode& node, int increment, float position, float callbacksAfter) {
    // Children not reached yet go back to their start, last ones first, so that earlier tweens of
    // the same property have the final word; then, in order, those reached play up to the
    // position and the callbacks passed since `callbacksAfter` run.
    for (std::size_t i = node.Items.size(); i-- > 0;) {
        const SequenceItem& item = node.Items[i];
        if (item.Child == SequenceItem::kNoChild || item.Start <= position) continue;
        TweenNode& child = *_nodes[item.Child];
        // One that has not started is left alone, since moving it would read its start value too
        // early.
        if (child.Started) MoveChild(child, 0, increment);
        if (node.Killed) return;
    }
    for (std::size_t i = 0; i < node.Items.size(); ++i) {
        // The reference holds through callbacks because a started sequence takes no more items.
        const SequenceItem& item = node.Items[i];
        if (item.Start > position) continue;
        if (item.Child == SequenceItem::kNoChild) {
            if (item.Start > callbacksAfter && !Fire(node, item.Callback)) return;
            continue;
        }
        TweenNode& child = *_nodes[item.Child];
        // The child's own delay comes off its time: at position 2, a start of 1 and a delay of 0.5
        // leave 0.5. An endless child plays a single loop here.
        const float local = std::min(position - item.Start - child.Delay, child.Loops < 0 ? child.Duration : child.TotalDuration());
        // Still in its delay; waiting keeps its start value unread until it really begins.
        if (local < 0 && !child.Started) continue;
        MoveChild(child, std::max(0.0f, local), increment);
        if (node.Killed) return;
    }
}

void TweenManager::MoveChild(TweenNode& child, float position, int increment) {
    if (child.Killed || child.TargetDied()) return;
    // A finished child is not written again each frame, so its update callback stays quiet and
    // later tweens of the same property are not disturbed.
    if (child.Started && child.Position == position && child.OuterIncrement == increment) return;
    // Render reads this, so it has to be set before Goto.
    child.OuterIncrement = increment;
    Goto(child, position);
}

// ---- Pool ----

void TweenManager::Recycle() {
    // Callers come here only at depth zero, and most frames have nothing to clear.
    if (!_hasKilled) return;
    _hasKilled = false;
    std::erase_if(_live, [&](std::uint32_t index) {
        TweenNode& node = *_nodes[index];
        if (!node.Killed) return false;
        // Reset in place: the vectors keep their capacity for the next tween.
        const std::uint32_t generation = node.Generation;
        auto items = std::move(node.Items);
        auto keys = std::move(node.Curve.MutableKeys());
        items.clear();
        keys.clear();
        // Releases the callbacks, getters and life token of the old tween along with what they
        // hold.
        node = TweenNode();
        node.Index = index;
        // Carried over so that handles to the old tween do not match the next one in this slot.
        node.Generation = generation;
        node.Items = std::move(items);
        node.Curve.MutableKeys() = std::move(keys);
        _free.push_back(index);
        return true;
    });
}

}  // namespace engine
