#include "game/progression/tutorial/TutorialModule.h"

#include <algorithm>

#include "game/framework/routines/RoutineHelper.h"
#include "game/progression/tutorial/TutorialActionsFactory.h"

namespace Tessarn {

namespace {

// Tokens are unique across every step and module, so a token never comes back to life.
std::uint64_t NextRunToken() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

TutorialModuleStep::TutorialModuleStep(const TutorialModuleStepData& data, HoldTest isHeld) : _isHeld(std::move(isHeld)) {
    for (const auto& record : data.Actions)
        if (auto action = TutorialActionsFactory::CreateTutorialAction(record.get())) _actions.push_back(std::move(action));
}

void TutorialModuleStep::Execute(std::function<void()> onComplete) {
    RoutineHelper::Stop(_wait);
    _run = NextRunToken();
    _onComplete = std::move(onComplete);
    // A run starts clean: an action that an earlier stop could not finish is not listed any more.
    _inProgress.clear();
    if (_isHeld && _isHeld()) {
        _wait = RoutineHelper::Routine(WaitForRelease(_run));
        return;
    }
    RunActions(_run);
}

engine::Routine TutorialModuleStep::WaitForRelease(std::uint64_t run) {
    co_await engine::WaitUntil([this] { return !_isHeld || !_isHeld(); });
    if (run == _run) RunActions(run);
}

void TutorialModuleStep::RunActions(std::uint64_t run) {
    if (_actions.empty()) return Complete();
    for (const auto& action : _actions) _inProgress.push_back(action.get());
    // Walks a copy: an instant action completes, and so edits the list, inside its Execute.
    const std::vector<ITutorialAction*> started = _inProgress;
    for (ITutorialAction* action : started) {
        if (run != _run) return;  // the step was stopped or ended by an earlier action
        action->Execute(engine::Delegate<void()>::Unowned(
            [token = LifeToken(), this, run, action] {
                if (!token.expired()) OnActionCompleted(run, action);
            }));
    }
}

void TutorialModuleStep::OnActionCompleted(std::uint64_t run, const ITutorialAction* action) {
    if (run != _run || !_onComplete) return;
    auto found = std::find(_inProgress.begin(), _inProgress.end(), action);
    if (found == _inProgress.end()) return;
    _inProgress.erase(found);
    if (_inProgress.empty()) Complete();
}

void TutorialModuleStep::Complete() {
    auto onComplete = std::move(_onComplete);
    _onComplete = nullptr;
    _run = NextRunToken();
    if (onComplete) onComplete();
}

void TutorialModuleStep::Stop() {
    RoutineHelper::Stop(_wait);
    _onComplete = nullptr;
    _run = NextRunToken();
    const std::vector<ITutorialAction*> left = _inProgress;
    _inProgress.clear();
    // Only lets go: a pointer's control is not pressed, a building not selected.
    for (ITutorialAction* action : left) action->Cancel();
}

TutorialModule::TutorialModule(const TutorialModuleData& data, TutorialModuleStep::HoldTest isHeld) : _data(data) {
    for (const auto& step : data.Steps) _steps.push_back(std::make_unique<TutorialModuleStep>(step, isHeld));
}

void TutorialModule::Execute(std::function<void()> onComplete) {
    _run = NextRunToken();
    _currentStep = -1;
    if (_steps.empty()) {
        if (onComplete) onComplete();
        return;
    }
    _onComplete = std::move(onComplete);
    StartSteps(0);
}

void TutorialModule::StartSteps(std::int32_t first) {
    _nextStep = first;
    if (_inLoop) return;  // the loop below is already running and takes it
    _inLoop = true;
    // A completion inside the loop may end the module, or start it again: each turn reads the
    // run that is current then.
    while (_nextStep >= 0) {
        const std::uint64_t run = _run;
        const std::int32_t index = _nextStep;
        _nextStep = -1;
        _currentStep = index;
        if (OnStep) OnStep(index);
        if (run != _run) continue;
        _steps[static_cast<std::size_t>(index)]->Execute([this, run, index] { StepCompleted(run, index); });
    }
    _inLoop = false;
}

void TutorialModule::StepCompleted(std::uint64_t run, std::int32_t index) {
    if (run != _run || index != _currentStep) return;
    if (OnStepCompleted) OnStepCompleted(index);
    if (run != _run) return;
    if (index + 1 < static_cast<std::int32_t>(_steps.size())) return StartSteps(index + 1);
    auto onComplete = std::move(_onComplete);
    _onComplete = nullptr;
    _run = NextRunToken();
    if (onComplete) onComplete();
}

void TutorialModule::Stop() {
    _run = NextRunToken();
    _onComplete = nullptr;
    _nextStep = -1;
    if (_currentStep >= 0 && _currentStep < static_cast<std::int32_t>(_steps.size()))
        _steps[static_cast<std::size_t>(_currentStep)]->Stop();
}

}  // namespace Tessarn
