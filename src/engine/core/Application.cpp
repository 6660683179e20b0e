/*
 * Keeps the current application and drives its frames. RunFrame advances the clock first, then
 * alternates the scenes' own updates with the steps added to each phase, and collects destroyed
 * objects near the end. Applications nest: each remembers the one it replaced and puts it back
 * when destroyed, so they must be destroyed in the reverse order of their creation.
 */
#include "engine/core/Application.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "platform/Platform.h"

namespace engine {
namespace {
Application* gCurrent = nullptr;
constexpr int kPhaseCount = static_cast<int>(FramePhase::Render) + 1;
// A long stall must not run hundreds of fixed steps at once.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Application::Application(platform::Platform& platform)
    : _platform(platform), _scenes(nullptr), _phases(kPhaseCount), _previous(gCurrent) {
    // Set before the scene manager is built, so Current() already answers during its construction.
    gCurrent = this;
    _scenes = std::make_unique<SceneManager>();
}

Application::~Application() {
    // Scenes go first, while the installed objects and Current() are still there for their
    // teardown.
    _scenes->UnloadAll();
    _scenes.reset();
    while (!_objects.empty()) _objects.pop_back();  // last installed goes first
    gCurrent = _previous;
}

Application& Application::Current() {
    if (!gCurrent) ThrowDeadReference(typeid(Application), true);
    return *gCurrent;
}

bool Application::Exists() { return gCurrent != nullptr; }

void Application::AddFrameStep(FramePhase phase, Delegate<void()> step) {
    _phases[static_cast<int>(phase)].Add(std::move(step));
}

void Application::RunPhase(FramePhase phase) {
    Guarded("Frame", "a frame step failed", [&] { _phases[static_cast<int>(phase)].Invoke(); });
}

void Application::RunFrame(double realSeconds, bool draw) {
    // A negative time counts as 0 and a stall as MaxDeltaTime, so the clock can fall behind real
    // time.
    float unscaled = static_cast<float>(std::clamp(realSeconds, 0.0, static_cast<double>(_time.MaxDeltaTime)));
    _time.UnscaledDeltaTime = unscaled;
    _time.DeltaTime = unscaled * std::max(0.0f, _time.TimeScale);
    _time.UnscaledSinceStart += unscaled;
    _time.SinceStart += _time.DeltaTime;
    ++_time.FrameCount;

    if (_platform.MainThread) _platform.MainThread->RunPending();
    RunPhase(FramePhase::Input);

    _fixedAccumulator += _time.DeltaTime;
    int steps = 0;
    // With a fixed step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over to the
    // next frame. The second test keeps a step of zero from looping forever.
    while (_fixedAccumulator >= _time.FixedDeltaTime && _time.FixedDeltaTime > 0) {
        _fixedAccumulator -= _time.FixedDeltaTime;
        if (++steps > kMaxFixedStepsPerFrame) {
            // A ninth step in one frame drops the whole backlog, so the next frames don't have to
            // catch up.
            _fixedAccumulator = 0;
            break;
        }
        _scenes->ForEach([&](Scene& s) { s.RunFixedUpdate(_time.FixedDeltaTime); });
        RunPhase(FramePhase::FixedUpdate);
    }

    _scenes->ForEach([&](Scene& s) { s.RunUpdate(_time.DeltaTime); });
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::Animate);
    _scenes->ForEach([&](Scene& s) { s.RunLateUpdate(_time.DeltaTime); });
    RunPhase(FramePhase::LateUpdate);
    if (draw) RunPhase(FramePhase::Render);
    RunPhase(FramePhase::EndOfFrame);
    _scenes->CollectDestroyed();
    Guarded("Frame", "a frame end listener failed", [&] { FrameEnded.Invoke(); });
}

void Application::NotifyFocus(bool focused) {
    _scenes->ForEach([&](Scene& s) { s.RunFocus(focused); });
}

void Application::NotifyPause(bool paused) {
    _scenes->ForEach([&](Scene& s) { s.RunPause(paused); });
}

void Application::NotifyQuit() {
    _scenes->ForEach([&](Scene& s) { s.RunQuit(); });
}

}  // namespace engine
