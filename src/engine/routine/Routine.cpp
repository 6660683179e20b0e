/*
 * Moves coroutine frames between owners and turns each co_await into a wait recorded on the
 * routine's entry. Every Suspend here calls the scheduler's Suspend first, because that call
 * clears the previous predicate and awaited routine. The deadline, predicate or target is written
 * afterwards and would be lost in the reverse order for the last two.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    auto entry = _entry.lock();
    return entry && !entry->Done;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    // A routine made but never started owns its frame.
    if (_handle) _handle.destroy();
}

// The child's first step runs inside Start, so a child that finishes there yields a handle that is
// no longer running, and the parent continues without suspending. Without a host the child is
// destroyed unstarted and the empty handle ends the wait.
WaitForRoutine Routine::promise_type::await_transform(Routine child) {
    RoutineEntry& self = *Entry;
    Component* host = self.Host.TryGet();
    if (!host) return WaitForRoutine{};
    return WaitForRoutine{self.Scheduler->Start(*host, std::move(child))};
}

void WaitForRoutine::Suspend(RoutineEntry& entry) {
    entry.Scheduler->Suspend(entry, RoutineWait::Routine);
    entry.Awaited = Target.Entry();
}

void NextFrame::Suspend(RoutineEntry& entry) { entry.Scheduler->Suspend(entry, RoutineWait::Frame); }

void Seconds::Suspend(RoutineEntry& entry) {
    entry.Scheduler->Suspend(entry, RoutineWait::Seconds);
    entry.WaitUntilTime = entry.Scheduler->ScaledNow() + static_cast<double>(Duration);
}

void RealSeconds::Suspend(RoutineEntry& entry) {
    entry.Scheduler->Suspend(entry, RoutineWait::RealSeconds);
    entry.WaitUntilTime = entry.Scheduler->RealNow() + static_cast<double>(Duration);
}

void EndOfFrame::Suspend(RoutineEntry& entry) { entry.Scheduler->Suspend(entry, RoutineWait::EndOfFrame); }

void NextFixedStep::Suspend(RoutineEntry& entry) { entry.Scheduler->Suspend(entry, RoutineWait::FixedStep); }

void WaitUntil::Suspend(RoutineEntry& entry) {
    entry.Scheduler->Suspend(entry, RoutineWait::Until);
    entry.Predicate = &Predicate;
}

}  // namespace engine
