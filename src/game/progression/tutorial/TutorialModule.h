#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/routine/Routine.h"
#include "game/progression/tutorial/TutorialModuleData.h"

namespace Tessarn {

/// One step of a module at run time: its actions start together and the step ends with the last
/// completion. Each run has its own token, so a completion left over from an earlier run (an old
/// timer, a listener a stop could not remove) never ends the current one.
class TutorialModuleStep : public engine::Lifetime {
public:
    /// True while a step that is due must wait (the new-offers window is in front).
    using HoldTest = std::function<bool()>;

    TutorialModuleStep(const TutorialModuleStepData& data, HoldTest isHeld);

    /// Starts the step; `onComplete` runs once when its last action completes, at once when the
    /// step has no action. While the hold test is true the start waits, testing once a frame.
    void Execute(std::function<void()> onComplete);
    /// Ends the run without reporting it: the completion is forgotten, then every action still in
    /// progress is told to finish at once.
    void Stop();

    std::size_t ActionsCount() const { return _actions.size(); }
    std::size_t InProgressCount() const { return _inProgress.size(); }

private:
    void RunActions(std::uint64_t run);
    void OnActionCompleted(std::uint64_t run, const ITutorialAction* action);
    void Complete();
    engine::Routine WaitForRelease(std::uint64_t run);

    std::vector<std::unique_ptr<ITutorialAction>> _actions;
    std::vector<ITutorialAction*> _inProgress;
    std::function<void()> _onComplete;
    HoldTest _isHeld;
    std::uint64_t _run = 0;
    engine::RoutineHandle _wait;
};

/// A module at run time: its steps one after another. Steps that end inside their own start are
/// taken in a loop, so a run of instant steps never deepens the stack.
class TutorialModule : public engine::Lifetime {
public:
    TutorialModule(const TutorialModuleData& data, TutorialModuleStep::HoldTest isHeld);

    const TutorialModuleData& Data() const { return _data; }
    const std::string& Id() const { return _data.Id; }

    /// Runs from step 0; `onComplete` once after the last step (at once with no steps).
    void Execute(std::function<void()> onComplete);
    /// Stops the current step; the module reports nothing more of this run.
    void Stop();
    bool IsRunning() const { return static_cast<bool>(_onComplete); }
    std::int32_t CurrentStep() const { return _currentStep; }
    std::size_t StepsCount() const { return _steps.size(); }

    /// Raised with the index when a step starts.
    std::function<void(std::int32_t)> OnStep;
    /// Raised with the index when a step has completed.
    std::function<void(std::int32_t)> OnStepCompleted;

private:
    void StartSteps(std::int32_t first);
    void StepCompleted(std::uint64_t run, std::int32_t index);

    const TutorialModuleData& _data;
    std::vector<std::unique_ptr<TutorialModuleStep>> _steps;
    std::int32_t _currentStep = -1;
    std::function<void()> _onComplete;
    std::uint64_t _run = 0;
    // The loop over steps: set while it runs, and the step it is to start next (-1 for none).
    bool _inLoop = false;
    std::int32_t _nextStep = -1;
};

}  // namespace Tessarn
