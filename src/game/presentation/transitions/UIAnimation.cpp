/*
 * Holds what the transition parts share: initialisation that runs once, and one sequence slot per
 * part. A derived HandleTrigger calls StartSequence, which kills the old sequence and returns the
 * new one to fill; completion empties the slot.
 */
#include "game/presentation/transitions/UIAnimation.h"

#include <glm/geometric.hpp>

#include "engine/core/Application.h"
#include "engine/tween/Tweens.h"
#include "platform/Platform.h"

namespace Tessarn {

void UIAnimation::Init() {
    if (_initialized) return;
    _initialized = true;
    VInit();
}

void UIAnimation::EndInstantly() {
    if (_seq.IsActive()) _seq.Complete();
}

float UIAnimation::GetTriggerDuration(UITransitionTrigger) const { return -1; }

engine::Sequence& UIAnimation::StartSequence() {
    if (_seq.IsActive()) _seq.Kill(false);
    _seq = engine::Tweens::NewSequence();
    // Real time: a window that opens while the game stands paused (a video on screen) still opens.
    _seq.SetUpdate(engine::TweenUpdate::Normal, /*unscaled=*/true);
    _seq.SetTarget(*this).OnComplete(engine::Bind<&UIAnimation::ForgetSequence>(this));
    return _seq;
}

void UIAnimation::OnDestroy() {
    if (_seq.IsActive()) _seq.Kill(false);
}

// Compares the squared length, so 1e-10 here means a length of 1e-5.
bool IsNearlyZero(const glm::vec2& v) { return glm::dot(v, v) < 1e-10f; }

float RandomBetween(float min, float max) {
    // Without an application or a random source the result is min, not 0.
    if (!engine::Application::Exists()) return min;
    auto& chance = engine::Application::Current().Device().Chance;
    return chance ? chance->Range(min, max) : min;
}

}  // namespace Tessarn
