#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;
struct RoutineEntry;
class RoutineScheduler;

/// Names one started routine. Empty or stale handles are harmless: waiting on one ends at once and
/// stopping one does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineEntry> entry) : _entry(std::move(entry)) {}

    /// True from the start until the routine ends, is stopped or its host goes away.
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle& other) const {
        return !_entry.owner_before(other._entry) && !other._entry.owner_before(_entry);
    }

    const std::weak_ptr<RoutineEntry>& Entry() const { return _entry; }

private:
    std::weak_ptr<RoutineEntry> _entry;
};

/// Waits for the end of another routine: `co_await WaitFor(handle)` or `co_await handle`.
struct WaitForRoutine {
    RoutineHandle Target;
    bool await_ready() const noexcept { return !Target.IsRunning(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self) {
        Suspend(*self.promise().Entry);
    }
    void Suspend(RoutineEntry& entry);
    void await_resume() const noexcept {}
};

/// A frame-stepped routine: a named function returning Routine, with its parameters by value (a
/// routine outlives the call that made it, so references and captured lambdas would dangle). It
/// runs on a host component through StartRoutine and ends with the host.
class Routine {
public:
    struct promise_type {
        RoutineEntry* Entry = nullptr;  // set when the routine is started
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { Failure = std::current_exception(); }

        template <class Awaitable>
        Awaitable&& await_transform(Awaitable&& awaitable) noexcept {
            return static_cast<Awaitable&&>(awaitable);
        }
        /// A child routine runs on the same host; the parent waits for its end.
        WaitForRoutine await_transform(Routine child);
        WaitForRoutine await_transform(const RoutineHandle& other) { return WaitForRoutine{other}; }
        WaitForRoutine await_transform(RoutineHandle& other) { return WaitForRoutine{other}; }
        WaitForRoutine await_transform(RoutineHandle&& other) { return WaitForRoutine{other}; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsEmpty() const { return !_handle; }
    /// Hands the coroutine frame to the scheduler.
    Handle Release() {
        Handle h = _handle;
        _handle = nullptr;
        return h;
    }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle = nullptr;
};

/// The shape every wait shares: it always suspends and records itself on the routine's entry.
template <class Wait>
struct RoutineWaitBase {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self) {
        static_cast<Wait*>(this)->Suspend(*self.promise().Entry);
    }
    void await_resume() const noexcept {}
};

/// The waits a routine can `co_await`. Frames and seconds resume in FramePhase::Update of a later
/// frame; the fixed step in FramePhase::FixedUpdate, after the components' fixed updates of the
/// next fixed step; the end of the frame in FramePhase::EndOfFrame of this frame.
struct NextFrame : RoutineWaitBase<NextFrame> {
    void Suspend(RoutineEntry& entry);
};

/// Seconds of scaled time: a time scale of 0 holds the wait.
struct Seconds : RoutineWaitBase<Seconds> {
    explicit Seconds(float seconds) : Duration(seconds) {}
    float Duration;
    void Suspend(RoutineEntry& entry);
};

/// Seconds of real time, regardless of the time scale.
struct RealSeconds : RoutineWaitBase<RealSeconds> {
    explicit RealSeconds(float seconds) : Duration(seconds) {}
    float Duration;
    void Suspend(RoutineEntry& entry);
};

struct EndOfFrame : RoutineWaitBase<EndOfFrame> {
    void Suspend(RoutineEntry& entry);
};

struct NextFixedStep : RoutineWaitBase<NextFixedStep> {
    void Suspend(RoutineEntry& entry);
};

/// Resumes in the first frame's Update phase where the predicate holds; checked once a frame. The
/// predicate lives in the routine's frame, so it may capture the routine's own locals.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : Predicate(std::move(predicate)) {}
    std::function<bool()> Predicate;
    bool await_ready() const { return Predicate && Predicate(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self) {
        Suspend(*self.promise().Entry);
    }
    void Suspend(RoutineEntry& entry);
    void await_resume() const noexcept {}
};

inline WaitForRoutine WaitFor(const RoutineHandle& handle) { return WaitForRoutine{handle}; }

/// Starts a routine on any component. Its first step runs at once. A host that is not active and
/// enabled starts nothing (a warning, and an empty handle), like a host being disabled stops them.
RoutineHandle StartRoutine(Component& host, Routine routine);
/// Stops a routine; from inside itself it ends when its current step returns.
void StopRoutine(const RoutineHandle& handle);
void StopAllRoutines(const Component& host);

}  // namespace engine
