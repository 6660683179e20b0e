/*
 * Keeps the list of started routines and resumes each one when its wait falls due in the fixed,
 * update or end-of-frame pass. Start runs the first step at once; a step then either suspends,
 * leaving its wait and the current pass number on the entry, or ends in Finish, which destroys the
 * frame and resumes the routines waiting on it. Steps may start or stop other routines, so
 * finished entries stay in the list until _depth is back at zero. Loops go by index and hold a
 * shared copy of the entry, because the vector can grow under them.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// Seconds accumulate frame by frame in floats; a wait of exactly n frames must not slip by one.
constexpr double kTimeTolerance = 1e-6;

std::string HostPath(const RoutineEntry& entry) {
    const Component* host = entry.Host.TryGet();
    if (!host) return "a destroyed host";
    return host->GetClass().Name + " on " + host->Owner().Path();
}
}  // namespace

RoutineScheduler::RoutineScheduler(Application& app) : _app(app) {
    app.AddFrameStep(FramePhase::FixedUpdate, Bind<&RoutineScheduler::OnFixedUpdate>(this));
    app.AddFrameStep(FramePhase::Update, Bind<&RoutineScheduler::OnUpdate>(this));
    app.AddFrameStep(FramePhase::EndOfFrame, Bind<&RoutineScheduler::OnEndOfFrame>(this));
}

// Frames are destroyed directly instead of through Finish, so this loop resumes no waiting parent.
// The raised depth keeps a stop made by a local's destructor from compacting the list being
// walked.
RoutineScheduler::~RoutineScheduler() {
    ++_depth;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        auto entry = _entries[i];
        if (entry->Done) continue;
        entry->Done = true;
        if (entry->Frame) std::exchange(entry->Frame, nullptr).destroy();
    }
}

RoutineScheduler& RoutineScheduler::Of(Application& app) {
    if (auto* scheduler = app.Find<RoutineScheduler>()) return *scheduler;
    return app.Install(std::make_unique<RoutineScheduler>(app));
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (routine.IsEmpty()) return {};
    if (!host.IsActiveAndEnabled()) {
        Log::Warning("[Routine] A routine was not started: {} on {} is not active and enabled", host.GetClass().Name,
                     host.IsDestroyed() ? std::string("a destroyed object") : host.Owner().Path());
        return {};
    }
    auto entry = std::make_shared<RoutineEntry>();
    entry->Scheduler = this;
    entry->Frame = routine.Release();
    // Must precede the first resume: a wait's await_suspend reaches the entry through this
    // pointer.
    entry->Frame.promise().Entry = entry.get();
    entry->Host = Ref<Component>(&host);
    entry->HostId = &host;
    _entries.push_back(entry);
    RoutineHandle handle{std::weak_ptr<RoutineEntry>(entry)};
    // The entry is already listed, so the first step can itself start or stop routines. If that
    // step ends the routine, the returned handle reads as not running.
    Resume(*entry);
    if (_depth == 0) Compact();
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto entry = handle.Entry().lock();
    if (!entry || entry->Done || entry->Scheduler != this) return;
    // A frame cannot be destroyed while it executes, so a running routine is only flagged, and
    // Resume finishes it once the step returns.
    if (entry->Running) {
        entry->StopRequested = true;
    } else {
        Finish(*entry);
    }
    if (_depth == 0) Compact();
}

// The size is read again each round, so routines that a destroyed local starts on this host are
// stopped too. Finish raises the depth itself, which keeps nested stops from compacting the list
// here.
void RoutineScheduler::StopAll(const Component& host) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        auto entry = _entries[i];
        if (entry->Done || entry->HostId != &host) continue;
        if (entry->Running)
            entry->StopRequested = true;
        else
            Finish(*entry);
    }
    if (_depth == 0) Compact();
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return !e->Done; }));
}

void RoutineScheduler::Suspend(RoutineEntry& entry, RoutineWait wait) {
    entry.Wait = wait;
    entry.Predicate = nullptr;
    entry.Awaited.reset();
    // The pass number keeps a wait from ending in the pass that began it. A NextFrame begun in
    // frame 7 stores 7: the update pass of frame 7 tests 7 < 7 and skips it, that of frame 8
    // resumes it. An EndOfFrame begun during Update with _endPasses at 5 is due when the coming
    // pass raises it to 6.
    switch (wait) {
        case RoutineWait::FixedStep: entry.WaitPass = _fixedPasses; break;
        case RoutineWait::EndOfFrame: entry.WaitPass = _endPasses; break;
        // By frame number: a routine started by a component's Update runs its next step in the
        // next frame, though the scheduler's pass of this frame is still to come.
        default: entry.WaitPass = static_cast<std::uint64_t>(_app.Clock().FrameCount); break;
    }
}

double RoutineScheduler::ScaledNow() const { return _app.Clock().SinceStart; }
double RoutineScheduler::RealNow() const { return _app.Clock().UnscaledSinceStart; }

void RoutineScheduler::OnFixedUpdate() {
    // Counted before the pass, so waits begun since the last one are due now, while those begun
    // during this pass store the new number and are held for the next.
    ++_fixedPasses;
    RunPhase(RoutineWait::FixedStep, RoutineWait::FixedStep);
}

void RoutineScheduler::OnUpdate() {
    _updatePasses = static_cast<std::uint64_t>(_app.Clock().FrameCount);
    // The range relies on the enum order: Frame, Seconds, RealSeconds and Until must stay
    // adjacent.
    RunPhase(RoutineWait::Frame, RoutineWait::Until);
}

void RoutineScheduler::OnEndOfFrame() {
    ++_endPasses;
    RunPhase(RoutineWait::EndOfFrame, RoutineWait::EndOfFrame);
}

void RoutineScheduler::RunPhase(RoutineWait first, RoutineWait last) {
    ++_depth;
    // Routines started during the pass wait for a later one: their waits record this pass.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto entry = _entries[i];
        if (entry->Done || entry->Running) continue;
        const Component* host = entry->Host.TryGet();
        // Checked before anything is resumed, and for every kind of wait, so a routine with a lost
        // or disabled host ends even if its wait is not due.
        if (!host || !host->IsActiveAndEnabled()) {
            Finish(*entry);
            continue;
        }
        bool inPhase = entry->Wait >= first && entry->Wait <= last;
        // A wait on a routine that vanished without a notice resumes with the frame waits.
        bool orphaned = entry->Wait == RoutineWait::Routine && first == RoutineWait::Frame;
        if (orphaned) {
            auto awaited = entry->Awaited.lock();
            orphaned = !awaited || awaited->Done;
        }
        if ((inPhase && IsDue(*entry)) || orphaned) Resume(*entry);
    }
    --_depth;
    if (_depth == 0) Compact();
}

bool RoutineScheduler::IsDue(const RoutineEntry& entry) const {
    switch (entry.Wait) {
        case RoutineWait::Frame: return entry.WaitPass < _updatePasses;
        case RoutineWait::Seconds:
            // With a deadline of 10.5 and a clock at 10.4999995, the tolerance gives 10.5000005
            // and the wait ends in this frame. Even a zero duration waits for a later frame
            // because of the pass test.
            return entry.WaitPass < _updatePasses && ScaledNow() + kTimeTolerance >= entry.WaitUntilTime;
        case RoutineWait::RealSeconds:
            return entry.WaitPass < _updatePasses && RealNow() + kTimeTolerance >= entry.WaitUntilTime;
        case RoutineWait::Until: return entry.WaitPass < _updatePasses;  // the predicate is asked in Resume
        case RoutineWait::FixedStep: return entry.WaitPass < _fixedPasses;
        case RoutineWait::EndOfFrame: return entry.WaitPass < _endPasses;
        // A wait on another routine has no pass of its own; WakeWaitersOf or the orphan test in
        // RunPhase ends it.
        default: return false;
    }
}

// Runs one step, and is the only place where a frame is resumed. Running stays set during the
// predicate and the step, so a nested resume returns at once and a nested stop only sets the flag.
void RoutineScheduler::Resume(RoutineEntry& entry) {
    if (entry.Done || entry.Running || !entry.Frame) return;
    ++_depth;
    entry.Running = true;
    bool proceed = true;
    // A false predicate leaves the wait and its pass number as they are, so it is asked again in
    // the next frame. One that throws ends the routine without another step.
    if (entry.Wait == RoutineWait::Until && entry.Predicate) {
        const bool asked = Guarded(
            "Routine", [&] { return "the wait condition of a routine of " + HostPath(entry) + " failed"; },
            [&] { proceed = (*entry.Predicate)(); });
        if (!asked) {
            entry.StopRequested = true;
            proceed = false;
        }
    }
    if (proceed) {
        // Cleared before the resume, since the step records its next wait during that call and a
        // later reset would erase it.
        entry.Wait = RoutineWait::None;
        entry.Frame.resume();
    }
    entry.Running = false;
    // The promise stored the exception when the step threw. Rethrowing it inside Guarded gets it
    // logged here, and as the coroutine is then at its final suspend point, done() holds and the
    // routine finishes below.
    if (auto failure = entry.Frame.promise().Failure) {
        entry.Frame.promise().Failure = nullptr;
        Guarded(
            "Routine", [&] { return "a routine of " + HostPath(entry) + " failed"; },
            [&] { std::rethrow_exception(failure); });
    }
    if (entry.Frame.done() || entry.StopRequested) Finish(entry);
    --_depth;
}

void RoutineScheduler::Finish(RoutineEntry& entry) {
    if (entry.Done) return;
    // Set before the frame goes, so a stop issued by a local's destructor finds the routine
    // already done and the frame is not destroyed twice.
    entry.Done = true;
    _needsCompaction = true;
    ++_depth;
    // Destroying the frame runs the destructors of its locals, which may start or stop routines.
    if (entry.Frame) std::exchange(entry.Frame, nullptr).destroy();
    // Comes after the destruction, so a parent continues only once the child's locals are gone.
    WakeWaitersOf(entry);
    --_depth;
}

// Waiters resume within this same call, not in a later pass. If A waits on B and B on C, the end
// of C resumes B, and should B end in that step, its own Finish resumes A.
void RoutineScheduler::WakeWaitersOf(const RoutineEntry& finished) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        auto entry = _entries[i];
        if (entry->Done || entry->Running || entry->Wait != RoutineWait::Routine) continue;
        if (entry->Awaited.lock().get() != &finished) continue;
        const Component* host = entry->Host.TryGet();
        if (!host || !host->IsActiveAndEnabled()) {
            Finish(*entry);
            continue;
        }
        Resume(*entry);
    }
}

void RoutineScheduler::Compact() {
    if (!_needsCompaction) return;
    _needsCompaction = false;
    // Drops the list's hold on the finished entries; handles keep only weak references and so go
    // stale.
    std::erase_if(_entries, [](const std::shared_ptr<RoutineEntry>& e) { return e->Done; });
}

RoutineHandle StartRoutine(Component& host, Routine routine) {
    return RoutineScheduler::Of(Application::Current()).Start(host, std::move(routine));
}

void StopRoutine(const RoutineHandle& handle) {
    auto entry = handle.Entry().lock();
    if (entry && entry->Scheduler) entry->Scheduler->Stop(handle);
}

// Uses Find instead of Of, so that stopping does not install a scheduler, and does nothing once no
// application exists.
void StopAllRoutines(const Component& host) {
    if (!Application::Exists()) return;
    if (auto* scheduler = Application::Current().Find<RoutineScheduler>()) scheduler->StopAll(host);
}

}  // namespace engine
