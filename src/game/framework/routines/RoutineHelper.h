#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/routine/Routine.h"
#include "game/framework/singletons/SceneSingleton.h"

namespace Tessarn {

/// Places under which routines are recorded, so that all routines of one place stop together.
enum class RoutinePlace : std::int32_t { Undefined = 0 };

/// The one shared scene object on which plain objects (services, models) run frame-stepped work.
/// It makes itself when missing and survives scene loads; a deactivated host is switched on again
/// by the next routine started on it.
class RoutineHelper : public SceneSingleton<RoutineHelper> {
    using Base = SceneSingleton<RoutineHelper>;
    ENGINE_CLASS(RoutineHelper, Base)
public:
    static void Describe(engine::ClassBuilder<RoutineHelper>&) {}

    /// Starts `routine` on the host (its first step runs at once) and records it under `place`.
    static engine::RoutineHandle Routine(engine::Routine routine, RoutinePlace place = RoutinePlace::Undefined);
    /// Calls `action` once after `delay` seconds of scaled time (a time scale of 0 holds the wait).
    static engine::RoutineHandle After(float delay, engine::Delegate<void()> action,
                                       RoutinePlace place = RoutinePlace::Undefined);
    /// Calls `action` once on the next frame.
    static engine::RoutineHandle NextUpdate(engine::Delegate<void()> action, RoutinePlace place = RoutinePlace::Undefined);
    /// Calls `action` once after the next fixed step.
    static engine::RoutineHandle NextFixedUpdate(engine::Delegate<void()> action,
                                                 RoutinePlace place = RoutinePlace::Undefined);
    /// Stops the routine; a handle that ended, is empty or was never recorded is harmless.
    static void Stop(const engine::RoutineHandle& handle);
    static void StopAllRoutinesByPlace(RoutinePlace place);

    /// Handles recorded under `place` (ended ones are dropped when the next routine starts).
    static const std::vector<engine::RoutineHandle>& Recorded(RoutinePlace place);
};

/// Delayed and next-frame actions on a scene object of the caller's choosing: they end with it, so
/// deactivating or destroying `host` before the wait ends means the action never runs.
struct RoutineExtensions {
    /// An empty handle, and nothing started, when `host` is missing or not active and enabled.
    static engine::RoutineHandle After(engine::Component* host, float delay, engine::Delegate<void()> action);
    static engine::RoutineHandle NextUpdate(engine::Component* host, engine::Delegate<void()> action);
    static engine::RoutineHandle NextFixedUpdate(engine::Component* host, engine::Delegate<void()> action);
};

}  // namespace Tessarn
