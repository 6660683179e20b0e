/*
 * Keeps a list of animators and advances them in order once per Animate step. Removal during a
 * step only empties the entry, and the outermost step erases empty entries when it ends, so
 * indices stay valid while animators run.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Application& app) : _app(app) {
    app.AddFrameStep(FramePhase::Animate, Bind<&AnimatorSystem::OnAnimate>(this));
}

AnimatorSystem& AnimatorSystem::Of(Application& app) {
    if (auto* system = app.Find<AnimatorSystem>()) return *system;
    return app.Install(std::make_unique<AnimatorSystem>(app));
}

void AnimatorSystem::Add(Animator& animator) {
    // The second test skips a dead reference whose old address the new animator happens to reuse.
    for (const auto& a : _animators)
        if (a.Unchecked() == &animator && a) return;
    _animators.emplace_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    for (auto& a : _animators)
        if (a.Unchecked() == &animator) {
            a.Reset();
            _needsCompaction = true;
        }
}

void AnimatorSystem::OnAnimate() {
    const Time& clock = _app.Clock();
    ++_depth;
    // The count is taken up front, so an animator added during the step first advances in the next
    // one.
    const std::size_t count = _animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = _animators[i].TryGet();
        if (!animator) {
            _needsCompaction = true;
            continue;
        }
        if (!animator->IsActiveAndEnabled()) continue;
        Guarded(
            "Animation", [&] { return "the animator on " + animator->Owner().Path() + " failed"; },
            [&] { animator->Advance(animator->UnscaledTime ? clock.UnscaledDeltaTime : clock.DeltaTime); });
    }
    --_depth;
    // A nested step must not shrink the list its outer loop is still indexing.
    if (_depth == 0 && _needsCompaction) {
        _needsCompaction = false;
        std::erase_if(_animators, [](const Ref<Animator>& a) { return !a; });
    }
}

}  // namespace engine
