/*
 * Turns calls on a tween handle into changes of the pooled node behind it. Each call looks the
 * node up again through Node(), so a stale handle falls through without effect. Plain settings are
 * written straight to the node, and those that shape the start or the timeline are refused once it
 * has started. Killing, completing, restarting and adding to a sequence go to the manager, which
 * owns the pool.
 */
#include "engine/tween/Tween.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// Null when the manager is gone, and also when it finds the slot killed or reused. A non-null
// result therefore proves that `_manager` can be dereferenced, which Kill, Complete and Restart
// rely on.
TweenNode* Tween::Node() const {
    TweenManager* manager = _manager.TryGet();
    return manager ? manager->Node(_index, _generation) : nullptr;
}

bool Tween::IsActive() const { return Node() != nullptr; }

// Also true while the delay is still running.
bool Tween::IsPlaying() const {
    TweenNode* n = Node();
    return n && n->Playing && !n->Completed;
}

bool Tween::IsComplete() const {
    TweenNode* n = Node();
    return n && n->Completed;
}

float Tween::Elapsed(bool includeLoops) const {
    TweenNode* n = Node();
    if (!n) return 0;
    if (includeLoops || n->Duration <= 0) return n->Position;
    // With a duration of 2 and a position of 5, the loop index is 2 and the result 1. At the very
    // end the index stays on the last loop, so the result is a full duration, not 0.
    return n->Position - static_cast<float>(n->LoopIndex) * n->Duration;
}

float Tween::Duration(bool includeLoops) const {
    TweenNode* n = Node();
    if (!n) return 0;
    if (!includeLoops) return n->Duration;
    return n->Loops < 0 ? -1.0f : n->TotalDuration();
}

int Tween::CompletedLoops() const {
    TweenNode* n = Node();
    if (!n) return 0;
    // LoopIndex stops at Loops - 1, so a complete tween reports Loops instead.
    return n->Completed ? n->Loops : n->LoopIndex;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenNode* n = Node()) n->EaseType = ease, n->UseCurve = false, n->HasEaseParameter = false;
    return *this;
}

// One number serves both families: it is kept in Overshoot, and the manager hands it on as the
// amplitude too.
Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenNode* n = Node()) {
        n->EaseType = ease;
        n->UseCurve = false;
        n->HasEaseParameter = true;
        n->Overshoot = overshootOrAmplitude;
        n->Period = period;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (TweenNode* n = Node()) {
        n->Curve = curve;
        n->UseCurve = true;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    TweenNode* n = Node();
    if (!n || n->Started) return *this;
    // Zero becomes one loop and any negative count becomes -1.
    n->Loops = loops < 0 ? -1 : std::max(1, loops);
    n->Loop = type;
    if (n->Parent) {
        TweenNode& parent = *n->Parent;
        // The sequence measured this child when it was added, so its duration is widened to the
        // new span. It does not shrink, and items placed later keep their start times.
        for (auto& item : parent.Items)
            if (item.Child == n->Index) parent.Duration = std::max(parent.Duration, item.Start + n->SpanInParent());
    }
    return *this;
}

// Started is set after the delay has run out, so the delay can still be changed while it is being
// waited for.
Tween& Tween::SetDelay(float seconds) {
    if (TweenNode* n = Node(); n && !n->Started) n->Delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenNode* n = Node(); n && !n->Started) n->Relative = relative;
    return *this;
}

// Overwrites the unscaled flag as well, so an earlier SetUnscaled is lost unless it is passed
// again.
Tween& Tween::SetUpdate(TweenUpdate phase, bool unscaled) {
    if (TweenNode* n = Node()) n->Phase = phase, n->Unscaled = unscaled;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenNode* n = Node()) n->Unscaled = unscaled;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenNode* n = Node()) n->AutoKill = autoKill;
    return *this;
}

// Drops any life token set before; the pointer is then just an identity for KillAll to compare.
Tween& Tween::SetTarget(const void* target) {
    if (TweenNode* n = Node()) {
        n->Target = target;
        n->HasLife = false;
        n->Life.reset();
    }
    return *this;
}

Tween& Tween::SetTarget(const Lifetime& target) {
    if (TweenNode* n = Node()) {
        // This is the address of the Lifetime base. KillAll compares addresses, so it needs the
        // same one, which can differ from the object's own address in a class with several bases.
        n->Target = &target;
        n->Life = target.LifeToken();
        n->HasLife = true;
    }
    return *this;
}

Tween& Tween::OnStart(Delegate<void()> callback) {
    if (TweenNode* n = Node()) n->StartCallback = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Delegate<void()> callback) {
    if (TweenNode* n = Node()) n->UpdateCallback = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Delegate<void()> callback) {
    if (TweenNode* n = Node()) n->CompleteCallback = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Delegate<void()> callback) {
    if (TweenNode* n = Node()) n->KillCallback = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (TweenNode* n = Node()) n->Playing = true;
}

// Holds the delay too. On a child of a sequence it has no effect, since the sequence moves its
// children without looking at Playing.
void Tween::Pause() {
    if (TweenNode* n = Node()) n->Playing = false;
}

void Tween::Kill(bool complete) {
    if (TweenNode* n = Node()) _manager->Kill(*n, complete);
}

void Tween::Complete() {
    if (TweenNode* n = Node()) _manager->Complete(*n);
}

void Tween::Restart(bool includeDelay) {
    if (TweenNode* n = Node()) _manager->Restart(*n, includeDelay);
}

// A Sequence handle can be made from any tween, hence the check of the node. A start of -1 asks
// the manager to choose the place.
Sequence& Sequence::Append(Tween tween) {
    if (TweenNode* n = Node(); n && n->IsSequence()) _manager->AddToSequence(*n, tween, -1, false);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (TweenNode* n = Node(); n && n->IsSequence()) _manager->AddToSequence(*n, tween, -1, true);
    return *this;
}

// Clamped because a negative start means append or join.
Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (TweenNode* n = Node(); n && n->IsSequence()) _manager->AddToSequence(*n, tween, std::max(0.0f, atSeconds), false);
    return *this;
}

// Only the duration grows, so the next Append starts after the gap, while a Join still lines up
// with the last appended tween.
Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenNode* n = Node(); n && n->IsSequence() && !n->Started) n->Duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenNode* n = Node();
    if (!n || !n->IsSequence() || n->Started) return *this;
    seconds = std::max(0.0f, seconds);
    for (auto& item : n->Items) item.Start += seconds;
    // Moved along with the items, or a later Join would start too early by `seconds`.
    n->LastAppendStart += seconds;
    n->Duration += seconds;
    return *this;
}

// Placed at the current end without lengthening the timeline, so a following Append starts at the
// same time.
Sequence& Sequence::AppendCallback(Delegate<void()> callback) {
    TweenNode* n = Node();
    if (n && n->IsSequence() && !n->Started) n->Items.push_back(SequenceItem{n->Duration, SequenceItem::kNoChild, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Delegate<void()> callback) {
    TweenNode* n = Node();
    if (!n || !n->IsSequence() || n->Started) return *this;
    atSeconds = std::max(0.0f, atSeconds);
    n->Items.push_back(SequenceItem{atSeconds, SequenceItem::kNoChild, std::move(callback)});
    // The timeline has to reach the callback for it to run.
    n->Duration = std::max(n->Duration, atSeconds);
    return *this;
}

}  // namespace engine
