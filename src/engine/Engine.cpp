/*
 * Builds the engine on a device and drives its input and frames. InstallModules puts the modules
 * into the application in a fixed order and keeps plain pointers to the three that later methods
 * use. PumpInput scales and dispatches the waiting events; Frame runs the application's phases and
 * presents the result. Both begin with FollowDrawableSize, so that pointer positions and the
 * interface's layout rest on the same window measurement.
 */
#include "engine/Engine.h"

#include <stdexcept>
#include <type_traits>
#include <variant>

#include "engine/animation/AnimationClasses.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/Color.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/UiRenderer.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineClasses.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/SceneRenderer.h"
#include "engine/tween/TweenClasses.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiDrawListRenderer.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"
#include "platform/Platform.h"

namespace engine {

// The application is built in the initialiser list because InstallModules needs it. An exception
// from there leaves the constructor, so no half-built engine reaches the caller.
Engine::Engine(platform::Platform& device, const EngineOptions& options)
    : _device(device), _app(std::make_unique<Application>(device)) {
    InstallModules(options);
}

Engine::~Engine() = default;

void Engine::InstallModules(const EngineOptions& options) {
    // Resources come first because the palette is loaded through them.
    Resources& resources = InstallResources(*_app);
    // A bad entry is logged and left out; without any colour nothing could be drawn as designed.
    if (!LoadPalette(resources) && Palette::Count() == 0)
        throw std::runtime_error("assets/Palette.json gave no colours; the game can't start without its palette");
    InstallTemplates(*_app);

    // Installed now rather than on first use, so that their frame steps keep one order.
    RoutineScheduler::Of(*_app);
    TweenManager::Of(*_app);
    AnimatorSystem::Of(*_app);
    RegisterRoutineClasses(_app->Classes());
    RegisterTweenClasses(_app->Classes());
    RegisterAnimationClasses(_app->Classes());
    Physics::Install(*_app);
    // Must run before the interface is set up: it sets _renderer, and the test below uses that to
    // decide whether the interface gets a renderer and a Render step.
    InstallGraphics(options);

    // The interface draws after the world, so its module comes after the scene renderer's steps.
    RegisterUiClasses(_app->Classes());
    _ui = &_app->Install(std::make_unique<UiSystem>(*_app));
    if (_renderer) {
        _uiRenderer = &_app->Install(std::make_unique<UiRenderer>(*_renderer));
        _app->AddFrameStep(FramePhase::Render, Bind<&Engine::DrawInterface>(this));
    }

    _app->Install(std::make_unique<Audio>());
    _app->AddFrameStep(FramePhase::LateUpdate, Bind<&Engine::UpdateAudio>(this));

    RegisterSceneTemplates(*_app);
}

void Engine::InstallGraphics(const EngineOptions& options) {
    // Without a window the scene classes are still registered, but _renderer stays null and
    // Graphics() reports that to callers.
    if (!_device.Screen) {
        SceneRenderer::RegisterClasses(*_app);
        return;
    }
    _renderer = &_app->Install(std::make_unique<Renderer>(*_device.Screen, options.Render));
    SceneRenderer::Install(*_app, *_renderer);
}

// Uses the unscaled time, so slowing the game's clock does not slow the audio update.
void Engine::UpdateAudio() { _app->Get<Audio>().Update(_app->Clock().UnscaledDeltaTime); }

bool Engine::PumpInput() {
    FollowDrawableSize();
    // Cleared before the early return, so a device without an event source reports no input.
    _inputArrived = false;
    if (!_device.Events) return !_app->QuitRequested();
    platform::InputEvent event;
    // Drains the whole queue, even past a quit event; the quit shows in the return value
    // afterwards.
    while (_device.Events->Poll(event)) {
        _inputArrived = true;
        ToDrawablePixels(event);
        Dispatch(event);
    }
    return !_app->QuitRequested();
}

void Engine::FollowDrawableSize() {
    if (!_device.Screen) return;
    platform::Size window = _device.Screen->GetSize(), drawable = _device.Screen->GetDrawableSize();
    // A 540x960 window with a 1080x1920 drawable gives a scale of 2 by 2, so a press at x 100
    // reaches the interface at 200. A window of zero size keeps the scale at 1, which avoids a
    // division by zero.
    glm::vec2 scale{1.0f, 1.0f};
    // A high-density display: the interface is laid out and hit in real pixels, so it stays sharp.
    if (window.Width > 0 && window.Height > 0 && (window.Width != drawable.Width || window.Height != drawable.Height))
        scale = {static_cast<float>(drawable.Width) / window.Width, static_cast<float>(drawable.Height) / window.Height};
    // Without a difference the interface follows the window, safe area included.
    glm::vec2 screen = scale == glm::vec2(1.0f, 1.0f) ? glm::vec2(0.0f) : glm::vec2(drawable.Width, drawable.Height);
    // This runs at least once a frame, so the interface is refreshed only when one of the two
    // values changed.
    if (scale == _pointerScale && screen == _uiScreen) return;
    _pointerScale = scale;
    _uiScreen = screen;
    _ui->SetScreen(screen);
    _ui->Refresh();
}

void Engine::ToDrawablePixels(platform::InputEvent& event) const {
    std::visit(
        [&](auto& e) {
            // Chosen at compile time for each event type: those without a position, such as typed
            // text, pass through unchanged.
            if constexpr (requires { e.X; e.Y; }) {
                e.X *= _pointerScale.x;
                e.Y *= _pointerScale.y;
            }
        },
        event);
}

void Engine::Dispatch(const platform::InputEvent& event) {
    if (const auto* focus = std::get_if<platform::FocusChanged>(&event)) return _app->NotifyFocus(focus->Focused);
    if (const auto* pause = std::get_if<platform::PauseChanged>(&event)) return _app->NotifyPause(pause->Paused);
    // Listeners are told before the quit request is set. Like focus and pause, this event is not
    // offered to the interface or the world.
    if (std::holds_alternative<platform::QuitRequested>(event)) {
        _app->NotifyQuit();
        _app->RequestQuit();
        return;
    }
    // Starts as false, so if the guarded call ends without assigning it, the event goes on to the
    // world.
    bool taken = false;
    Guarded("Input", "interface input failed", [&] { taken = DispatchToInterface(event); });
    if (!taken) WorldInput.Invoke(event);
}

/// Whether the interface took the event. A pointer pressed on the interface stays with it until
/// released; one pressed on the world goes to the world.
bool Engine::DispatchToInterface(const platform::InputEvent& event) {
    UiInput& input = _ui->Input();
    return std::visit(
        [&](const auto& e) -> bool {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, platform::PointerDown>) {
                return input.PointerDown(e.Id, e.X, e.Y);
            } else if constexpr (std::is_same_v<E, platform::PointerMove>) {
                return input.PointerMove(e.Id, e.X, e.Y);
            } else if constexpr (std::is_same_v<E, platform::PointerUp>) {
                return input.PointerUp(e.Id, e.X, e.Y);
            } else if constexpr (std::is_same_v<E, platform::Pinch>) {
                return input.Pinch(e.X, e.Y, e.Amount);
            } else if constexpr (std::is_same_v<E, platform::TextInput>) {
                return input.Text(e.Utf8);
            } else if constexpr (std::is_same_v<E, platform::KeyDown>) {
                // The result matters here too: a back press the interface declines goes to
                // WorldInput.
                if (e.Code == platform::Key::Back) return input.BackPressed();
                return input.Key(static_cast<int>(e.Code));
            } else {
                return false;
            }
        },
        event);
}

// Needs both the interface renderer and the screen, which holds because the step is added only
// when there is a renderer.
void Engine::DrawInterface() {
    const UiDrawList& list = _ui->BuildDrawList();
    DrawUiList(*_uiRenderer, list, _device.Screen->GetDrawableSize());
}

void Engine::Frame(double realSeconds, bool draw) {
    FollowDrawableSize();
    _app->RunFrame(realSeconds, draw);
    // A frame that isn't drawn still runs the application's step but leaves the window's last
    // picture in place.
    if (!draw || !_device.Screen) return;
    if (_renderer) _renderer->CopyToWindow();
    _device.Screen->Present();
}

}  // namespace engine
