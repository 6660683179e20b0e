#pragma once
#include <cstdint>

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class AnimationCurve;
class TweenManager;
struct TweenNode;

/// How a tween repeats: from the start again, back and forth, or on from where it ended.
ENGINE_ENUM(LoopType, int, Restart, Yoyo, Incremental)
/// When a tween advances: FramePhase::Animate, FramePhase::LateUpdate, each fixed step, or only
/// through TweenManager::ManualUpdate.
ENGINE_ENUM(TweenUpdate, int, Normal, Late, Fixed, Manual)
/// How a rotation reaches its end angles: the shortest way per axis, through the angles as given
/// (more than 360 turns more), or by the given angles about the world or the object's own axes.
ENGINE_ENUM(RotateMode, int, Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd)

/// A handle to a tween or a sequence in the tween manager's pool. Handles are small values; one
/// whose tween was killed (or whose slot was reused since) is inactive, and every call on it does
/// nothing. Settings are meant to be made before the tween starts (the frame after it is made, or
/// after its delay); the start values are read then.
class Tween {
public:
    Tween() = default;
    Tween(Ref<TweenManager> manager, std::uint32_t index, std::uint32_t generation)
        : _manager(std::move(manager)), _index(index), _generation(generation) {}

    /// Neither killed nor finished and removed.
    bool IsActive() const;
    /// Active, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds played after the delay, over all loops or in the current one.
    float Elapsed(bool includeLoops = true) const;
    /// One loop's length, or that times the loops; -1 for endless loops.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    /// The default ease of a tween is OutQuad, of a sequence Linear.
    Tween& SetEase(Ease ease);
    /// Back eases take an overshoot; elastic ones an amplitude and a period.
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.3f);
    /// A curve whose time span is stretched over the tween and whose value is the progress.
    Tween& SetEase(const AnimationCurve& curve);
    /// -1 loops forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    /// The end value is an offset from the value at the start.
    Tween& SetRelative(bool relative = true);
    Tween& SetUpdate(TweenUpdate phase, bool unscaled = false);
    Tween& SetUnscaled(bool unscaled = true);
    /// Complete tweens stay in the pool (for Restart) until killed when false; true by default.
    Tween& SetAutoKill(bool autoKill);
    /// Identity for KillAll; a target with a Lifetime also bounds the tween's life.
    Tween& SetTarget(const void* target);
    Tween& SetTarget(const Lifetime& target);

    /// Callbacks; one whose receiver died is skipped. A callback may kill its own tween.
    Tween& OnStart(Delegate<void()> callback);
    Tween& OnUpdate(Delegate<void()> callback);
    Tween& OnComplete(Delegate<void()> callback);
    Tween& OnKill(Delegate<void()> callback);

    void Play();
    void Pause();
    /// With `complete`, jumps to the end first (the completion callback runs), then kills.
    void Kill(bool complete = false);
    /// Jumps to the end and runs the completion callback; endless loops cannot complete.
    void Complete();
    /// Back to the start (and through the delay again unless told otherwise) and playing.
    void Restart(bool includeDelay = true);

    bool operator==(const Tween& other) const {
        return _index == other._index && _generation == other._generation && _manager == other._manager;
    }

    // Plumbing for the manager and sequences.
    TweenNode* Node() const;
    std::uint32_t Index() const { return _index; }

protected:
    Ref<TweenManager> _manager;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

/// Tweens and callbacks laid out on one timeline, played as one tween. A tween given to a sequence
/// belongs to it: its own delay still applies, its own auto-kill does not.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tween& tween) : Tween(tween) {}

    /// At the end of the timeline.
    Sequence& Append(Tween tween);
    /// At the start of the last appended or joined one.
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    /// Shifts everything later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Delegate<void()> callback);
    Sequence& InsertCallback(float atSeconds, Delegate<void()> callback);
};

}  // namespace engine
