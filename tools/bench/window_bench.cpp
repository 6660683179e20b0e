// Opening the confirmation window, the HUD, the settings window and the developer menu over an empty
// interface: the first time, when the template is read and instanced, and again once it is kept.
// Targets: 5 ms and 1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "WindowApp.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiSystem.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/assembly/GameClasses.h"
#include "game/presentation/debug/DebugTools.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/presentation/windows/generic/ConfirmWindow.h"
#include "platform/Platform.h"

namespace {

using Tessarn::PopupSystem::ConfirmWindowArgs;
using Tessarn::PopupSystem::PopupArgs;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

struct Game {
    Game() {
        device.AssetsRoot = SHELTER_ASSETS_DIR;
        app = std::make_unique<engine::Application>(device);
        bench::InstallWindowSystem(*app, SHELTER_ASSETS_DIR);
        app->Scenes().Register("Core", 1, [](engine::Scene& scene) {
            bench::AddWindowCanvas(scene);
        });
        app->Scenes().Load("Core");
    }
    void Open() {
        ConfirmWindowArgs args;
        args.Title = "Leave the shelter?";
        PopupManager::Instance()->ShowPopup(PopupType::ConfirmWindow, PopupArgs(args));
    }
    void OpenHud() { PopupManager::Instance()->ShowPopup(PopupType::IngameHud); }
    void OpenSettings() { PopupManager::Instance()->ShowPopup(PopupType::SettingsWindow); }
    // The largest window of the game: the developer menu with its two dozen controls.
    void OpenDeveloperMenu() { PopupManager::Instance()->ShowPopup(PopupType::DebugMenu); }
    platform::Platform device;
    std::unique_ptr<engine::Application> app;
};

using Opener = void (Game::*)();

void BM_OpenFirstTime(benchmark::State& state, Opener open) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        // The template file is read once per process; a fresh game still parses and instances it.
        state.ResumeTiming();
        ((*game).*open)();
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_OpenFirstTime, ConfirmWindow, &Game::Open)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenFirstTime, IngameHud, &Game::OpenHud)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenFirstTime, SettingsWindow, &Game::OpenSettings)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenFirstTime, DebugMenu, &Game::OpenDeveloperMenu)->Unit(benchmark::kMillisecond);

void BM_OpenAgain(benchmark::State& state, Opener open, PopupType type) {
    Game game;
    (game.*open)();
    for (auto _ : state) {
        PopupManager::Instance()->HidePopupByType(type);
        (game.*open)();
    }
}
BENCHMARK_CAPTURE(BM_OpenAgain, ConfirmWindow, &Game::Open, PopupType::ConfirmWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAgain, IngameHud, &Game::OpenHud, PopupType::IngameHud)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAgain, SettingsWindow, &Game::OpenSettings, PopupType::SettingsWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAgain, DebugMenu, &Game::OpenDeveloperMenu, PopupType::DebugMenu)->Unit(benchmark::kMicrosecond);


}  // namespace

BENCHMARK_MAIN();
