#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Application;

/// What a suspended routine waits for.
enum class RoutineWait : std::uint8_t { None, Frame, Seconds, RealSeconds, Until, EndOfFrame, FixedStep, Routine };

/// The scheduler's record of one started routine.
struct RoutineEntry {
    RoutineScheduler* Scheduler = nullptr;
    Routine::Handle Frame;
    Ref<Component> Host;
    const Component* HostId = nullptr;
    RoutineWait Wait = RoutineWait::None;
    std::uint64_t WaitPass = 0;     // the frame, or the pass of its phase, in which the wait began
    double WaitUntilTime = 0;       // for Seconds and RealSeconds
    const std::function<bool()>* Predicate = nullptr;
    std::weak_ptr<RoutineEntry> Awaited;
    bool Running = false;           // inside a resume right now
    bool StopRequested = false;
    bool Done = false;
};

/// Resumes routines in the frame phases of the application: waits for frames and seconds in
/// Update, the fixed step in FixedUpdate, the end of the frame in EndOfFrame. A routine whose host
/// was destroyed or disabled is dropped before it would resume; its frame is destroyed, never
/// while it runs. A routine that throws is logged with its host's path and ends alone.
class RoutineScheduler : public Lifetime {
public:
    explicit RoutineScheduler(Application& app);
    ~RoutineScheduler() override;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// The application's scheduler, installed on first use.
    static RoutineScheduler& Of(Application& app);

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& host);
    /// Routines started and not yet ended.
    std::size_t Count() const;

    // Called by the waits.
    void Suspend(RoutineEntry& entry, RoutineWait wait);
    double ScaledNow() const;
    double RealNow() const;

private:
    void RunPhase(RoutineWait first, RoutineWait last);
    void OnFixedUpdate();
    void OnUpdate();
    void OnEndOfFrame();
    bool IsDue(const RoutineEntry& entry) const;
    void Resume(RoutineEntry& entry);
    void Finish(RoutineEntry& entry);
    void WakeWaitersOf(const RoutineEntry& finished);
    void Compact();

    Application& _app;
    std::vector<std::shared_ptr<RoutineEntry>> _entries;
    std::uint64_t _updatePasses = 0;  // the frame whose Update pass runs
    std::uint64_t _fixedPasses = 0, _endPasses = 0;
    int _depth = 0;
    bool _needsCompaction = false;
};

}  // namespace engine
