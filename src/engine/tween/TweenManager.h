#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Lifetime.h"
#include "engine/tween/Tween.h"

namespace engine {

class Application;
class Transform;
enum class TweenProperty : std::uint8_t;

/// Owns every tween and sequence in a pool and advances them in the frame phases: FramePhase::Animate
/// for normal tweens, LateUpdate and FixedUpdate for those that ask. Killed tweens return to the
/// pool after the update that killed them, so a tween can be killed from inside its own callback.
/// A tween whose target's Lifetime ended is dropped silently, with no callback.
class TweenManager : public Lifetime {
public:
    explicit TweenManager(Application& app);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The application's manager, installed on first use.
    static TweenManager& Of(Application& app);
    static TweenManager& Current();

    /// A tween of a value of up to four floats through a getter and a setter.
    Tween NewValueTween(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                        const glm::vec4& end, float duration);
    Tween NewTransformTween(Transform& transform, TweenProperty property, const glm::vec4& end, float duration);
    Sequence NewSequence();

    /// Kills every tween and sequence of a target; returns how many.
    int KillAll(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    /// Tweens (and sequences) alive now, and slots made so far.
    int ActiveCount() const;
    std::size_t PoolSize() const { return _nodes.size(); }

    /// Advances the tweens set to TweenUpdate::Manual.
    void ManualUpdate(float deltaTime, float unscaledDeltaTime);

    // Used by the Tween handles.
    TweenNode* Node(std::uint32_t index, std::uint32_t generation) const;
    void Kill(TweenNode& node, bool complete);
    void Complete(TweenNode& node);
    void Restart(TweenNode& node, bool includeDelay);
    void AddToSequence(TweenNode& sequence, Tween child, float at, bool isJoin);
    Tween HandleOf(const TweenNode& node);

private:
    TweenNode& Allocate();
    void Step(TweenUpdate phase, float deltaTime, float unscaledDeltaTime);
    void OnAnimate();
    void OnLateUpdate();
    void OnFixedUpdate();
    void Advance(TweenNode& node, float deltaTime);
    void Goto(TweenNode& node, float position);
    void Render(TweenNode& node, int loop, float position);
    void RenderSequence(TweenNode& node, int loop, float position);
    void RenderChildren(TweenNode& node, int increment, float position, float callbacksAfter);
    void MoveChild(TweenNode& child, float position, int increment);
    void CaptureStart(TweenNode& node);
    void Apply(TweenNode& node, float eased, int increment);
    /// Calls a callback of `node`; false when the node died meanwhile.
    bool Fire(TweenNode& node, const Delegate<void()>& callback);
    void KillSilently(TweenNode& node);
    void Recycle();

    Application& _app;
    std::vector<std::unique_ptr<TweenNode>> _nodes;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _live;  // in use, in the order made
    int _depth = 0;
    bool _hasKilled = false;
};

}  // namespace engine
