#include "engine/Engine.h"

#include <variant>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/SceneManager.h"
#include "platform/Platform.h"

namespace engine {

Engine::Engine(platform::Platform& device) : _device(device), _app(std::make_unique<Application>(device)) {
    InstallModules();
}

Engine::~Engine() = default;

void Engine::InstallModules() {
    Resources& resources = InstallResources(*_app);
    LoadPalette(resources);
    InstallTemplates(*_app);
    RegisterSceneTemplates(*_app);
    Audio& audio = _app->Install(std::make_unique<Audio>());
    Ref<Audio> audioRef(&audio);
    Application* app = _app.get();
    _app->AddFrameStep(FramePhase::LateUpdate, Delegate<void()>::Bound(audioRef, [app, audioRef] {
        audioRef->Update(app->Clock().UnscaledDeltaTime);
    }));
}

bool Engine::PumpInput() {
    if (!_device.Events) return !_app->QuitRequested();
    platform::InputEvent event;
    while (_device.Events->Poll(event)) Dispatch(event);
    return !_app->QuitRequested();
}

void Engine::Dispatch(const platform::InputEvent& event) {
    std::visit(
        [&](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, platform::FocusChanged>) {
                _app->NotifyFocus(e.Focused);
            } else if constexpr (std::is_same_v<E, platform::PauseChanged>) {
                _app->NotifyPause(e.Paused);
            } else if constexpr (std::is_same_v<E, platform::QuitRequested>) {
                _app->NotifyQuit();
                _app->RequestQuit();
            } else {
                WorldInput.Invoke(event);
            }
        },
        event);
}

void Engine::Frame(double realSeconds, bool draw) {
    _app->RunFrame(realSeconds, draw);
    if (draw && _device.Screen) _device.Screen->Present();
}

}  // namespace engine
