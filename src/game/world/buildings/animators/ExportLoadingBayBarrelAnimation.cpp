/*
 * Hides a barrel until a roll is asked for, then shows it, slides it in a straight line to its
 * target and hides it again. The wait and the move run in one routine, and a new request stops the
 * routine and the tween of the one before. Rolls begin from the position recorded on enable, and
 * disabling ends both.
 */
#include "game/world/buildings/animators/ExportLoadingBayBarrelAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/world/buildings/animators/SceneAnimatorWaits.h"

namespace Tessarn {

void ExportLoadingBayBarrelAnimation::Describe(engine::ClassBuilder<ExportLoadingBayBarrelAnimation>& c) {
    c.Field<&ExportLoadingBayBarrelAnimation::_barrel>("_barrel")
        .Field<&ExportLoadingBayBarrelAnimation::_targetForRoll>("_targetForRoll")
        .Field<&ExportLoadingBayBarrelAnimation::_moveDuration>("_moveDuration")
        .Operation<&ExportLoadingBayBarrelAnimation::StartAnimationNow>("StartAnimation");
}

void ExportLoadingBayBarrelAnimation::OnEnable() {
    auto* barrel = _barrel.TryGet();
    if (!barrel) return;
    _startPos = barrel->GetTransform().LocalPosition();
    ShowBarrel(false);
}

void ExportLoadingBayBarrelAnimation::OnDisable() {
    // The move belongs to this component as much as the wait does: neither outlives it, and no
    // barrel is left half-way, where the next enable would take it for its place.
    const bool interrupted = _roll.IsRunning();
    // Whether a roll was under way has to be read before this call, which empties the handle.
    Stop();
    if (auto* barrel = _barrel.TryGet(); barrel && interrupted) barrel->GetTransform().SetLocalPosition(_startPos);
    ShowBarrel(false);
}

void ExportLoadingBayBarrelAnimation::Stop() {
    engine::StopRoutine(_roll);
    _roll = {};
    if (_move.IsActive()) _move.Kill();
    _move = {};
}

void ExportLoadingBayBarrelAnimation::StartAnimationDelayed(float delay) {
    Stop();
    // While the component is inactive the request is dropped, not kept for the next enable.
    if (IsActiveAndEnabled()) _roll = engine::StartRoutine(*this, Roll(delay));
}

void ExportLoadingBayBarrelAnimation::ShowBarrel(bool shown) {
    if (auto* barrel = _barrel.TryGet()) barrel->SetActive(shown);
}

engine::Routine ExportLoadingBayBarrelAnimation::Roll(float delay) {
    co_await WaitAtLeastAFrame(delay);
    auto* barrel = _barrel.TryGet();
    auto* target = _targetForRoll.TryGet();
    // Both objects are looked up after the wait, so one that went away meanwhile ends the routine
    // before any move.
    if (!barrel || !target) co_return;
    engine::Transform& rolling = barrel->GetTransform();
    rolling.SetLocalPosition(_startPos);
    ShowBarrel(true);
    _move = engine::Tweens::LocalMove(rolling, target->GetTransform().LocalPosition(), _moveDuration).SetEase(engine::Ease::Linear);
    // The routine stays alive as long as the tween, so IsRolling covers the delay and the move
    // alike.
    co_await engine::WaitUntil([this] { return !_move.IsActive(); });
    _move = {};
    ShowBarrel(false);
}

}  // namespace Tessarn
