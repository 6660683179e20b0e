/*
 * Runs delayed, next-frame and routine work on one of two hosts. RoutineHelper wraps the action in
 * a WaitThenCall routine, starts it on the shared instance, which it creates when missing, and
 * records the handle in the list for its place. RoutineExtensions starts the same wait on the
 * caller's component and records nothing, so StopAllRoutinesByPlace does not reach it.
 */
#include "game/framework/routines/RoutineHelper.h"

#include <algorithm>
#include <array>

#include "engine/routine/RoutineScheduler.h"

namespace Tessarn {

namespace {

constexpr std::size_t kPlaceCount = 1;

std::array<std::vector<engine::RoutineHandle>, kPlaceCount>& Lookup() {
    static std::array<std::vector<engine::RoutineHandle>, kPlaceCount> lookup;
    return lookup;
}

std::vector<engine::RoutineHandle>& ListOf(RoutinePlace place) {
    auto index = static_cast<std::size_t>(place);
    // With kPlaceCount at 1, a place of 3 or of -1 (a huge number once unsigned) falls outside the
    // array and shares list 0 with Undefined.
    return Lookup()[index < kPlaceCount ? index : 0];
}

enum class WaitKind { Seconds, Frame, FixedStep };

engine::Routine WaitThenCall(WaitKind kind, float delay, engine::Delegate<void()> action) {
    switch (kind) {
        case WaitKind::Seconds: co_await engine::Seconds(delay); break;
        case WaitKind::Frame: co_await engine::NextFrame(); break;
        case WaitKind::FixedStep: co_await engine::NextFixedStep(); break;
    }
    // Checked after the wait, because the action's target may have gone while the routine was
    // suspended.
    if (action.IsAlive()) action();
}

engine::RoutineHandle StartOn(engine::Component* host, WaitKind kind, float delay, engine::Delegate<void()> action) {
    if (!host || host->IsDestroyed() || !host->IsActiveAndEnabled()) return {};
    return engine::StartRoutine(*host, WaitThenCall(kind, delay, std::move(action)));
}

}  // namespace

engine::RoutineHandle RoutineHelper::Routine(engine::Routine routine, RoutinePlace place) {
    RoutineHelper* host = Instance();
    if (!host) host = &CreateInstance(true);
    if (!host->Owner().ActiveInHierarchy()) host->Owner().SetActive(true);
    if (!host->Enabled()) host->SetEnabled(true);
    auto& list = ListOf(place);
    // Ended routines change nothing for Stop; dropping them here keeps the list short.
    std::erase_if(list, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    // The first step runs inside this call, before the handle is recorded: a routine it starts for
    // the same place is listed ahead of this one. The `list` reference stays valid because the
    // array is static.
    engine::RoutineHandle handle = engine::StartRoutine(*host, std::move(routine));
    list.push_back(handle);
    return handle;
}

engine::RoutineHandle RoutineHelper::After(float delay, engine::Delegate<void()> action, RoutinePlace place) {
    return Routine(WaitThenCall(WaitKind::Seconds, delay, std::move(action)), place);
}

engine::RoutineHandle RoutineHelper::NextUpdate(engine::Delegate<void()> action, RoutinePlace place) {
    return Routine(WaitThenCall(WaitKind::Frame, 0, std::move(action)), place);
}

engine::RoutineHandle RoutineHelper::NextFixedUpdate(engine::Delegate<void()> action, RoutinePlace place) {
    return Routine(WaitThenCall(WaitKind::FixedStep, 0, std::move(action)), place);
}

void RoutineHelper::Stop(const engine::RoutineHandle& handle) {
    if (!HasInstance() || handle.Entry().expired()) return;
    // The caller may pass an element of the Recorded list itself, so the stop comes before the
    // erase, which would shift another handle into that reference.
    engine::StopRoutine(handle);
    for (auto& list : Lookup()) {
        auto it = std::find(list.begin(), list.end(), handle);
        if (it == list.end()) continue;
        list.erase(it);
        return;
    }
}

void RoutineHelper::StopAllRoutinesByPlace(RoutinePlace place) {
    auto& list = ListOf(place);
    while (!list.empty()) {
        engine::RoutineHandle first = list.front();
        // The handle is copied and removed before the stop, and no iterator is held across it, so
        // code that runs during the stop may change the list.
        list.erase(list.begin());
        engine::StopRoutine(first);
    }
}

const std::vector<engine::RoutineHandle>& RoutineHelper::Recorded(RoutinePlace place) { return ListOf(place); }

engine::RoutineHandle RoutineExtensions::After(engine::Component* host, float delay, engine::Delegate<void()> action) {
    return StartOn(host, WaitKind::Seconds, delay, std::move(action));
}

engine::RoutineHandle RoutineExtensions::NextUpdate(engine::Component* host, engine::Delegate<void()> action) {
    return StartOn(host, WaitKind::Frame, 0, std::move(action));
}

engine::RoutineHandle RoutineExtensions::NextFixedUpdate(engine::Component* host, engine::Delegate<void()> action) {
    return StartOn(host, WaitKind::FixedStep, 0, std::move(action));
}

}  // namespace Tessarn
