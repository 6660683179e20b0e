#include "game/world/buildings/animators/PassageAnimatorController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/world/buildings/animators/SceneAnimatorWaits.h"

namespace Tessarn {

void PassageAnimatorController::Open(const engine::Ref<engine::Animator>& passage, float closeDelay) {
    auto* animator = passage.TryGet();
    if (!animator || !animator->Owner().ActiveInHierarchy() || !IsActiveAndEnabled()) return;
    Forget(animator);
    animator->SetBool(kOpenFlag, true);
    _open.emplace_back(passage, engine::StartRoutine(*this, CloseAfter(passage, closeDelay)));
}

engine::Routine PassageAnimatorController::CloseAfter(engine::Ref<engine::Animator> passage, float delay) {
    co_await WaitAtLeastAFrame(delay);
    // The entry goes before the flag: the routine is still the one recorded for this passage.
    auto* animator = passage.TryGet();
    _open.erase(std::remove_if(_open.begin(), _open.end(), [&](const auto& entry) { return entry.first == passage; }),
                _open.end());
    if (animator) animator->SetBool(kOpenFlag, false);
}

void PassageAnimatorController::Forget(const engine::Animator* passage) {
    for (auto it = _open.begin(); it != _open.end(); ++it) {
        if (it->first.TryGet() != passage) continue;
        engine::StopRoutine(it->second);
        _open.erase(it);
        return;
    }
}

void PassageAnimatorController::OnDisable() {
    // Its close waits end with it, so it closes at once what they would have closed.
    const auto open = std::move(_open);
    _open.clear();
    for (const auto& [passage, wait] : open) {
        engine::StopRoutine(wait);
        if (auto* animator = passage.TryGet()) animator->SetBool(kOpenFlag, false);
    }
}

}  // namespace Tessarn
